/*
 * Brings the main window into eight situations and checks that none of them reacts to another
 * window's activation, to minimising or to coming back. Each case gets its own Spielrunde, whose
 * preparation function runs first. The screen and game state reached then serve as the reference
 * for the later comparisons.
 */
#include "spielrunde.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Another top-level window takes the activation, as when the player clicks elsewhere.
void aktiviere(QWidget& fenster) {
    // The window has to be shown before it can be activated. Activation is only a request to the
    // window system, hence the wait; on a timeout the exception ends the test, so no comparison
    // runs without a real change of focus.
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        throw std::runtime_error("the window did not become active");
    }
}

} // namespace

// Losing the activation or being minimised changes no screen: a running game runs on, and the
// window holds no state that getting the activation back could change.
TEST(Fokusverlust, ChangesNoScreenAndARunningGameRunsOn) {
    const auto nichts = [](Spielrunde&) {};
    const auto starten = [](Spielrunde& r) { r.starte(); };
    const auto pausieren = [](Spielrunde& r) { r.pausiere(); };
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
    // The table is written before the game, so the same play that ends at the name entry in the
    // case above ends at the banner here.
    const auto banner = [&](Spielrunde& r) {
        r.schreibeVolleTabelle();
        eintrag(r);
    };
    struct Fall {
        const char* name;
        std::function<void(Spielrunde&)> vorher;
    };
    const std::vector<Fall> faelle = {
        {"running game", starten},    {"paused game", pausieren},
        {"help over a game", hilfe},  {"menu", nichts},
        {"highscore list", liste},    {"credits", credits},
        {"highscore entry", eintrag}, {"game-over banner", banner},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        fall.vorher(runde);
        const Bildschirm vorher = runde.bildschirm();
        const Spielzustand zustand = runde.fenster.dieSteuerung->zustand();

        QWidget anderes;
        aktiviere(anderes);
        EXPECT_EQ(runde.bildschirm(), vorher) << fall.name;
        runde.fenster.showMinimized();
        // Handles the pending window events, so that a reaction to the minimising would show in
        // the comparison.
        QCoreApplication::processEvents();
        EXPECT_EQ(runde.bildschirm(), vorher) << fall.name << ", minimised";
        runde.fenster.showNormal();
        QCoreApplication::processEvents();
        aktiviere(runde.fenster);
        EXPECT_EQ(runde.bildschirm(), vorher) << fall.name << ", active again";
        EXPECT_EQ(runde.fenster.dieSteuerung->zustand(), zustand) << fall.name;
        EXPECT_TRUE(runde.rekorder.meldungen.empty()) << fall.name;
    }
}
