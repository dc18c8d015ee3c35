/*
 * Runs single game steps and row removals against a recording display and compares the playfield,
 * the log of display calls and the timer interval with written-out results. A test chooses the
 * falling piece and its successor, lays squares into the field by hand and then steps. The order
 * of the log is itself checked, so several tests clear it between the setup and the call they
 * examine. A lock scores 1 point and a removed row 10.
 */
#include "attrappen.h"
#include "fehler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SchrittTest : public SteuerungTest {
protected:
    // Drops the fresh upright bar into column 9, where the fixtures leave a gap.
    void balkenRechtsFallenLassen() {
        ASSERT_EQ(steuerung.typ(), 0);
        // The bar spawns in rows -2 to 1. Row -2 reads as outside the field and row -1 as empty,
        // so one step brings the top cell to row -1 before the bar goes sideways from column 4 to
        // 9.
        steuerung.schritt();
        wiederhole(5, &Steuerung::rechts);
        ASSERT_EQ(steuerung.x(0), 9);
        fallenLassen();
    }

    // Removes the bottom row whether it is full or not. Each removal counts in reihen(), so a test
    // reaches row 10 or 90 without play. Squares laid beforehand sink with each call and are lost
    // at the floor, so a stack has to be laid afterwards.
    void entferneUntersteReihe(int mal) {
        for (int i = 0; i < mal; ++i) {
            steuerung.reiheEntfernen(Spielfeld::hoehe - 1);
        }
    }

    std::vector<std::string> ohneZeichnen() const {
        std::vector<std::string> rest;
        for (const auto& eintrag : anzeige.protokoll) {
            if (!eintrag.starts_with("zeichneZelle") && !eintrag.starts_with("leereReihe")) {
                rest.push_back(eintrag);
            }
        }
        return rest;
    }
};

TEST_F(SchrittTest, ThePieceThatReachesTheFloorLocksAndTheNextOneAppears) {
    starteMit(3, 5);
    steuerung.drehen();
    // The square starts in rows 0 and 1, so 18 steps rest it in rows 18 and 19 without locking it;
    // the lock takes a 19th step.
    wiederhole(18, &Steuerung::schritt);
    anzeige.protokoll.clear();

    steuerung.schritt();

    // The score is shown twice, first for the lock's point and again as the next piece comes in. A
    // step that gives up a piece without a lock logs it once.
    const std::vector<std::string> erwartet = {
        "zeigePunkte(1)",      "zeigePunkte(1)",      "zeigeVorschau(3)",    "zeichneZelle(4,-1,5)",
        "zeichneZelle(4,0,5)", "zeichneZelle(4,1,5)", "zeichneZelle(5,0,5)",
    };
    EXPECT_EQ(anzeige.protokoll, erwartet) << "the locked piece itself is not moved";
    EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 18, 19),
              (std::vector<std::string>{"....33....", "....33...."}));
    EXPECT_EQ(steuerung.typ(), 5);
    EXPECT_EQ(steuerung.drehung(), 0);
}

struct LandungFall {
    std::string name;
    int typ;
    std::vector<std::string> stapel; // the bottom rows before
    std::vector<std::string> danach; // rows 16..19 after
};

// One blocked cell is enough to stop a piece, even if others hang free. The T's lowest cell stops
// at row 18 over the square in row 19, which leaves the rest of it in rows 16 and 17. The J is
// caught by its foot in column 4 while (5,19) under its stem stays empty.
TEST_F(SchrittTest, APieceLocksWhereTheFirstCellMeetsTheStack) {
    const std::vector<LandungFall> faelle = {
        {"T on a single square",
         5,
         {"....6....."},
         {"....5.....", "....55....", "....5.....", "....6....."}},
        {"J hung by its foot",
         1,
         {"....6....."},
         {".....1....", ".....1....", "....11....", "....6....."}},
        {"Z on a step",
         6,
         {".....2....", "....22...."},
         {".....6....", "....66....", "....62....", "....22...."}},
    };
    for (const auto& fall : faelle) {
        starteMit(fall.typ, 3);
        legeAn(fall.stapel);
        fallenLassen();
        EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 16, 19), fall.danach) << fall.name;
        EXPECT_EQ(steuerung.spielfeld().punkte(), 1) << fall.name;
        EXPECT_EQ(steuerung.zustand(), Spielzustand::laeuft) << fall.name;
    }
}

