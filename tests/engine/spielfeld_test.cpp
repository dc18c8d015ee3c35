/*
 * Checks the playfield grid by itself: reading and writing cells, the storage order, clearing and
 * the search for a full row. The tests rely on -1 meaning an empty cell and -3 a place outside the
 * field.
 */
#include "spielfeld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ZellFall {
    std::string name;
    int x;
    int y;
    int erwartet;
};

class SpielfeldTest : public ::testing::Test {
protected:
    void SetUp() override { feld.leeren(); }

    void fuelleReihe(int y, int code = 2) {
        for (int x = 0; x < Spielfeld::breite; ++x) {
            feld.setzeZelle(x, y, code);
        }
    }

    Spielfeld feld;
};

// Row -1 is empty for each column asked here, even x = -7, so the side walls do not reach above
// row 0. From row -2 upwards the answer is -3.
TEST_F(SpielfeldTest, AnswersCellCodesInsideOnRowMinusOneAndOutside) {
    feld.setzeZelle(4, 7, 5);
    const std::vector<ZellFall> faelle = {
        {"stored code inside", 4, 7, 5},
        {"empty cell inside", 0, 0, -1},
        {"row -1 above the well", 3, -1, -1},
        {"row -1 left of the wall", -1, -1, -1},
        {"row -1 right of the wall", 10, -1, -1},
        {"row -1 far off", -7, -1, -1},
        {"row -2", 4, -2, -3},
        {"left wall", -1, 0, -3},
        {"right wall", 10, 19, -3},
        {"floor", 0, 20, -3},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(feld.zelle(fall.x, fall.y), fall.erwartet) << fall.name;
    }
}

TEST_F(SpielfeldTest, WritesOutsideTheGridAreIgnored) {
    // With 20 cells to a column, (3,-1) would fall on index 3 * 20 - 1 = 59, which is the cell
    // (2,19). The whole grid is therefore searched for a stray write.
    feld.setzeZelle(3, -1, 4);
    feld.setzeZelle(10, 5, 4);
    feld.setzeZelle(-1, 5, 4);
    EXPECT_EQ(feld.zelle(3, -1), -1);
    for (int x = 0; x < Spielfeld::breite; ++x) {
        for (int y = 0; y < Spielfeld::hoehe; ++y) {
            EXPECT_EQ(feld.zelle(x, y), -1) << x << "," << y;
        }
    }
}

TEST_F(SpielfeldTest, CellsAreStoredColumnByColumn) {
    EXPECT_EQ(Spielfeld::index(2, 5), 45);
    EXPECT_EQ(Spielfeld::index(0, 19), 19);
    EXPECT_EQ(Spielfeld::index(1, 0), 20);
}

TEST_F(SpielfeldTest, ClearingEmptiesEveryCellButKeepsTheScore) {
    feld.setzePunkte(123);
    fuelleReihe(12);
    feld.leeren();
    EXPECT_EQ(feld.volleReihe(), -1);
    EXPECT_EQ(feld.zelle(5, 12), -1);
    EXPECT_EQ(feld.punkte(), 123);
}

TEST_F(SpielfeldTest, FindsTheTopmostFullRow) {
    EXPECT_EQ(feld.volleReihe(), -1);

    fuelleReihe(19);
    EXPECT_EQ(feld.volleReihe(), 19);

    fuelleReihe(15);
    // Code 0 is a piece type like the others, so a row of zeros must count as full.
    fuelleReihe(7, 0);
    EXPECT_EQ(feld.volleReihe(), 7);

    feld.setzeZelle(9, 7, -1);
    EXPECT_EQ(feld.volleReihe(), 15) << "nine filled cells do not make a full row";
}

} // namespace
