#pragma once

#include <array>
#include <span>

// How a turn moves the falling piece: each moved cell goes to a fixed square beside a cell
// that stays put. A turn is not a rotation of coordinates, so the rules are kept as data.
struct Drehregel {
    // Cell `zelle` goes to the square (dx, dy) away from cell `bezug`, which does not move.
    struct Zug {
        int zelle;
        int bezug;
        int dx;
        int dy;
    };

    std::array<Zug, 3> zuege{};
    int anzahl = 0;

    /* in the order in which the destinations are tested and the cells moved */
    std::span<const Zug> bewegungen() const {
        return std::span(zuege).first(static_cast<std::size_t>(anzahl));
    }

    /* 0 <= typ <= 6, 0 <= drehung <= 3 */
    static const Drehregel& fuer(int typ, int drehung);
};