TEST_F(SchrittTest, ACellBlockedAboveTheWellDropsThePieceWithoutLockingIt) {
    starteMit(5, 2); // cells (4,-1) (4,0) (4,1) (5,0)
    // The square takes the place of the piece's own cell (4,0), so (4,-1) is blocked from below
    // while (4,1) and (5,0) still have room. A block met above the well gives the piece up without
    // a lock, and the next one comes in.
    steuerung.spielfeld().setzeZelle(4, 0, 6);

    steuerung.schritt();

    EXPECT_EQ(steuerung.spielfeld().punkte(), 0);
    EXPECT_EQ(anzeige.nur("zeigePunkte"), std::vector<std::string>{"zeigePunkte(0)"});
    EXPECT_TRUE(anzeige.nur("zeigeSpielEnde").empty());
    EXPECT_EQ(steuerung.zustand(), Spielzustand::laeuft);
    EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 0, 1),
              (std::vector<std::string>{"....6.....", ".........."}))
        << "nothing of the old piece is written";
    EXPECT_EQ(steuerung.typ(), 2);
    // The new L covers (4,-1), (4,0), (4,1) and (5,1), so the T's drawn cell at (5,0) is not
    // painted over.
    EXPECT_EQ(anzeige.bild(0, 1), (std::vector<std::string>{"....25....", "....22...."}))
        << "the old nub stays drawn next to the new piece";
}

TEST_F(SchrittTest, OnceTheStackReachesTheTopOneStepLocksFourPieces) {
    starteMit(3, 3);
    // Rows 1 to 19 are filled in columns 4 and 5, so a square spawned in rows 0 and 1 overlaps the
    // stack and is blocked at once. Pieces that come in during a step are tested in that same
    // step. All four lock in the same cells, and the 66 of row 1 is overwritten by 33.
    legeAn(std::vector<std::string>(19, "....66...."));

    steuerung.schritt();

    EXPECT_EQ(anzeige.nur("zeigePunkte"),
              (std::vector<std::string>{"zeigePunkte(1)", "zeigePunkte(1)", "zeigePunkte(2)",
                                        "zeigePunkte(2)", "zeigePunkte(3)", "zeigePunkte(3)",
                                        "zeigePunkte(4)", "zeigePunkte(4)"}));
    EXPECT_EQ(anzeige.nur("zeigeVorschau").size(), 4u);
    EXPECT_TRUE(anzeige.nur("zeigeSpielEnde").empty()) << "the square locks wholly inside";
    EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 0, 1),
              (std::vector<std::string>{"....33....", "....33...."}));
}

TEST_F(SchrittTest, EachCellAboveTheWellEndsTheGameAndTheNextPieceStillAppears) {
    starteMit(0, 3);
    // Stops the bar, which stands in rows -2 to 1. Its cells in rows -2 and -1 each call the game
    // end, hence two verdicts in the log, both after the lock's point is shown.
    steuerung.spielfeld().setzeZelle(4, 2, 6);

    steuerung.schritt();

    const std::vector<std::string> erwartet = {
        "zeigePunkte(1)",      "zeigeSpielEnde(1)",   "zeigeSpielEnde(1)",
        "zeigePunkte(1)",      "zeigeVorschau(0)",    "zeichneZelle(4,0,3)",
        "zeichneZelle(4,1,3)", "zeichneZelle(5,1,3)", "zeichneZelle(5,0,3)",
    };
    EXPECT_EQ(anzeige.protokoll, erwartet);
    EXPECT_EQ(steuerung.zustand(), Spielzustand::keinSpiel);
    EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 0, 2),
              (std::vector<std::string>{"....0.....", "....0.....", "....6....."}));
    EXPECT_TRUE(std::filesystem::exists("system/highscore.fa"));

    anzeige.protokoll.clear();
    steuerung.schritt();
    EXPECT_TRUE(anzeige.protokoll.empty()) << "after the end the timer's ticks do nothing";
}

struct EndFall {
    std::string name;
    bool systemOrdner;
    std::vector<std::string> danach; // rows 0 and 1
};

