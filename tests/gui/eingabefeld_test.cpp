/*
 * Drives an Eingabefeld with key events, clipboard pastes, direct setters and accessibility calls,
 * and checks what it holds and reports afterwards. Each case builds a fresh Aufbau, so text,
 * recorded dialog keys and callbacks never carry over to the next. Keys go straight to the box,
 * and the parent's count shows whether one got past it. The character filter and the text check
 * are recorded through callbacks that the tests install themselves. As with any QWidget, a
 * QApplication must exist first.
 */
#include "eingabefeld.h"
#include "tastencode.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Counts the keys that would reach the window if the box let them through.
class Elternfenster : public QWidget {
public:
    int tasten = 0;

protected:
    // Qt hands a key event that the child ignores on to its parent, so a key the box fails to
    // accept ends up here.
    void keyPressEvent(QKeyEvent* /*ereignis*/) override { ++tasten; }
};

// The box is a child of eltern, which deletes it, so feld is a plain pointer that nothing here
// frees. The signal's lambda holds this, so an Aufbau has to stay where it was built.
struct Aufbau {
    Elternfenster eltern;
    Eingabefeld* feld;
    std::vector<int> dialogTasten;
    std::string gefiltert;

    Aufbau() : feld(new Eingabefeld(&eltern)) {
        feld->setMaxLength(20);
        QObject::connect(feld, &Eingabefeld::dialogTaste,
                         [this](int taste) { dialogTasten.push_back(taste); });
    }
};

// Sends a press and a release directly to the widget, so the box needs no focus. The text travels
// beside the key code because a line edit inserts the event's text, not its key.
void tippe(QWidget* feld, Qt::Key taste, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, feld, taste, text, Qt::NoModifier);
}

} // namespace

TEST(Eingabefeld, KeepsEveryKeyAndReportsOnlyEscapeTabAndReturnAsDialogKeys) {
    struct Fall {
        const char* name;
        Qt::Key taste;
        QString text;
        QString inhalt;
        std::vector<int> dialogTasten;
    };
    // setText leaves the caret behind the "b", so typing "h" gives "abh". F1 and Left report
    // nothing and change no text, yet they too must stay away from the parent.
    const std::vector<Fall> faelle = {
        {"a letter is typed", Qt::Key_H, "h", "abh", {}},
        {"F1 stays in the box", Qt::Key_F1, "", "ab", {}},
        {"an arrow moves the caret only", Qt::Key_Left, "", "ab", {}},
        {"Escape", Qt::Key_Escape, "\x1b", "ab", {Taste::escape}},
        {"Return", Qt::Key_Return, "\r", "ab", {Taste::eingabe}},
        {"Tab", Qt::Key_Tab, "\t", "ab", {Taste::tab}},
    };
    for (const Fall& fall : faelle) {
        Aufbau aufbau;
        aufbau.feld->setText("ab");
        tippe(aufbau.feld, fall.taste, fall.text);
        EXPECT_EQ(aufbau.feld->text(), fall.inhalt) << fall.name;
        EXPECT_EQ(aufbau.dialogTasten, fall.dialogTasten) << fall.name;
        EXPECT_EQ(aufbau.eltern.tasten, 0) << fall.name;
    }
}

TEST(Eingabefeld, PassesEachCharacterAsEightBitCodeThroughTheFilter) {
    Aufbau aufbau;
    aufbau.feld->setzeZeichenfilter([&](char zeichen) {
        aufbau.gefiltert.push_back(zeichen);
        return zeichen != 'x' && zeichen != '\xe4';
    });
    tippe(aufbau.feld, Qt::Key_A, "a");
    tippe(aufbau.feld, Qt::Key_X, "x");
    tippe(aufbau.feld, Qt::Key_Adiaeresis, QString::fromUtf8("ä"));
    // The euro sign has no Latin-1 code: the filter is expected to see '?' and, as it lets that
    // through, the box to hold '?' as well.
    tippe(aufbau.feld, Qt::Key_unknown, QString::fromUtf8("€"));
    // An arrow carries no text, so the filter must not be asked: six keys, five filtered
    // characters.
    tippe(aufbau.feld, Qt::Key_Right, "");
    tippe(aufbau.feld, Qt::Key_B, "b");

    EXPECT_EQ(aufbau.gefiltert, std::string("ax\xe4?b"));
    EXPECT_EQ(aufbau.feld->text(), "a?b");
    EXPECT_EQ(aufbau.eltern.tasten, 0);
}

