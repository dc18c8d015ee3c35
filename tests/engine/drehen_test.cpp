/*
 * Checks how the controller turns each of the seven pieces, against a table of the squares its
 * four cells must cover after each of four turns. A test starts a game with a chosen piece,
 * usually lets it fall a few rows, calls drehen() and then compares the cells, the turn counter
 * and the calls logged by the recording display. The log is cleared just before the turn under
 * test, so an empty log shows that nothing was drawn. The later tests cover the edges: the top
 * rows, the side walls and the floor.
 */
#include "attrappen.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Zellen = std::vector<steine::Position>;

// The outcome of one turn. nachher is indexed by cell number, so it fixes which cell lands on
// which square and not only the shape.
struct Drehung {
    std::vector<int> bewegt; // the cells the rule moves, in their order
    Zellen nachher;
};

// Four turns of one piece, starting four rows below its start cells where every rule fits.
struct DrehFolge {
    std::string name;
    int typ;
    // The cells before the first turn, four rows below the start: the bar's cell 0 is at row 2
    // here and at row -2 in a fresh game.
    Zellen vorher;
    std::array<Drehung, 4> drehungen;
};

// The entries stand in the order of their piece type, because one test below picks them by type as
// the index. Rows count downwards: in the bar's first turn cell 2 stays at (4,4), cell 0 goes from
// two above it to two right of it, (6,4), and cell 3 from below it to its left, (3,4).
const std::vector<DrehFolge>& folgen() {
    static const std::vector<DrehFolge> alle = {
        {"I about cell 2",
         0,
         {{4, 2}, {4, 3}, {4, 4}, {4, 5}},
         {{
             {{0, 1, 3}, {{6, 4}, {5, 4}, {4, 4}, {3, 4}}},
             {{0, 1, 3}, {{4, 2}, {4, 3}, {4, 4}, {4, 5}}},
             {{0, 1, 3}, {{6, 4}, {5, 4}, {4, 4}, {3, 4}}},
             {{0, 1, 3}, {{4, 2}, {4, 3}, {4, 4}, {4, 5}}},
         }}},
        {"J about cell 1",
         1,
         {{5, 3}, {5, 4}, {5, 5}, {4, 5}},
         {{
             {{0, 2, 3}, {{4, 3}, {5, 4}, {6, 4}, {4, 4}}},
             {{0, 2, 3}, {{5, 3}, {5, 4}, {6, 3}, {5, 5}}},
             {{0, 2, 3}, {{4, 4}, {5, 4}, {6, 4}, {6, 5}}},
             {{0, 2, 3}, {{5, 5}, {5, 4}, {5, 3}, {4, 5}}},
         }}},
        {"L about cell 1",
         2,
         {{4, 3}, {4, 4}, {4, 5}, {5, 5}},
         {{
             {{0, 2, 3}, {{3, 5}, {4, 4}, {5, 4}, {3, 4}}},
             {{0, 2, 3}, {{4, 3}, {4, 4}, {3, 3}, {4, 5}}},
             {{0, 2, 3}, {{3, 4}, {4, 4}, {5, 4}, {5, 3}}},
             {{0, 2, 3}, {{4, 5}, {4, 4}, {4, 3}, {5, 5}}},
         }}},
        {"O never moves",
         3,
         {{4, 4}, {4, 5}, {5, 5}, {5, 4}},
         {{
             {{}, {{4, 4}, {4, 5}, {5, 5}, {5, 4}}},
             {{}, {{4, 4}, {4, 5}, {5, 5}, {5, 4}}},
             {{}, {{4, 4}, {4, 5}, {5, 5}, {5, 4}}},
             {{}, {{4, 4}, {4, 5}, {5, 5}, {5, 4}}},
         }}},
        {"S with cells 1 and 2 staying",
         4,
         {{4, 3}, {4, 4}, {5, 4}, {5, 5}},
         {{
             {{0, 3}, {{5, 3}, {4, 4}, {5, 4}, {6, 3}}},
             {{0, 3}, {{4, 3}, {4, 4}, {5, 4}, {5, 5}}},
             {{0, 3}, {{5, 3}, {4, 4}, {5, 4}, {6, 3}}},
             {{0, 3}, {{4, 3}, {4, 4}, {5, 4}, {5, 5}}},
         }}},
        {"T about its nub, cell 3",
         5,
         {{4, 3}, {4, 4}, {4, 5}, {5, 4}},
         {{
             {{1, 2}, {{4, 3}, {5, 3}, {6, 3}, {5, 4}}},
             {{0, 1}, {{6, 4}, {6, 5}, {6, 3}, {5, 4}}},
             {{0, 2}, {{5, 5}, {6, 5}, {4, 5}, {5, 4}}},
             // cell 2 is sent to its own square and so blanked and drawn in place
             {{0, 1, 2}, {{4, 3}, {4, 4}, {4, 5}, {5, 4}}},
         }}},
        {"Z with cells 0 and 1 staying",
         6,
         {{5, 3}, {5, 4}, {4, 4}, {4, 5}},
         {{
             {{2, 3}, {{5, 3}, {5, 4}, {4, 3}, {6, 4}}},
             {{2, 3}, {{5, 3}, {5, 4}, {4, 4}, {4, 5}}},
             {{2, 3}, {{5, 3}, {5, 4}, {4, 3}, {6, 4}}},
             {{2, 3}, {{5, 3}, {5, 4}, {4, 4}, {4, 5}}},
         }}},
    };
    return alle;
}