// After four turns the J has its cell 2 above the well behind two cells inside it, so the
// order of writing and ending shows. It stands in columns 7 and 8, away from the next piece.
TEST_F(SchrittTest, TheGameEndsBeforeTheCellAboveTheWellAndAFileErrorStopsTheLock) {
    const std::vector<EndFall> faelle = {
        {"the highscore file can be written", true, {"........1.", ".......11."}},
        {"the highscore file cannot be created", false, {"........1.", "........1."}},
    };
    for (const auto& fall : faelle) {
        starteMit(1, 3);
        wiederhole(3, &Steuerung::rechts);
        wiederhole(4, &Steuerung::drehen);
        // The lock writes the cells in this index order: (8,1) and (8,0) go in, (8,-1) ends the
        // game, and (7,1) follows only if the game end returns without throwing.
        ASSERT_EQ(zellen(), (std::vector<steine::Position>{{8, 1}, {8, 0}, {8, -1}, {7, 1}}));
        steuerung.spielfeld().setzeZelle(8, 2, 6);
        if (!fall.systemOrdner) {
            std::filesystem::remove_all("system");
        }
        anzeige.protokoll.clear();

        if (fall.systemOrdner) {
            steuerung.schritt();
            EXPECT_EQ(anzeige.nur("zeigeVorschau").size(), 1u) << fall.name;
            EXPECT_EQ(anzeige.nur("zeigeSpielEnde"), std::vector<std::string>{"zeigeSpielEnde(1)"});
        } else {
            EXPECT_THROW(steuerung.schritt(), Fehler) << fall.name;
            EXPECT_EQ(anzeige.protokoll.back(), "zeigeSpielEnde(0)")
                << "the banner leads back to the menu; nothing is spawned after the error";
        }
        EXPECT_EQ(steuerung.zustand(), Spielzustand::keinSpiel) << fall.name;
        EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 0, 1), fall.danach) << fall.name;
        std::filesystem::create_directory("system");
    }
}

struct ReihenFall {
    std::string name;
    std::vector<std::string> stapel; // rows 15..19 before the bar drops into column 9
    std::vector<int> entfernt;       // the rows removed, in order
    std::vector<std::string> danach; // rows 15..19 after
    int punkte;
};

// In the second case the bar fills rows 16 to 19 of column 9. Removing row 17 lowers what is above
// it and leaves row 19 in place, so 19 is still the right number for the second removal, which
// moves the rows at 17 and 18 down to 18 and 19. The score is 1 + 2 * 10 = 21.
TEST_F(SchrittTest, FullRowsAreRemovedTopmostFirstEachWithItsOwnCount) {
    const std::vector<ReihenFall> faelle = {
        {"one row",
         {"..........", "1.........", "2.........", "3.........", "444444444."},
         {19},
         {"..........", "..........", "1........0", "2........0", "3........0"},
         11},
        {"two rows apart, the upper one first",
         {"..........", "1.........", "222222222.", "3.........", "444444444."},
         {17, 19},
         {"..........", "..........", "..........", "1........0", "3........0"},
         21},
        {"four rows at once",
         {"5.........", "666666666.", "666666666.", "666666666.", "666666666."},
         {16, 17, 18, 19},
         {"..........", "..........", "..........", "..........", "5........."},
         41},
    };
    for (const auto& fall : faelle) {
        starteMit(0, 3);
        legeAn(fall.stapel);
        steuerung.feldNeuZeichnen();
        anzeige.protokoll.clear();

        balkenRechtsFallenLassen();

        std::vector<std::string> geleert;
        std::vector<std::string> gezaehlt;
        for (std::size_t i = 0; i < fall.entfernt.size(); ++i) {
            // A removal clears the drawn rows from the removed one up to row 0, since those below
            // it do not change; row 17 gives 18 entries.
            for (int y = fall.entfernt[i]; y >= 0; --y) {
                geleert.push_back("leereReihe(" + std::to_string(y) + ")");
            }
            gezaehlt.push_back("zeigeReihen(" + std::to_string(i + 1) + ")");
        }
        EXPECT_EQ(anzeige.nur("leereReihe"), geleert) << fall.name;
        EXPECT_EQ(anzeige.nur("zeigeReihen"), gezaehlt) << fall.name;
        EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 15, 19), fall.danach) << fall.name;
        EXPECT_EQ(anzeige.bild(15, 19), fall.danach) << fall.name << ": the board is redrawn";
        EXPECT_EQ(steuerung.spielfeld().punkte(), fall.punkte) << fall.name;
        EXPECT_EQ(steuerung.reihen(), static_cast<int>(fall.entfernt.size())) << fall.name;
    }
}

