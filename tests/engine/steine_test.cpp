/*
 * Checks the tables of piece shapes and how a new game shows its first piece. The start cells are
 * tested through the controller, by the picture and the log of drawn cells; the preview cells and
 * the picture paths are read straight from the tables. The piece type is the index into each
 * table, so their entries must stay in the same order.
 */
#include "attrappen.h"
#include "steine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using NeuerSteinTest = SteuerungTest;

struct StartFall {
    std::string name;
    int typ;
    int obersteReihe;
    std::vector<std::string> sichtbar; // rows 0 and 1 of the board
};

TEST_F(NeuerSteinTest, ANewPieceAppearsInColumnsFourAndFiveWithItsTopAboveTheWell) {
    const std::vector<StartFall> faelle = {
        {"I, two squares hidden", 0, -2, {"....0.....", "....0....."}},
        {"J", 1, -1, {".....1....", "....11...."}},
        {"L", 2, -1, {"....2.....", "....22...."}},
        {"O, wholly inside", 3, 0, {"....33....", "....33...."}},
        {"S", 4, -1, {"....44....", ".....4...."}},
        {"T", 5, -1, {"....55....", "....5....."}},
        {"Z", 6, -1, {"....66....", "....6....."}},
    };
    for (const auto& fall : faelle) {
        // The single value serves for the first piece and for the one after it, so each pass
        // starts with the type under test.
        zufall.vonVorn({static_cast<unsigned int>(fall.typ)});
        anzeige.protokoll.clear();
        steuerung.neuesSpiel();

        EXPECT_EQ(anzeige.bild(0, 1), fall.sichtbar) << fall.name;
        // Starting from 0 lets the square, whose cells lie in rows 0 and 1, report row 0; a cell
        // above the well lowers the value, down to -2 for the bar.
        int oberste = 0;
        std::vector<std::string> gezeichnet;
        for (const auto& p : zellen()) {
            oberste = std::min(oberste, p.y);
            gezeichnet.push_back("zeichneZelle(" + std::to_string(p.x) + "," + std::to_string(p.y) +
                                 "," + std::to_string(fall.typ) + ")");
        }
        EXPECT_EQ(oberste, fall.obersteReihe) << fall.name;
        EXPECT_EQ(anzeige.nur("zeichneZelle"), gezeichnet)
            << fall.name << ": all four cells are drawn in index order, hidden ones too";
        EXPECT_EQ(steuerung.drehung(), 0) << fall.name;
    }
}

TEST(Steine, ThePreviewIsTheStartFormShiftedIntoTheTwoByFourGrid) {
    const int o = 3;
    for (int typ = 0; typ < steine::anzahl; ++typ) {
        const auto& start = steine::startZellen[static_cast<std::size_t>(typ)];
        const auto& vorschau = steine::vorschauZellen[static_cast<std::size_t>(typ)];
        // The O would sit in the bottom rows; it is shown one row higher, centred.
        const int dy = typ == o ? 1 : 2;
        std::set<std::pair<int, int>> belegt;
        for (std::size_t i = 0; i < 4; ++i) {
            // Columns 4 and 5 become 0 and 1. The bar's rows -2 to 1 become 0 to 3 and fill the
            // grid's height, while the square's rows 0 and 1 become 1 and 2.
            EXPECT_EQ(vorschau[i], (steine::Position{start[i].x - 4, start[i].y + dy}))
                << "type " << typ << ", cell " << i;
            EXPECT_TRUE(vorschau[i].x >= 0 && vorschau[i].x < steine::vorschauBreite &&
                        vorschau[i].y >= 0 && vorschau[i].y < steine::vorschauHoehe)
                << "type " << typ << ", cell " << i;
            belegt.insert({vorschau[i].x, vorschau[i].y});
        }
        // A set drops duplicates, so a size of 4 proves that no two cells of the preview coincide.
        EXPECT_EQ(belegt.size(), 4u) << "type " << typ;
    }
}

TEST(Steine, EachTypeHasTheBrickPictureOfItsColour) {
    // Listed by type number, from the bar at 0 to the Z at 6; a change in the order of the types
    // has to be repeated here.
    const std::vector<std::string> farben = {"hellblau", "blau", "orange", "gelb",
                                             "gruen",    "lila", "rot"};
    for (int typ = 0; typ < steine::anzahl; ++typ) {
        EXPECT_EQ(steine::ziegelDateien[static_cast<std::size_t>(typ)],
                  "system/gfx/brick_25x25_" + farben[static_cast<std::size_t>(typ)] + ".jpg");
    }
}

} // namespace
