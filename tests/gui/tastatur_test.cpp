#include "spiegelndeanzeige.h"
#include "spielrunde.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What a key can change: the falling O's first cell, its turn count, the game state and the
// help overlay.
struct Lage {
    int x;
    int y;
    int drehung;
    Spielzustand zustand;
    bool hilfe;
    bool operator==(const Lage&) const = default;
};

void PrintTo(const Lage& lage, std::ostream* aus) {
    *aus << "{x " << lage.x << ", y " << lage.y << ", turns " << lage.drehung << ", state "
         << static_cast<int>(lage.zustand) << ", help " << lage.hilfe << "}";
}

constexpr Spielzustand pausiert = Spielzustand::pausiert;
constexpr Spielzustand laeuft = Spielzustand::laeuft;

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalt = Qt::NoModifier;
    QString text = {};
};

// A shown, active window with a running game of O pieces, fed keys through its platform window
// so that Qt routes them by the keyboard focus.
class TastaturTest : public testing::Test {
protected:
    static constexpr unsigned int typO = 3;

    void SetUp() override { neu(); }

    // A fresh window, for a case of its own.
    void neu() {
        runde_.reset();
        runde_ = std::make_unique<Spielrunde>(typO);
        steuerung().neuesSpiel();
        fenster().spiegle();
    }

    TdieGUI& fenster() { return runde_->fenster; }
    Steuerung& steuerung() { return runde_->steuerung(); }

    Lage lage() {
        return {steuerung().x(0), steuerung().y(0), steuerung().drehung(), steuerung().zustand(),
                fenster().modell().sichtbar(fensterplan::pnlHilfe)};
    }

    void druecke(const Taste& t, int anschlaege = 1) {
        runde_->halte(t.taste, t.text, anschlaege, t.umschalt);
    }

    std::unique_ptr<Spielrunde> runde_;
};

} // namespace

// From the spawned O: cell 0 at (4, 0), no turns, running, help closed.
TEST_F(TastaturTest, KeysReachTheirHandlersAndHeldKeysActAtEveryRepetition) {
    struct Fall {
        const char* name;
        Taste taste;
        int anschlaege;
        Lage erwartet;
    };
    const Lage start{4, 0, 0, laeuft, false};
    const std::vector<Fall> faelle = {
        {"Left moves left", {Qt::Key_Left}, 1, {3, 0, 0, laeuft, false}},
        {"Right moves right", {Qt::Key_Right}, 1, {5, 0, 0, laeuft, false}},
        {"Up turns", {Qt::Key_Up}, 1, {4, 0, 1, laeuft, false}},
        {"Down steps", {Qt::Key_Down}, 1, {4, 1, 0, laeuft, false}},
        {"Escape pauses", {Qt::Key_Escape, {}, "\x1b"}, 1, {4, 0, 0, pausiert, false}},
        {"F1 opens help and pauses", {Qt::Key_F1}, 1, {4, 0, 0, pausiert, true}},
        {"Shift+F1 acts like F1", {Qt::Key_F1, Qt::ShiftModifier}, 1, {4, 0, 0, pausiert, true}},
        {"Ctrl+F1 acts like F1", {Qt::Key_F1, Qt::ControlModifier}, 1, {4, 0, 0, pausiert, true}},
        {"h opens help", {Qt::Key_H, {}, "h"}, 1, {4, 0, 0, pausiert, true}},
        {"Shift+H opens help", {Qt::Key_H, Qt::ShiftModifier, "H"}, 1, {4, 0, 0, pausiert, true}},
        {"Down held thrice", {Qt::Key_Down}, 3, {4, 3, 0, laeuft, false}},
        {"Left held twice", {Qt::Key_Left}, 2, {2, 0, 0, laeuft, false}},
        {"Escape held twice", {Qt::Key_Escape, {}, "\x1b"}, 2, {4, 0, 0, laeuft, false}},
        {"F1 held twice", {Qt::Key_F1}, 2, {4, 0, 0, laeuft, false}},
        {"h held thrice", {Qt::Key_H, {}, "h"}, 3, {4, 0, 0, pausiert, true}},
        {"Return does nothing", {Qt::Key_Return, {}, "\r"}, 1, start},
        {"Tab does nothing", {Qt::Key_Tab, {}, "\t"}, 1, start},
        {"Space does nothing", {Qt::Key_Space, {}, " "}, 1, start},
        {"F2 does nothing", {Qt::Key_F2}, 1, start},
        {"g does nothing", {Qt::Key_G, {}, "g"}, 1, start},
    };
    for (const Fall& fall : faelle) {
        neu();
        ASSERT_EQ(lage(), start) << fall.name;
        druecke(fall.taste, fall.anschlaege);
        EXPECT_EQ(lage(), fall.erwartet) << fall.name;
    }
}

