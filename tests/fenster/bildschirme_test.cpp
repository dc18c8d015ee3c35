/*
 * Walks the window's model from screen to screen without a window, by calling the handlers a view
 * would call, and compares a snapshot of what is visible with the expected screen. The high score
 * table on disk decides how a game ends: a full table of better scores leads to the banner, an
 * empty one to the name entry. Tests therefore set up the working directory and table before they
 * act on the model. The clocks are checked through their running flag, interval and count of
 * starts, while the tests call the tick handlers themselves.
 */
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

namespace plan = fensterplan;
using plan::Bauteil;

using Weg = std::function<void(Fenstermodell&)>;

const Weg spiel = [](Fenstermodell& m) { m.spielStarten(); };
const Weg zurPause = [](Fenstermodell& m) {
    m.spielStarten();
    m.CMDialogKey(Taste::escape);
};

// Ten places of 100 points: a game of nothing ends with the banner.
void schreibeVolleTabelle() {
    schreibeDatei(Highscore::dateiName,
                  tabellendatei(std::vector<std::pair<int, std::string>>(10, {100, "Anna"})));
}

} // namespace

// Each row: the way to a screen, the handler, and the screen it leaves.
TEST(Handler, LeadFromScreenToScreen) {
    struct Fall {
        const char* name;
        bool volleTabelle;
        Weg weg;
        // Asserted before the handler runs, so that a row whose way leads elsewhere fails there
        // and not as a fault of the handler.
        Bildschirm vorher;
        Weg handler;
        Bildschirm nachher;
    };
    // A new model already shows the menu, so nothing has to be done to get there.
    const Weg menue = [](Fenstermodell&) {};
    const std::vector<Fall> faelle = {
        {"Spiel starten", false, menue, bildschirme::menue,
         [](Fenstermodell& m) { m.spielStarten(); }, bildschirme::spiel},
        {"Highscores over an empty table", false, menue, bildschirme::menue,
         [](Fenstermodell& m) { m.highscoresZeigen(); }, bildschirme::leereListe},
        {"Highscores over a table", true, menue, bildschirme::menue,
         [](Fenstermodell& m) { m.highscoresZeigen(); }, bildschirme::liste},
        {"Credits", false, menue, bildschirme::menue, [](Fenstermodell& m) { m.creditsStarten(); },
         bildschirme::credits},
        {"Zurück from the credits", false, [](Fenstermodell& m) { m.creditsStarten(); },
         bildschirme::credits, [](Fenstermodell& m) { m.zurueck(); }, bildschirme::menue},
        {"Zurück from the list", true, [](Fenstermodell& m) { m.highscoresZeigen(); },
         bildschirme::liste, [](Fenstermodell& m) { m.zurueck(); }, bildschirme::menue},
        {"Zurück from help over the menu",
         false,
         [](Fenstermodell& m) { m.hilfeUmschalten(); },
         {.menue = true, .knoepfe = true, .zurueck = true, .hilfe = true},
         [](Fenstermodell& m) { m.zurueck(); },
         bildschirme::menue},
        {"Zurück from help over a game it paused", false,
         [](Fenstermodell& m) {
             // The help pauses the running game here, and leaving it has to set the game going
             // again.
             m.spielStarten();
             m.hilfeUmschalten();
         },
         bildschirme::hilfeSpiel, [](Fenstermodell& m) { m.zurueck(); }, bildschirme::spiel},
        {"Zurück from help over a game paused with Escape",
         false,
         [](Fenstermodell& m) {
             // Escape paused the game before the help opened, so the help did not cause this pause
             // and its own flag stays unset in the expected screen. Zurück still leads to the
             // running game.
             zurPause(m);
             m.hilfeUmschalten();
         },
         {.knoepfe = true,
          .zurueck = true,
          .hilfe = true,
          .pause = true,
          .zustand = Spielzustand::pausiert},
         [](Fenstermodell& m) { m.zurueck(); },
         bildschirme::spiel},
        {"Weiter", false, zurPause, bildschirme::pause, [](Fenstermodell& m) { m.pauseWeiter(); },
         bildschirme::spiel},
        {"pause Beenden without a place", true, zurPause, bildschirme::pause,
         [](Fenstermodell& m) { m.pauseBeenden(); }, bildschirme::gameover},
        {"pause Beenden with a place", false, zurPause, bildschirme::pause,
         [](Fenstermodell& m) { m.pauseBeenden(); }, bildschirme::eintrag},
        {"the banner's tick", true,
         [](Fenstermodell& m) {
             zurPause(m);
             m.pauseBeenden();
         },
         bildschirme::gameover, [](Fenstermodell& m) { m.gameoverSchliessen(); },
         bildschirme::menue},
        {"Beenden leaves the screen to the view", false, menue, bildschirme::menue,
         [](Fenstermodell& m) { m.programmBeenden(); }, bildschirme::menue},
    };
    for (const Fall& fall : faelle) {
        // A fresh directory for each row: the row that ends a game with a place follows one with a
        // full table, and would get the banner if that table were still there.
        const Arbeitsverzeichnis verzeichnis;
        if (fall.volleTabelle) {
            schreibeVolleTabelle();
        }
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        bool beendet = false;
        // Ending the program is only reported through this callback; the flag records whether it
        // came.
        m.beimBeenden([&] { beendet = true; });
        fall.weg(m);
        ASSERT_EQ(Bildschirm::von(m), fall.vorher) << fall.name;
        fall.handler(m);
        EXPECT_EQ(Bildschirm::von(m), fall.nachher) << fall.name;
        // The row's name decides the expected value. Only the last row begins with "Beenden"; the
        // others with that word begin with "pause", so renaming a row can change what is tested.
        EXPECT_EQ(beendet, std::string(fall.name).starts_with("Beenden")) << fall.name;
    }
}

