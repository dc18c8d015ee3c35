#include "festerzufall.h"
#include "meldungsrekorder.h"
#include "spielordner.h"
#include "tdiegui.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

enum class Spiel { keins, laeuft, mitEscapePausiert };

constexpr Spielzustand kein = Spielzustand::keinSpiel;
constexpr Spielzustand pausiert = Spielzustand::pausiert;
constexpr Spielzustand laeuft = Spielzustand::laeuft;

struct Ansicht {
    Spielzustand zustand;
    bool hilfePausiert;
    bool hilfe;
    bool zurueck;
    bool hilfeButton;
    bool operator==(const Ansicht&) const = default;
};

void PrintTo(const Ansicht& ansicht, std::ostream* aus) {
    *aus << "{state " << static_cast<int>(ansicht.zustand) << ", paused by help "
         << ansicht.hilfePausiert << ", help " << ansicht.hilfe << ", back " << ansicht.zurueck
         << ", help button " << ansicht.hilfeButton << "}";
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
        Ansicht vorher;
        Ansicht nachher;
    };
    const std::vector<Fall> faelle = {
        {"main menu",
         Spiel::keins,
         {kein, false, false, false, false},
         {kein, false, true, true, false}},
        {"help over the main menu",
         Spiel::keins,
         {kein, false, true, true, false},
         {kein, false, false, false, false}},
        {"credits or highscore list",
         Spiel::keins,
         {kein, false, false, true, false},
         {kein, false, true, false, false}},
        {"game-over banner",
         Spiel::keins,
         {kein, false, false, false, true},
         {kein, false, true, true, true}},
        {"running game",
         Spiel::laeuft,
         {laeuft, false, false, false, true},
         {pausiert, true, true, true, false}},
        {"help over a game it paused",
         Spiel::laeuft,
         {pausiert, true, true, true, false},
         {laeuft, false, false, false, true}},
        {"game paused with Escape",
         Spiel::mitEscapePausiert,
         {pausiert, false, false, false, true},
         {pausiert, false, true, true, false}},
        {"help over a game paused with Escape",
         Spiel::mitEscapePausiert,
         {pausiert, false, true, true, false},
         {pausiert, false, false, false, true}},
        {"running game after help was left by the back button",
         Spiel::laeuft,
         {laeuft, true, false, false, true},
         {laeuft, true, true, true, false}},
    };
    for (const Fall& fall : faelle) {
        TdieGUI f(std::make_unique<FesterZufall>(3));
        Steuerung& s = *f.dieSteuerung;
        if (fall.spiel != Spiel::keins) {
            s.neuesSpiel();
        }
        if (fall.spiel == Spiel::mitEscapePausiert || fall.vorher.zustand == pausiert) {
            s.pauseUmschalten();
        }
        f.hilfePausiert = fall.vorher.hilfePausiert;
        f.pnlHilfe->setVisible(fall.vorher.hilfe);
        f.pnlZurueck->setVisible(fall.vorher.zurueck);
        f.pnlHilfeButton->setVisible(fall.vorher.hilfeButton);
        const auto ansicht = [&] {
            return Ansicht{s.zustand(), f.hilfePausiert, !f.pnlHilfe->isHidden(),
                           !f.pnlZurueck->isHidden(), !f.pnlHilfeButton->isHidden()};
        };
        ASSERT_EQ(ansicht(), fall.vorher) << fall.name;

        f.hilfeUmschalten();
        EXPECT_EQ(ansicht(), fall.nachher) << fall.name;
    }
}