// Escape must not resume a game that lies paused beneath the help overlay, however it was
// paused; the help toggle itself still resumes the game it paused.
TEST_F(TastaturTest, EscapeDoesNothingWhileHelpIsShown) {
    druecke({Qt::Key_F1});
    druecke({Qt::Key_Escape, {}, "\x1b"});
    EXPECT_EQ(lage(), (Lage{4, 0, 0, pausiert, true}));
    druecke({Qt::Key_F1});
    EXPECT_EQ(lage(), (Lage{4, 0, 0, laeuft, false}));

    druecke({Qt::Key_Escape, {}, "\x1b"});
    druecke({Qt::Key_H, {}, "h"});
    druecke({Qt::Key_Escape, {}, "\x1b"});
    EXPECT_EQ(lage(), (Lage{4, 0, 0, pausiert, true}));
}

// With the name box focused it gets the keys: only Escape (and Tab and Return, which do nothing
// here) still take the dialog-key route. The game runs on only to make arrow keys observable.
TEST_F(TastaturTest, TheNameBoxKeepsItsKeysExceptTheDialogKeys) {
    struct Fall {
        const char* name;
        Taste taste;
        QString text;
        Lage erwartet;
        // Escape and Return hand in the name, which closes the box.
        bool bleibtImFeld = true;
    };
    const std::vector<Fall> faelle = {
        {"h is typed, no help", {Qt::Key_H, {}, "h"}, "abh", {4, 0, 0, laeuft, false}},
        {"H is typed, no help",
         {Qt::Key_H, Qt::ShiftModifier, "H"},
         "abH",
         {4, 0, 0, laeuft, false}},
        {"F1 no help", {Qt::Key_F1}, "ab", {4, 0, 0, laeuft, false}},
        {"Left moves the caret only", {Qt::Key_Left}, "ab", {4, 0, 0, laeuft, false}},
        {"Down does not step", {Qt::Key_Down}, "ab", {4, 0, 0, laeuft, false}},
        {"Up does not turn", {Qt::Key_Up}, "ab", {4, 0, 0, laeuft, false}},
        {"Escape pauses", {Qt::Key_Escape, {}, "\x1b"}, "ab", {4, 0, 0, pausiert, false}, false},
        {"Return", {Qt::Key_Return, {}, "\r"}, "ab", {4, 0, 0, laeuft, false}, false},
        {"Tab keeps the focus", {Qt::Key_Tab, {}, "\t"}, "ab", {4, 0, 0, laeuft, false}},
    };
    for (const Fall& fall : faelle) {
        neu();
        SpiegelndeAnzeige(fenster()).zeigeSpielEnde(true);
        ASSERT_EQ(QApplication::focusWidget(), fenster().edtName) << fall.name;
        fenster().edtName->setText("ab");
        druecke(fall.taste);
        EXPECT_EQ(fenster().edtName->text(), fall.text) << fall.name;
        EXPECT_EQ(lage(), fall.erwartet) << fall.name;
        EXPECT_EQ(QApplication::focusWidget() == fenster().edtName, fall.bleibtImFeld) << fall.name;
    }
}

TEST_F(TastaturTest, HidingTheNameBoxGivesTheKeysBackToTheWindow) {
    SpiegelndeAnzeige(fenster()).zeigeSpielEnde(true);
    fenster().edtName->setText("Zed");
    fenster().modell().highscoreSpeichern();
    fenster().spiegle();
    druecke({Qt::Key_Left});
    druecke({Qt::Key_H, {}, "h"});
    EXPECT_EQ(lage(), (Lage{3, 0, 0, pausiert, true}));
}