// Sorts by column and then row, so that two lists are equal when they cover the same squares, no
// matter which cell is on which.
Zellen alsMenge(Zellen z) {
    std::sort(z.begin(), z.end(),
              [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return z;
}

class DrehenTest : public SteuerungTest {
protected:
    // Brings the piece to the table's starting squares and checks that it got there, since every
    // later expectation builds on them. The new game also sets the turn counter back for the next
    // piece in a loop.
    void starteVierTiefer(const DrehFolge& folge) {
        starteMit(folge.typ, 3);
        wiederhole(4, &Steuerung::schritt);
        ASSERT_EQ(zellen(), folge.vorher) << folge.name;
        anzeige.protokoll.clear();
    }

    // Leaves the bracket open, because loescheZelle ends after the place while zeichneZelle still
    // takes the colour.
    static std::string feld(const char* name, steine::Position p) {
        return std::string(name) + "(" + std::to_string(p.x) + "," + std::to_string(p.y);
    }
};

TEST_F(DrehenTest, EveryRuleMovesItsCellsOneByOneBlankSetDraw) {
    for (const auto& folge : folgen()) {
        starteVierTiefer(folge);
        Zellen vorher = folge.vorher;
        for (int zustand = 0; zustand < 4; ++zustand) {
            const auto& drehung = folge.drehungen[static_cast<std::size_t>(zustand)];
            anzeige.protokoll.clear();

            steuerung.drehen();

            const std::string fall = folge.name + ", state " + std::to_string(zustand);
            EXPECT_EQ(zellen(), drehung.nachher) << fall;
            // The counter runs from 1 to 4 over the four turns; the fourth leaves it at 4, not at
            // 0.
            EXPECT_EQ(steuerung.drehung(), zustand + 1) << fall;
            std::vector<std::string> erwartet;
            // Each cell is blanked and drawn before the next one moves. The bar's first turn must
            // log loescheZelle(4,2), zeichneZelle(6,4,0), loescheZelle(4,3), zeichneZelle(5,4,0)
            // and so on.
            for (const int i : drehung.bewegt) {
                const auto zelle = static_cast<std::size_t>(i);
                erwartet.push_back(feld("loescheZelle", vorher[zelle]) + ")");
                erwartet.push_back(feld("zeichneZelle", drehung.nachher[zelle]) + "," +
                                   std::to_string(folge.typ) + ")");
            }
            EXPECT_EQ(anzeige.protokoll, erwartet) << fall;
            vorher = drehung.nachher;
        }
        // Compared as sets, since J and L come back with cells 0 and 2 exchanged.
        EXPECT_EQ(alsMenge(zellen()), alsMenge(folge.vorher))
            << folge.name << ": four turns cover the starting squares again";
    }
}

TEST_F(DrehenTest, AnyOccupiedDestinationRefusesTheWholeTurn) {
    for (const auto& folge : folgen()) {
        starteVierTiefer(folge);
        Zellen vorher = folge.vorher;
        for (int zustand = 0; zustand < 4; ++zustand) {
            const auto& drehung = folge.drehungen[static_cast<std::size_t>(zustand)];
            // Blocks one destination at a time, so each moving cell has to be able to stop the
            // turn alone. In the T's last turn cell 2's destination is its own square (4,5), and a
            // locked square there must refuse the turn too.
            for (const int i : drehung.bewegt) {
                const auto ziel = drehung.nachher[static_cast<std::size_t>(i)];
                steuerung.spielfeld().setzeZelle(ziel.x, ziel.y, 6);
                anzeige.protokoll.clear();

                steuerung.drehen();

                const std::string fall = folge.name + ", state " + std::to_string(zustand) +
                                         ", cell " + std::to_string(i) + " blocked";
                EXPECT_EQ(zellen(), vorher) << fall;
                EXPECT_EQ(steuerung.drehung(), zustand) << fall;
                EXPECT_TRUE(anzeige.protokoll.empty()) << fall;
                // The obstacle has to go before the next cell is tried, or that refusal would
                // prove nothing.
                steuerung.spielfeld().setzeZelle(ziel.x, ziel.y, Spielfeld::leer);
            }
            // With nothing in the way the same turn must succeed, which shows that the obstacle
            // was the reason for the refusals and brings the piece to the next state.
            steuerung.drehen();
            ASSERT_EQ(zellen(), drehung.nachher) << folge.name;
            vorher = drehung.nachher;
        }
    }
}

TEST_F(DrehenTest, TheSquareCountsItsTurnsWithoutDrawing) {
    starteMit(3, 3);
    // The counter goes 1, 2, 3, 4 and then 1 again, so a square that has been turned does not
    // return to the 0 of a fresh piece.
    wiederhole(5, &Steuerung::drehen);
    EXPECT_EQ(steuerung.drehung(), 1) << "the fifth turn finds 4 and starts over";
    EXPECT_TRUE(anzeige.protokoll.empty());
}

TEST_F(DrehenTest, AfterFourTurnsJAndLRepeatTheirFirstTurnOnTheSameSquares) {
    for (const int typ : {1, 2}) {
        const auto& folge = folgen()[static_cast<std::size_t>(typ)];
        starteVierTiefer(folge);
        wiederhole(4, &Steuerung::drehen);
        const Zellen getauscht = {folge.vorher[2], folge.vorher[1], folge.vorher[0],
                                  folge.vorher[3]};
        EXPECT_EQ(zellen(), getauscht) << folge.name << ": cells 0 and 2 exchanged";

        steuerung.drehen();
        // Compared as squares only: with cells 0 and 2 exchanged, the fifth turn need not put each
        // cell where the first turn put it.
        EXPECT_EQ(alsMenge(zellen()), alsMenge(folge.drehungen[0].nachher)) << folge.name;
    }
}

TEST_F(DrehenTest, AFreshBarTurnsFlatButCannotTurnBackUntilItHasFallen) {
    starteMit(0, 3);
    steuerung.drehen();
    // The fresh bar stands in column 4 with cell 2 in row 0 and two cells above the board. Flat,
    // it covers columns 3 to 6 of row 0.
    EXPECT_EQ(anzeige.bild(0, 1), (std::vector<std::string>{"...0000...", ".........."}));

    anzeige.protokoll.clear();
    steuerung.drehen();
    EXPECT_EQ(steuerung.drehung(), 1) << "upright again it would need row -2";
    EXPECT_TRUE(anzeige.protokoll.empty());

    // One row lower, cell 0 needs row -1 instead of -2, and that row is allowed.
    steuerung.schritt();
    steuerung.drehen();
    EXPECT_EQ(steuerung.drehung(), 2);
    EXPECT_EQ(zellen(), (Zellen{{4, -1}, {4, 0}, {4, 1}, {4, 2}}));
}

// Around cell 2 in column c the flat bar covers c-1 to c+2. Column 7 gives 6 to 9 and fits; column
// 8 would need column 10, and column 0 would need -1.
TEST_F(DrehenTest, AnUprightBarTurnsOnlyInColumnsOneToSeven) {
    for (int spalte = 0; spalte < Spielfeld::breite; ++spalte) {
        starteMit(0, 3);
        steuerung.schritt();
        // Walks from the start column 4 one column at a time towards the wanted one; for column 4
        // itself there is no move.
        for (int i = 4; i != spalte; i += spalte < 4 ? -1 : 1) {
            if (spalte < 4) {
                steuerung.links();
            } else {
                steuerung.rechts();
            }
        }
        ASSERT_EQ(steuerung.x(2), spalte);

        steuerung.drehen();

        // One comparison covers both directions: the turn must happen inside the range and must be
        // refused outside it.
        EXPECT_EQ(steuerung.drehung() == 1, spalte >= 1 && spalte <= 7) << "column " << spalte;
    }
}

TEST_F(DrehenTest, ATurnMaySendCellsIntoRowMinusOneBeyondTheWall) {
    starteMit(5, 3);
    wiederhole(4, &Steuerung::rechts);
    ASSERT_EQ(steuerung.x(3), 9);
    anzeige.protokoll.clear();

    steuerung.drehen();

    // Before the turn the T stands at (8,-1), (8,0), (8,1) and (9,0). Cell 0 keeps its square, and
    // cell 2 goes to column 10, one past the last column, which is accepted in row -1.
    EXPECT_EQ(zellen(), (Zellen{{8, -1}, {9, -1}, {10, -1}, {9, 0}}));
    const std::vector<std::string> erwartet = {
        "loescheZelle(8,0)",
        "zeichneZelle(9,-1,5)",
        "loescheZelle(8,1)",
        "zeichneZelle(10,-1,5)",
    };
    EXPECT_EQ(anzeige.protokoll, erwartet);
    // The controller logs the draws in row -1, but the display ignores them, so only the nub at
    // (9,0) is seen.
    EXPECT_EQ(anzeige.bild(0, 1), (std::vector<std::string>{".........5", ".........."}));
}

TEST_F(DrehenTest, ATurnBelowTheFloorIsRefusedEvenIfItsFirstDestinationsAreFree) {
    starteMit(0, 3);
    steuerung.drehen();
    // The flat bar lies in row 0, so 19 steps bring it to row 19, the last one, where it is still
    // the falling piece.
    wiederhole(19, &Steuerung::schritt);
    ASSERT_EQ(steuerung.y(2), 19);
    anzeige.protokoll.clear();

    steuerung.drehen(); // cells 0 and 1 would fit in rows 17 and 18, cell 3 not in row 20

    EXPECT_EQ(steuerung.drehung(), 1);
    // An empty log shows that all destinations are checked before the first cell moves; otherwise
    // cells 0 and 1 would already have been redrawn.
    EXPECT_TRUE(anzeige.protokoll.empty());
}

} // namespace
