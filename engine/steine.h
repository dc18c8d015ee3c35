#pragma once

#include <array>

// The seven piece types as constant data, shared by the controller and the window. A type
// 0..6 is at the same time the piece's colour and the index of its brick picture.
namespace steine {

/* x the column (to the right), y the row (downwards) */
struct Position {
    int x;
    int y;
    friend constexpr bool operator==(const Position&, const Position&) = default;
};

// Four cells, numbered 0..3. The numbering is fixed here and kept while a piece moves and
// turns, because the gravity step examines cells in this order and the turns name them.
using Zellen = std::array<Position, 4>;

inline constexpr int anzahl = 7;

constexpr bool istTyp(int typ) {
    return typ >= 0 && typ < anzahl;
}

// Where a new piece appears, always in its upright form in columns 4 and 5. The bar hangs two
// rows above the well, the O sits wholly inside it, every other piece one row above.
inline constexpr std::array<Zellen, anzahl> startZellen = {{
    {{{4, -2}, {4, -1}, {4, 0}, {4, 1}}}, // I
    {{{5, -1}, {5, 0}, {5, 1}, {4, 1}}},  // J
    {{{4, -1}, {4, 0}, {4, 1}, {5, 1}}},  // L
    {{{4, 0}, {4, 1}, {5, 1}, {5, 0}}},   // O
    {{{4, -1}, {4, 0}, {5, 0}, {5, 1}}},  // S
    {{{4, -1}, {4, 0}, {4, 1}, {5, 0}}},  // T
    {{{5, -1}, {5, 0}, {4, 0}, {4, 1}}},  // Z
}};

inline constexpr int vorschauBreite = 2;
inline constexpr int vorschauHoehe = 4;

// The cells in the 2 x 4 preview grid: the start cells shifted into it, but with the O one
// row higher so that it sits in the middle.
inline constexpr std::array<Zellen, anzahl> vorschauZellen = {{
    {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
    {{{1, 1}, {1, 2}, {1, 3}, {0, 3}}},
    {{{0, 1}, {0, 2}, {0, 3}, {1, 3}}},
    {{{0, 1}, {0, 2}, {1, 2}, {1, 1}}},
    {{{0, 1}, {0, 2}, {1, 2}, {1, 3}}},
    {{{0, 1}, {0, 2}, {0, 3}, {1, 2}}},
    {{{1, 1}, {1, 2}, {0, 2}, {0, 3}}},
}};

// Brick pictures of 25 x 25 pixels, relative to the working directory, in type order.
inline constexpr std::array<const char*, anzahl> ziegelDateien = {
    "system/gfx/brick_25x25_hellblau.jpg", "system/gfx/brick_25x25_blau.jpg",
    "system/gfx/brick_25x25_orange.jpg",   "system/gfx/brick_25x25_gelb.jpg",
    "system/gfx/brick_25x25_gruen.jpg",    "system/gfx/brick_25x25_lila.jpg",
    "system/gfx/brick_25x25_rot.jpg",
};

} // namespace steine
