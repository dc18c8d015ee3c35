#include "spielrunde.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Losing the activation or being minimised changes no screen: a running game runs on, and the
// window holds no state that getting the activation back could change.
TEST(Fokusverlust, ChangesNoScreenAndARunningGameRunsOn) {
    struct Fall {
        const char* name;
        std::function<void(Spielrunde&)> vorher;
    };
    const std::vector<Fall> faelle = {
        {"running game", &Spielrunde::zumSpiel},
        {"paused game", &Spielrunde::zurPause},
        {"help over a game", &Spielrunde::zurHilfeImSpiel},
        {"menu", [](Spielrunde&) {}},
        {"highscore list", &Spielrunde::zurListe},
        {"credits", &Spielrunde::zuDenCredits},
        {"highscore entry", &Spielrunde::zumEintrag},
        {"game-over banner", &Spielrunde::zumBanner},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        fall.vorher(runde);
        const Bildschirm vorher = runde.bildschirm();

        runde.verliereFokus();
        EXPECT_EQ(runde.bildschirm(), vorher) << fall.name;
        runde.minimiere();
        EXPECT_EQ(runde.bildschirm(), vorher) << fall.name << ", minimised";
        runde.stelleWiederHer();
        EXPECT_EQ(runde.bildschirm(), vorher) << fall.name << ", active again";
        EXPECT_TRUE(runde.rekorder.meldungen.empty()) << fall.name;
    }
}

// A save that closes the entry while another window has the activation must give the keys back
// to the game: the name box, hidden but still the window's keyboard focus, would otherwise get
// them with the activation and hand the name in a second time.
TEST(Fokusverlust, AnEntrySavedWhileTheWindowIsInactiveLeavesTheKeysToTheGame) {
    Spielrunde runde;
    runde.zumEintrag();
    runde.tippe("Jo");
    const QPoint speichern = runde.mitte(runde.fenster.imgHighscoreSpeichern);
    runde.drueckeBei(speichern);
    runde.verliereFokus();
    runde.lasseLosBei(speichern);
    runde.holeFokus();
    ASSERT_EQ(runde.bildschirm(), bildschirme::menue);

    runde.zumSpiel();
    runde.druecke(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(runde.bildschirm(), bildschirme::pause);
    runde.steuerung().highscoresLaden();
    EXPECT_EQ(runde.steuerung().highscoreName(0), "Jo");
    EXPECT_EQ(runde.steuerung().highscorePunkte(1), -1) << "saved twice";
}
