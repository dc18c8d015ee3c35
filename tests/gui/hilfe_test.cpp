/*
 * Checks one help toggle against a table of situations. Each row builds a new window, brings the
 * game into its state through the controller and then sets the panels and the pause flag by hand.
 * The prepared situation is itself compared with the row before the toggle runs, and the result is
 * compared afterwards. Both comparisons go through the same reduction to the fields the toggle
 * works on.
 */
#include "bildschirm.h"
#include "festerzufall.h"
#include "meldungsrekorder.h"
#include "spielordner.h"
#include "tdiegui.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

enum class Spiel { keins, laeuft, mitEscapePausiert };

constexpr Spielzustand pausiert = Spielzustand::pausiert;
constexpr Spielzustand laeuft = Spielzustand::laeuft;

// What the help toggle works on.
Bildschirm umschaltteil(const Bildschirm& b) {
    // Fields not named here keep their defaults, as they do in the table's rows, so a visible main
    // menu, for example, cannot make a comparison fail.
    return {.zurueck = b.zurueck,
            .hilfe = b.hilfe,
            .hilfeButton = b.hilfeButton,
            .zustand = b.zustand,
            .hilfePausiert = b.hilfePausiert};
}

} // namespace

// Each row: the situation before one toggle and the result. The toggle pauses only a running
// game, resumes only the game it paused, and inverts the three panels on their own.
TEST(Hilfeumschaltung, FollowsItsTable) {
    Spielordner ordner;
    Meldungsrekorder rekorder;
    struct Fall {
        const char* name;
        Spiel spiel;
        Bildschirm vorher;
        Bildschirm nachher;
    };
    // The row for credits or the highscore list shows that the panels are inverted separately: the
    // back panel starts visible and goes, while the help panel starts hidden and appears.
    const std::vector<Fall> faelle = {
        {"main menu", Spiel::keins, {}, {.zurueck = true, .hilfe = true}},
        {"help over the main menu", Spiel::keins, {.zurueck = true, .hilfe = true}, {}},
        {"credits or highscore list", Spiel::keins, {.zurueck = true}, {.hilfe = true}},
        {"game-over banner",
         Spiel::keins,
         {.hilfeButton = true},
         {.zurueck = true, .hilfe = true, .hilfeButton = true}},
        {"running game",
         Spiel::laeuft,
         {.hilfeButton = true, .zustand = laeuft},
         {.zurueck = true, .hilfe = true, .zustand = pausiert, .hilfePausiert = true}},
        {"help over a game it paused",
         Spiel::laeuft,
         {.zurueck = true, .hilfe = true, .zustand = pausiert, .hilfePausiert = true},
         {.hilfeButton = true, .zustand = laeuft}},
        {"game paused with Escape",
         Spiel::mitEscapePausiert,
         {.hilfeButton = true, .zustand = pausiert},
         {.zurueck = true, .hilfe = true, .zustand = pausiert}},
        {"help over a game paused with Escape",
         Spiel::mitEscapePausiert,
         {.zurueck = true, .hilfe = true, .zustand = pausiert},
         {.hilfeButton = true, .zustand = pausiert}},
        {"running game after help was left by the back button",
         Spiel::laeuft,
         {.hilfeButton = true, .zustand = laeuft, .hilfePausiert = true},
         {.zurueck = true, .hilfe = true, .zustand = laeuft, .hilfePausiert = true}},
    };
    for (const Fall& fall : faelle) {
        TdieGUI f(std::make_unique<FesterZufall>(3));
        Steuerung& s = *f.dieSteuerung;
        if (fall.spiel != Spiel::keins) {
            s.neuesSpiel();
        }
        // A game that help paused is listed as running with a paused state before the toggle, so
        // it needs the pause too. The single condition keeps it to one call, since a second would
        // switch the pause off again.
        if (fall.spiel == Spiel::mitEscapePausiert || fall.vorher.zustand == pausiert) {
            s.pauseUmschalten();
        }
        // Set after the controller calls, so that whatever those did to the panels is overwritten
        // by the row's values.
        f.hilfePausiert = fall.vorher.hilfePausiert;
        f.pnlHilfe->setVisible(fall.vorher.hilfe);
        f.pnlZurueck->setVisible(fall.vorher.zurueck);
        f.pnlHilfeButton->setVisible(fall.vorher.hilfeButton);
        ASSERT_EQ(umschaltteil(Bildschirm::von(f)), fall.vorher) << fall.name;

        f.hilfeUmschalten();
        EXPECT_EQ(umschaltteil(Bildschirm::von(f)), fall.nachher) << fall.name;
    }
}