// The game ends even when its table cannot be read: the pause panel goes, the banner leads
// back to the menu, and the error reaches the view.
TEST(PauseBeenden, EndsTheGameOverAnUnreadableTable) {
    const Arbeitsverzeichnis verzeichnis;
    // A directory under the table's name cannot be read as a file, which provokes the error
    // without depending on file permissions.
    std::filesystem::create_directory(Highscore::dateiName);
    Fenstermodell m(std::make_unique<FesterZufall>(3));
    zurPause(m);

    EXPECT_THROW(m.pauseBeenden(), Fehler);
    EXPECT_EQ(Bildschirm::von(m), bildschirme::gameover);
}

// The lines move up a pixel a tick together until the last has passed wholly behind the logo;
// then the menu's buttons come back and the clock stops.
TEST(Credits, ScrollUntilTheLastLineIsBehindTheLogo) {
    const Arbeitsverzeichnis verzeichnis;
    Fenstermodell m(std::make_unique<FesterZufall>(3));
    m.creditsStarten();
    // At one pixel a tick, the bottom edge of Label6 needs as many ticks as it lies below the
    // logo's bottom edge. With edges at 500 and 100, that would be 400 ticks.
    const int ticks = plan::Label6.ort.unten() - plan::imgLogo.ort.unten();
    // Stops one tick short of the end, so that the last tick can be checked on its own below.
    for (int tick = 1; tick < ticks; ++tick) {
        m.tmrCreditsTimer();
        // The first and the last tick of the loop are enough to show that the lines keep the same
        // pace from start to end.
        if (tick == 1 || tick == ticks - 1) {
            for (const Bauteil* zeile : plan::creditsZeilen) {
                EXPECT_EQ(m.ort(*zeile).y, zeile->ort.y - tick) << zeile->name << " tick " << tick;
            }
        }
    }
    ASSERT_EQ(Bildschirm::von(m), bildschirme::credits);

    m.tmrCreditsTimer();
    EXPECT_EQ(Bildschirm::von(m), bildschirme::menue);
    // The lines are back at their places in the layout, so the credits can scroll from the start
    // again.
    for (const Bauteil* zeile : plan::creditsZeilen) {
        EXPECT_EQ(m.ort(*zeile).y, zeile->ort.y) << zeile->name;
    }
}

// The banner's clock is switched on, not started: a second end while the banner shows leaves its
// count, an offer stops it.
TEST(Gameoveruhr, IsSwitchedOnByEachEnd) {
    const Arbeitsverzeichnis verzeichnis;
    struct Fall {
        const char* name;
        Weg weg;
        bool laeuft;
        // Counts how often the clock was switched on from a standstill. The running flag alone
        // could not tell a clock left running from one started again.
        unsigned int starts;
    };
    // False means the score earned no place and brings the banner; true offers the entry.
    const Weg ende = [](Fenstermodell& m) { m.zeigeSpielEnde(false); };
    const std::vector<Fall> faelle = {
        {"one end", ende, true, 1},
        {"two ends of one game",
         [&](Fenstermodell& m) {
             ende(m);
             ende(m);
         },
         true, 1},
        {"the end of the next game",
         [&](Fenstermodell& m) {
             ende(m);
             // Closing the banner stops its clock, so the end that follows counts as a second
             // start.
             m.gameoverSchliessen();
             ende(m);
         },
         true, 2},
        {"an end, then an offer",
         [&](Fenstermodell& m) {
             ende(m);
             // The offer switches the clock off but takes nothing back from the count, which stays
             // at 1.
             m.zeigeSpielEnde(true);
         },
         false, 1},
    };
    for (const Fall& fall : faelle) {
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        fall.weg(m);
        EXPECT_EQ(m.tmrGameover().laeuft, fall.laeuft) << fall.name;
        EXPECT_EQ(m.tmrGameover().starts, fall.starts) << fall.name;
    }
}

// The controller speeds the game up every tenth row by switching the gravity clock off, setting
// the shorter interval and switching it on: the view must begin the new interval.
TEST(Timer1, RestartsWithTheShorterInterval) {
    const Arbeitsverzeichnis verzeichnis;
    Fenstermodell m(std::make_unique<FesterZufall>(3));
    spiel(m);
    // A copy, because the clock's values change below and are compared with these.
    const Zeitgeber vorher = m.Timer1();
    for (int reihe = 0; reihe < 9; ++reihe) {
        // Calls the controller directly, so no full rows have to be built on the board first.
        m.steuerung().reiheEntfernen(Spielfeld::hoehe - 1);
    }
    // Nine rows must not touch the clock; a restart at each row would keep putting off the next
    // fall.
    EXPECT_EQ(m.Timer1().starts, vorher.starts);

    m.steuerung().reiheEntfernen(Spielfeld::hoehe - 1);
    EXPECT_TRUE(m.Timer1().laeuft);
    EXPECT_EQ(m.Timer1().intervall, vorher.intervall - 100);
    // The clock runs before and after the tenth row, so only the count shows that it was off in
    // between. Exactly one start more is expected.
    EXPECT_EQ(m.Timer1().starts, vorher.starts + 1);
    EXPECT_EQ(m.text(plan::lblLevel), "2");
}
