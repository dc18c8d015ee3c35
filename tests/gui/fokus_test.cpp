#include "spielrunde.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Another top-level window takes the activation, as when the player clicks elsewhere.
void aktiviere(QWidget& fenster) {
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        throw std::runtime_error("the window did not become active");
    }
}

} // namespace

// A running game pauses with its panel when the window loses the activation, and stays paused
// when the window gets it back; every other screen is left as it is.
TEST(Fokusverlust, PausesARunningGameAndNothingElse) {
    const auto nichts = [](Spielrunde&) {};
    const auto starten = [](Spielrunde& r) { r.klicke(r.fenster.imgSpielstarten); };
    const auto pausieren = [&](Spielrunde& r) {
        starten(r);
        r.druecke(Qt::Key_Escape, "\x1b");
    };
    const auto hilfe = [&](Spielrunde& r) {
        starten(r);
        r.druecke(Qt::Key_F1);
    };
    const auto liste = [](Spielrunde& r) { r.klicke(r.fenster.imgHighscores); };
    const auto credits = [](Spielrunde& r) { r.klicke(r.fenster.imgCredits); };
    const auto eintrag = [&](Spielrunde& r) {
        starten(r);
        r.spieleBisZumEnde();
    };
    const auto banner = [&](Spielrunde& r) {
        r.schreibeVolleTabelle();
        eintrag(r);
    };
    struct Fall {
        const char* name;
        std::function<void(Spielrunde&)> vorher;
        // Empty when the screen must stay as it was.
        std::optional<Bildschirm> danach;
    };
    const std::vector<Fall> faelle = {
        {"running game", starten, bildschirme::pause}, {"paused game", pausieren, std::nullopt},
        {"help over a game", hilfe, std::nullopt},     {"menu", nichts, std::nullopt},
        {"highscore list", liste, std::nullopt},       {"credits", credits, std::nullopt},
        {"highscore entry", eintrag, std::nullopt},    {"game-over banner", banner, std::nullopt},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        fall.vorher(runde);
        const Bildschirm vorher = runde.bildschirm();
        const Bildschirm erwartet = fall.danach.value_or(vorher);

        QWidget anderes;
        aktiviere(anderes);
        EXPECT_EQ(runde.bildschirm(), erwartet) << fall.name;
        aktiviere(runde.fenster);
        EXPECT_EQ(runde.bildschirm(), erwartet) << fall.name << ", active again";
        EXPECT_TRUE(runde.rekorder.meldungen.empty()) << fall.name;
    }
}

// Minimising pauses as well, and the player resumes with Escape or the Weiter button.
TEST(Fokusverlust, MinimisingPausesAndThePlayerResumes) {
    for (const bool mitEscape : {true, false}) {
        Spielrunde runde;
        runde.klicke(runde.fenster.imgSpielstarten);
        // The platform reports each change of state once more, later; it is let through before
        // the next step.
        runde.fenster.showMinimized();
        QCoreApplication::processEvents();
        EXPECT_EQ(runde.bildschirm(), bildschirme::pause) << mitEscape;

        runde.fenster.showNormal();
        QCoreApplication::processEvents();
        aktiviere(runde.fenster);
        EXPECT_EQ(runde.bildschirm(), bildschirme::pause) << mitEscape;
        if (mitEscape) {
            runde.druecke(Qt::Key_Escape, "\x1b");
        } else {
            runde.klicke(runde.fenster.imgPauseWeiter);
        }
        EXPECT_EQ(runde.bildschirm(), bildschirme::spiel) << mitEscape;
    }
}
