/*
 * Drives the game controller through a display that logs each call and a random source with preset
 * numbers, so a test can compare what was drawn, in which order, with an exact list. Both suite
 * names are aliases of one fixture, which supplies the controller, the log and the helpers. Tests
 * bring the game into a position, clear or rely on an empty log, act, and then check the state,
 * the cells or the log. The cases cover starting, pausing and ending a game, random numbers, and
 * what stops a piece from moving.
 */
#include "attrappen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZustandTest = SteuerungTest;
using BewegungTest = SteuerungTest;

TEST_F(ZustandTest, BeforeTheFirstGameNothingReactsToTicksKeysOrPause) {
    EXPECT_EQ(steuerung.zustand(), Spielzustand::keinSpiel);
    steuerung.schritt();
    steuerung.links();
    steuerung.rechts();
    steuerung.drehen();
    steuerung.pauseUmschalten();
    EXPECT_EQ(steuerung.zustand(), Spielzustand::keinSpiel);
    EXPECT_TRUE(anzeige.protokoll.empty());
}

TEST_F(ZustandTest, ANewGameClearsTheBoardAndShowsAPieceAndTheNextOne) {
    // The first number becomes the falling piece and the second the one in the preview, so 5 and 2
    // return in typ() and naechsterTyp().
    zufall.vonVorn({5, 2});
    steuerung.neuesSpiel();

    EXPECT_EQ(steuerung.zustand(), Spielzustand::laeuft);
    EXPECT_EQ(steuerung.spielfeld().punkte(), 0);
    EXPECT_EQ(steuerung.typ(), 5);
    EXPECT_EQ(steuerung.naechsterTyp(), 2);
    // The order counts: the board is emptied before the piece is drawn, or the piece would be
    // wiped again. The cell at row -1 is logged too, although it lies above the visible board.
    const std::vector<std::string> erwartet = {
        "leereFeld()",         "zeigePunkte(0)",      "zeigeVorschau(2)",    "zeichneZelle(4,-1,5)",
        "zeichneZelle(4,0,5)", "zeichneZelle(4,1,5)", "zeichneZelle(5,0,5)",
    };
    EXPECT_EQ(anzeige.protokoll, erwartet)
        << "lines and level stay as they are, the timer is not touched";
}

TEST_F(ZustandTest, ANewGameDuringAGameStartsAfresh) {
    starteMit(3, 3);
    legeAn({"3333.33333"});
    steuerung.spielfeld().setzePunkte(17);
    wiederhole(3, &Steuerung::schritt);

    steuerung.neuesSpiel();

    EXPECT_EQ(steuerung.spielfeld().punkte(), 0);
    EXPECT_EQ(ausschnitt(steuerung.spielfeld(), 19, 19), std::vector<std::string>{".........."});
    // The O starts in rows 0 and 1 and stood in rows 3 and 4 after three steps. Row 3 is included
    // so that squares left by the old piece would show.
    EXPECT_EQ(anzeige.bild(0, 3),
              (std::vector<std::string>{"....33....", "....33....", "..........", ".........."}));
}

TEST_F(ZustandTest, PauseTogglesOnlyDuringAGameAndFreezesThePiece) {
    starteMit(5, 1);
    steuerung.pauseUmschalten();
    EXPECT_EQ(steuerung.zustand(), Spielzustand::pausiert);

    const auto vorher = zellen();
    steuerung.schritt();
    steuerung.links();
    steuerung.rechts();
    steuerung.drehen();
    EXPECT_EQ(zellen(), vorher);
    EXPECT_EQ(steuerung.drehung(), 0);

    steuerung.pauseUmschalten();
    EXPECT_EQ(steuerung.zustand(), Spielzustand::laeuft);
    // Only the two pause calls may appear, which also proves that the four refused calls in
    // between drew nothing.
    EXPECT_EQ(anzeige.protokoll, (std::vector<std::string>{"zeigePause(1)", "zeigePause(0)"}));
}

TEST_F(ZustandTest, AGameEndedWhilePausedStaysPausedUntilTheNextGame) {
    starteMit(5, 1);
    steuerung.pauseUmschalten();
    steuerung.spielEnde();
    EXPECT_EQ(steuerung.zustand(), Spielzustand::keinSpiel);

    // Drops the entry the first pause left behind, which the filter below would otherwise find.
    anzeige.protokoll.clear();
    steuerung.pauseUmschalten();
    EXPECT_TRUE(anzeige.nur("zeigePause").empty()) << "no pause without a game";

    // The pause of the ended game does not carry over: the new one runs at once.
    steuerung.neuesSpiel();
    EXPECT_EQ(steuerung.zustand(), Spielzustand::laeuft);
}

