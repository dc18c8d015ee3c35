#include "arbeitsverzeichnis.h"
#include "bildschirm.h"
#include "fehler.h"
#include "festerzufall.h"
#include "highscore.h"
#include "tabellenzeile.h"
#include "taste.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Spielzustand pausiert = Spielzustand::pausiert;
constexpr Spielzustand laeuft = Spielzustand::laeuft;

// What the help toggle works on.
Bildschirm umschaltteil(const Bildschirm& b) {
    return {.zurueck = b.zurueck,
            .hilfe = b.hilfe,
            .hilfeButton = b.hilfeButton,
            .zustand = b.zustand,
            .hilfePausiert = b.hilfePausiert};
}

} // namespace

// Each row: the way to a situation, the situation, and the result of one toggle. The toggle
// pauses only a running game, resumes only the game it paused, and inverts the three panels on
// their own.
TEST(Hilfeumschaltung, FollowsItsTable) {
    const Arbeitsverzeichnis verzeichnis;
    // A game that scores nothing ends with the banner.
    schreibeDatei(Highscore::dateiName,
                  tabellendatei(std::vector<std::pair<int, std::string>>(10, {100, "Anna"})));
    struct Fall {
        const char* name;
        std::function<void(Fenstermodell&)> weg;
        Bildschirm vorher;
        Bildschirm nachher;
    };
    const auto spiel = [](Fenstermodell& m) { m.spielStarten(); };
    const auto escape = [](Fenstermodell& m) { m.CMDialogKey(Taste::escape); };
    const std::vector<Fall> faelle = {
        {"main menu", [](Fenstermodell&) {}, {}, {.zurueck = true, .hilfe = true}},
        {"help over the main menu",
         [](Fenstermodell& m) { m.FormKeyDown(Taste::f1); },
         {.zurueck = true, .hilfe = true},
         {}},
        {"credits",
         [](Fenstermodell& m) { m.creditsStarten(); },
         {.zurueck = true},
         {.hilfe = true}},
        {"game-over banner",
         [&](Fenstermodell& m) {
             spiel(m);
             m.steuerung().spielEnde();
         },
         {.hilfeButton = true},
         {.zurueck = true, .hilfe = true, .hilfeButton = true}},
        {"running game",
         spiel,
         {.hilfeButton = true, .zustand = laeuft},
         {.zurueck = true, .hilfe = true, .zustand = pausiert, .hilfePausiert = true}},
        {"help over a game it paused",
         [&](Fenstermodell& m) {
             spiel(m);
             m.FormKeyPress('h');
         },
         {.zurueck = true, .hilfe = true, .zustand = pausiert, .hilfePausiert = true},
         {.hilfeButton = true, .zustand = laeuft}},
        {"game paused with Escape",
         [&](Fenstermodell& m) {
             spiel(m);
             escape(m);
         },
         {.hilfeButton = true, .zustand = pausiert},
         {.zurueck = true, .hilfe = true, .zustand = pausiert}},
        {"help over a game paused with Escape",
         [&](Fenstermodell& m) {
             spiel(m);
             escape(m);
             m.FormKeyPress('H');
         },
         {.zurueck = true, .hilfe = true, .zustand = pausiert},
         {.hilfeButton = true, .zustand = pausiert}},
        {"running game after help was left by the back button",
         [&](Fenstermodell& m) {
             spiel(m);
             m.hilfeUmschalten();
             m.zurueck();
         },
         {.hilfeButton = true, .zustand = laeuft},
         {.zurueck = true, .hilfe = true, .zustand = pausiert, .hilfePausiert = true}},
    };
    for (const Fall& fall : faelle) {
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        fall.weg(m);
        ASSERT_EQ(umschaltteil(Bildschirm::von(m)), fall.vorher) << fall.name;

        m.hilfeUmschalten();
        EXPECT_EQ(umschaltteil(Bildschirm::von(m)), fall.nachher) << fall.name;
    }
}

// However a game ends while the help has it paused, the game no longer waits for the toggle: the
// next game's help pauses it again. Left waiting, the toggle would open the help over the next
// game and let it run on beneath. Each end is called as its handler or the gravity step calls
// it: the help covers the pause panel, and a paused game takes no step.
TEST(Hilfeumschaltung, EveryGameEndClearsThePauseItWaitsFor) {
    struct Fall {
        const char* name;
        // Whether the game's score beats the table: then the entry, else the banner.
        bool platz;
        std::function<void(Fenstermodell&)> ende;
    };
    const auto punkte = [](Fenstermodell& m, int p) { m.steuerung().spielfeld().setzePunkte(p); };
    const std::vector<Fall> faelle = {
        {"the pause panel's Beenden, with the banner", false,
         [](Fenstermodell& m) { m.pauseBeenden(); }},
        {"the pause panel's Beenden, with the entry", true,
         [](Fenstermodell& m) { m.pauseBeenden(); }},
        {"a game over with the banner", false, [](Fenstermodell& m) { m.steuerung().spielEnde(); }},
        {"a game over with the entry", true, [](Fenstermodell& m) { m.steuerung().spielEnde(); }},
        // As the locks of one step end it, each above the well.
        {"ends at a tie, then with a place", true,
         [&](Fenstermodell& m) {
             punkte(m, 100);
             m.steuerung().spielEnde();
             punkte(m, 101);
             m.steuerung().spielEnde();
         }},
        {"two ends at a tie", false,
         [&](Fenstermodell& m) {
             punkte(m, 100);
             m.steuerung().spielEnde();
             m.steuerung().spielEnde();
         }},
        {"an end over a table that cannot be read", false,
         [](Fenstermodell& m) {
             std::filesystem::remove(Highscore::dateiName);
             std::filesystem::create_directory(Highscore::dateiName);
             EXPECT_THROW(m.steuerung().spielEnde(), Fehler);
             std::filesystem::remove(Highscore::dateiName);
         }},
    };
    for (const Fall& fall : faelle) {
        const Arbeitsverzeichnis verzeichnis;
        // Ten places of 100 points, which a game of nothing does not beat.
        schreibeDatei(Highscore::dateiName,
                      tabellendatei(std::vector<std::pair<int, std::string>>(10, {100, "Anna"})));
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        m.spielStarten();
        if (fall.platz) {
            m.steuerung().spielfeld().setzePunkte(101);
        }
        m.FormKeyDown(Taste::f1);
        ASSERT_EQ(umschaltteil(Bildschirm::von(m)),
                  (Bildschirm{
                      .zurueck = true, .hilfe = true, .zustand = pausiert, .hilfePausiert = true}))
            << fall.name;

        fall.ende(m);
        ASSERT_EQ(Bildschirm::von(m).eintrag, fall.platz) << fall.name;
        EXPECT_FALSE(m.hilfePausiert()) << fall.name;

        // Out of the help, on as the end screen leads, and a new game.
        m.FormKeyDown(Taste::f1);
        if (fall.platz) {
            m.setzeName("Zed");
            m.highscoreSpeichern();
        } else {
            m.gameoverSchliessen();
        }
        m.spielStarten();
        m.FormKeyDown(Taste::f1);
        EXPECT_EQ(Bildschirm::von(m), bildschirme::hilfeSpiel) << fall.name;
    }
}
