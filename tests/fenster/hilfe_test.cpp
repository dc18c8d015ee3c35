#include "arbeitsverzeichnis.h"
#include "bildschirm.h"
#include "festerzufall.h"
#include "highscore.h"
#include "tabellenzeile.h"
#include "taste.h"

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