TEST_F(ZustandTest, RandomNumbersAreTheSourceModuloN) {
    // 23 leaves 2 when divided by 7, 6 stays 6, and 7 leaves 0.
    zufall.vonVorn({23, 6, 7});
    EXPECT_EQ(steuerung.zufallszahl(7), 2);
    EXPECT_EQ(steuerung.zufallszahl(7), 6);
    EXPECT_EQ(steuerung.zufallszahl(7), 0);
    // A remainder by zero is undefined in C++, so a range of 0 has to be answered without
    // dividing.
    EXPECT_EQ(steuerung.zufallszahl(0), 0);
}

struct VerschiebeFall {
    std::string name;
    int typ;
    void (Steuerung::*operation)();
    std::vector<std::string> protokoll;
    std::vector<std::string> bild; // rows 0..2 after
};

TEST_F(BewegungTest, AMoveOrStepBlanksAllOldSquaresBeforeDrawingTheNewOnes) {
    // Old and new squares overlap, and that is why the order matters. The L blanks (5,1) last, yet
    // also draws (5,1) as its third new square; blanking and drawing in turn would leave a hole
    // there.
    const std::vector<VerschiebeFall> faelle = {
        {"L to the right",
         2,
         &Steuerung::rechts,
         {"loescheZelle(4,-1)", "loescheZelle(4,0)", "loescheZelle(4,1)", "loescheZelle(5,1)",
          "zeichneZelle(5,-1,2)", "zeichneZelle(5,0,2)", "zeichneZelle(5,1,2)",
          "zeichneZelle(6,1,2)"},
         {".....2....", ".....22...", ".........."}},
        {"O one row down",
         3,
         &Steuerung::schritt,
         {"loescheZelle(4,0)", "loescheZelle(4,1)", "loescheZelle(5,1)", "loescheZelle(5,0)",
          "zeichneZelle(4,1,3)", "zeichneZelle(4,2,3)", "zeichneZelle(5,2,3)",
          "zeichneZelle(5,1,3)"},
         {"..........", "....33....", "....33...."}},
    };
    for (const auto& fall : faelle) {
        // The exact comparison of the log relies on this leaving it empty, for the second row as
        // well.
        starteMit(fall.typ, 0);
        (steuerung.*fall.operation)();
        EXPECT_EQ(anzeige.protokoll, fall.protokoll) << fall.name;
        EXPECT_EQ(anzeige.bild(0, 2), fall.bild) << fall.name;
    }
}

struct WandFall {
    std::string name;
    int typ;
    void (Steuerung::*richtung)();
    int moeglich; // moves that succeed before the wall stops the piece
};

TEST_F(BewegungTest, TheSideWallsStopThePiece) {
    // Each of these pieces starts in columns 4 and 5 of a board ten wide, so four moves reach
    // column 0 on the left or column 9 on the right.
    const std::vector<WandFall> faelle = {
        {"O to the left", 3, &Steuerung::links, 4},
        {"O to the right", 3, &Steuerung::rechts, 4},
        {"J to the left, foot first", 1, &Steuerung::links, 4},
        {"J to the right", 1, &Steuerung::rechts, 4},
        {"T to the right, nub first", 5, &Steuerung::rechts, 4},
        {"T to the left", 5, &Steuerung::links, 4},
    };
    for (const auto& fall : faelle) {
        starteMit(fall.typ, 0);
        const int start = steuerung.x(0);
        // Three tries more than fit, so that a piece passing through the wall would be caught.
        wiederhole(fall.moeglich + 3, fall.richtung);
        const int weg = steuerung.x(0) - start;
        EXPECT_EQ(weg < 0 ? -weg : weg, fall.moeglich) << fall.name;
    }
}

TEST_F(BewegungTest, ALockedSquareBesideAnyCellRefusesTheMoveWithoutDrawing) {
    starteMit(5, 0); // cells (4,-1) (4,0) (4,1) (5,0)
    // Each block lies beside a different cell: (3,1) is left of (4,1), and (6,0) is right of
    // (5,0). A check of the first cell alone would miss both.
    steuerung.spielfeld().setzeZelle(3, 1, 6);
    steuerung.spielfeld().setzeZelle(6, 0, 6);
    steuerung.links();
    steuerung.rechts();
    EXPECT_TRUE(anzeige.protokoll.empty());
    // Cell 3 is the one at (5,0), so an unchanged 5 means the whole piece stayed in place.
    EXPECT_EQ(steuerung.x(3), 5);
}

TEST_F(BewegungTest, TheBarCannotMoveSidewaysUntilItsTopCellHasLeftRowMinusTwo) {
    starteMit(0, 0);
    steuerung.links();
    steuerung.rechts();
    EXPECT_EQ(steuerung.x(0), 4) << "beside (4,-2) lies row -2, which reads as outside";
    EXPECT_TRUE(anzeige.protokoll.empty());

    // One step takes the top cell from row -2 to row -1, where the neighbouring squares count as
    // free.
    steuerung.schritt();
    steuerung.links();
    EXPECT_EQ(steuerung.x(0), 3);
    steuerung.rechts();
    steuerung.rechts();
    EXPECT_EQ(steuerung.x(0), 5);
}

} // namespace
