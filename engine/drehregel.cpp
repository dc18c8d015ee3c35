#include "drehregel.h"

#include "steine.h"

namespace {

using Zug = Drehregel::Zug;

constexpr Drehregel regel(Zug a, Zug b, Zug c) {
    return {{a, b, c}, 3};
}
constexpr Drehregel regel(Zug a, Zug b) {
    return {{a, b, {}}, 2};
}

// The bar, the S and the Z have two forms each: their even and odd states share a rule.
constexpr std::array<Drehregel, 4> zweiFormen(Drehregel gerade, Drehregel ungerade) {
    return {gerade, ungerade, gerade, ungerade};
}

// Indexed by type, then by rotation state.
constexpr std::array<std::array<Drehregel, 4>, steine::anzahl> regeln = {{
    zweiFormen(regel({0, 2, 2, 0}, {1, 2, 1, 0}, {3, 2, -1, 0}),
               regel({0, 2, 0, -2}, {1, 2, 0, -1}, {3, 2, 0, 1})),
    {
        regel({0, 1, -1, -1}, {2, 1, 1, 0}, {3, 1, -1, 0}),
        regel({0, 1, 0, -1}, {2, 1, 1, -1}, {3, 1, 0, 1}),
        regel({0, 1, -1, 0}, {2, 1, 1, 0}, {3, 1, 1, 1}),
        regel({0, 1, 0, 1}, {2, 1, 0, -1}, {3, 1, -1, 1}),
    },
    {
        regel({0, 1, -1, 1}, {2, 1, 1, 0}, {3, 1, -1, 0}),
        regel({0, 1, 0, -1}, {2, 1, -1, -1}, {3, 1, 0, 1}),
        regel({0, 1, -1, 0}, {2, 1, 1, 0}, {3, 1, 1, -1}),
        regel({0, 1, 0, 1}, {2, 1, 0, -1}, {3, 1, 1, 1}),
    },
    {}, // the square never moves
    zweiFormen(regel({0, 2, 0, -1}, {3, 2, 1, -1}), regel({0, 1, 0, -1}, {3, 2, 0, 1})),
    {
        regel({1, 3, 0, -1}, {2, 3, 1, -1}),
        regel({0, 3, 1, 0}, {1, 3, 1, 1}),
        regel({0, 3, 0, 1}, {2, 3, -1, 1}),
        // Cell 2 is sent to the square it already covers, so it is blanked and drawn in place.
        regel({0, 3, -1, -1}, {1, 3, -1, 0}, {2, 3, -1, 1}),
    },
    zweiFormen(regel({2, 0, -1, 0}, {3, 1, 1, 0}), regel({2, 1, -1, 0}, {3, 1, -1, 1})),
}};

} // namespace

const Drehregel& Drehregel::fuer(int typ, int drehung) {
    return regeln[static_cast<std::size_t>(typ)][static_cast<std::size_t>(drehung)];
}