namespace {

// The interface belongs to Qt's accessibility, so callers only borrow it and must not delete it.
QAccessibleEditableTextInterface& bearbeitbar(QWidget* feld) {
    return *QAccessible::queryAccessibleInterface(feld)->editableTextInterface();
}

} // namespace

// Every change that no typed character makes is offered to the check with the text it adds and
// whether any of the old text stays beside it; a refused change leaves the text as it was. A
// typed character has passed the filter and is not checked again.
TEST(Eingabefeld, OffersEveryChangeNotTypedToTheCheckAndUndoesARefusedOne) {
    struct Angebot {
        QString ankommend;
        bool leer;
        bool operator==(const Angebot&) const = default;
    };
    struct Fall {
        const char* name;
        std::function<void(Eingabefeld&)> aendern;
        QString danach;
        std::optional<Angebot> angeboten;
    };
    // All start from "ab". Setting "abc" keeps "ab" and offers just "c" with leer false; "xyz"
    // keeps nothing and is offered whole with leer true. Deleting the "a" adds nothing but leaves
    // "b", hence an empty text with leer false.
    const std::vector<Fall> faelle = {
        {"set anew", [](Eingabefeld& f) { f.setText("xyz"); }, "xyz", Angebot{"xyz", true}},
        {"set with the old text kept", [](Eingabefeld& f) { f.setText("abc"); }, "abc",
         Angebot{"c", false}},
        {"inserted at the caret", [](Eingabefeld& f) { f.insert("Q"); }, "abQ",
         Angebot{"Q", false}},
        {"pasted at the start",
         [](Eingabefeld& f) {
             QGuiApplication::clipboard()->setText("Q");
             f.setCursorPosition(0);
             f.paste();
         },
         "Qab", Angebot{"Q", false}},
        {"replaced whole by a screen reader",
         [](Eingabefeld& f) { bearbeitbar(&f).replaceText(0, 2, "x"); }, "x", Angebot{"x", true}},
        {"inserted by a screen reader", [](Eingabefeld& f) { bearbeitbar(&f).insertText(1, "x"); },
         "axb", Angebot{"x", false}},
        {"set as its value by a screen reader",
         [](Eingabefeld& f) {
             QAccessible::queryAccessibleInterface(&f)->setText(QAccessible::Value, "x");
         },
         "x", Angebot{"x", true}},
        {"deleted with the Delete key",
         [](Eingabefeld& f) {
             // After setText the caret stands at the end, where Delete would find nothing to
             // remove.
             f.setCursorPosition(0);
             tippe(&f, Qt::Key_Delete, "\x7f");
         },
         "b", Angebot{"", false}},
        {"typed", [](Eingabefeld& f) { tippe(&f, Qt::Key_C, "c"); }, "abc", std::nullopt},
    };
    for (const bool annehmen : {false, true}) {
        for (const Fall& fall : faelle) {
            Aufbau aufbau;
            aufbau.feld->setzeZeichenfilter([](char) { return true; });
            // Set before the check is installed, or this text would be recorded as an offer of its
            // own.
            aufbau.feld->setText("ab");
            std::vector<Angebot> angebote;
            aufbau.feld->setzeTextpruefung([&](const QString& ankommend, bool leer) {
                angebote.push_back({ankommend, leer});
                return annehmen;
            });
            fall.aendern(*aufbau.feld);
            const bool geprueft = fall.angeboten.has_value();
            // Comparing the whole list also demands exactly one offer per change: a replacement
            // must not arrive as a deletion followed by an insertion.
            EXPECT_EQ(angebote, geprueft ? std::vector{*fall.angeboten} : std::vector<Angebot>{})
                << fall.name;
            // The typed case expects "abc" in both rounds, since a check that refuses everything
            // must not touch it.
            EXPECT_EQ(aufbau.feld->text(), annehmen || !geprueft ? fall.danach : "ab")
                << fall.name << (annehmen ? ", let in" : ", refused");
        }
    }
}