TEST_F(SchrittTest, RemovingARowRedrawsEveryCellColumnByColumn) {
    starteMit(3, 3);
    legeAn({"5.........", "1234560123"});
    anzeige.protokoll.clear();

    steuerung.reiheEntfernen(19);

    std::vector<std::string> erwartet;
    for (int y = 19; y >= 0; --y) {
        erwartet.push_back("leereReihe(" + std::to_string(y) + ")");
    }
    erwartet.push_back("zeigeReihen(1)");
    for (int x = 0; x < Spielfeld::breite; ++x) {
        for (int y = 0; y < Spielfeld::hoehe; ++y) {
            // After the shift the field holds just the 5, moved from row 18 to 19. The falling
            // square is not part of the field, so its cells in columns 4 and 5 are redrawn as -1
            // too.
            const int code = x == 0 && y == 19 ? 5 : -1;
            erwartet.push_back("zeichneZelle(" + std::to_string(x) + "," + std::to_string(y) + "," +
                               std::to_string(code) + ")");
        }
    }
    EXPECT_EQ(anzeige.protokoll, erwartet);
}

struct TempoFall {
    int reihen;
    int level;
    unsigned int intervall;
};

TEST_F(SchrittTest, EveryTenthRowRaisesTheLevelAndShortensTheIntervalDownTo100) {
    const std::vector<TempoFall> faelle = {
        {9, 1, 1000}, {10, 2, 900},  {19, 2, 900},   {20, 3, 800},   {30, 4, 700},
        {40, 5, 600}, {50, 6, 500},  {60, 7, 400},   {70, 8, 300},   {80, 9, 200},
        {89, 9, 200}, {90, 10, 100}, {100, 10, 100}, {130, 10, 100},
    };
    starteMit(3, 3);
    int bisher = 0;
    for (const auto& fall : faelle) {
        // The case counts are running totals, so only the difference is removed: from 10 to 19
        // that is 9 rows. The cases must stay in rising order, because a negative difference
        // removes nothing.
        entferneUntersteReihe(fall.reihen - bisher);
        bisher = fall.reihen;
        EXPECT_EQ(steuerung.level(), fall.level) << fall.reihen << " rows";
        EXPECT_EQ(anzeige.intervall, fall.intervall) << fall.reihen << " rows";
        EXPECT_TRUE(anzeige.timerAktiv);
    }
    EXPECT_EQ(anzeige.nur("zeigeLevel").size(), 9u) << "no level shown beyond the top speed";
}

TEST_F(SchrittTest, ASpeedUpRestartsTheTimerAroundTheNewIntervalBeforeTheRedraw) {
    starteMit(3, 3);
    entferneUntersteReihe(9);
    anzeige.protokoll.clear();

    entferneUntersteReihe(1);

    const std::vector<std::string> erwartet = {
        "zeigeReihen(10)",    "setzeTimerAktiv(0)", "setzeTimerIntervall(900)",
        "setzeTimerAktiv(1)", "zeigeLevel(2)",
    };
    EXPECT_EQ(ohneZeichnen(), erwartet);
    // ohneZeichnen drops the drawing from the comparison above; the bottom right cell as the last
    // entry shows that the redraw follows the timer's restart.
    EXPECT_EQ(anzeige.protokoll.back(), "zeichneZelle(9,19,-1)");
}

TEST_F(SchrittTest, RowsNineAndTenOfOneLockSpeedUpOnce) {
    starteMit(0, 3);
    entferneUntersteReihe(8);
    // The bar completes rows 18 and 19, the ninth and tenth to be removed. The ninth changes no
    // speed, so the interval is set once.
    legeAn({"..........", "..........", "666666666.", "666666666."});
    anzeige.protokoll.clear();

    balkenRechtsFallenLassen();

    EXPECT_EQ(steuerung.reihen(), 10);
    EXPECT_EQ(anzeige.nur("setzeTimerIntervall"),
              std::vector<std::string>{"setzeTimerIntervall(900)"});
    EXPECT_EQ(steuerung.level(), 2);
}

TEST_F(SchrittTest, ANewGameGoesOnAtTheLevelAndSpeedOfThePreviousOne) {
    starteMit(3, 3);
    entferneUntersteReihe(30);
    anzeige.protokoll.clear();

    steuerung.neuesSpiel();

    EXPECT_EQ(steuerung.level(), 4);
    EXPECT_EQ(anzeige.intervall, 700u);
    EXPECT_EQ(steuerung.reihen(), 0);
    EXPECT_TRUE(anzeige.nur("zeigeReihen").empty()) << "the label keeps the old count";
    EXPECT_TRUE(anzeige.nur("zeigeLevel").empty());

    entferneUntersteReihe(9);
    EXPECT_EQ(steuerung.level(), 4);
    entferneUntersteReihe(1);
    // The level goes up by one from where it stands and is not worked out from the row count: ten
    // rows lead from 4 to 5 here, but from 1 to 2 in a first game.
    EXPECT_EQ(steuerung.level(), 5);
    EXPECT_EQ(anzeige.intervall, 600u);
}

} // namespace
