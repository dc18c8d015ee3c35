#pragma once

// Places and sizes in the window's pixels, without a toolkit: the plan gives them, and each view
// turns them into its own.
namespace fensterplan {

struct Punkt {
    int x = 0;
    int y = 0;
};

struct Groesse {
    int breite = 0;
    int hoehe = 0;

    friend constexpr bool operator==(Groesse, Groesse) = default;
};

// The right and bottom edges lie outside: rechts() is the first column past the rectangle, so
// that rechts() - links() is its width.
struct Rechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;

    constexpr int links() const { return x; }
    constexpr int oben() const { return y; }
    constexpr int rechts() const { return x + breite; }
    constexpr int unten() const { return y + hoehe; }
    constexpr Punkt ecke() const { return {x, y}; }
    constexpr Groesse groesse() const { return {breite, hoehe}; }
    /* rounded towards the top-left */
    constexpr Punkt mitte() const { return {x + breite / 2, y + hoehe / 2}; }
    constexpr Rechteck verschoben(Punkt um) const { return {x + um.x, y + um.y, breite, hoehe}; }
};

} // namespace fensterplan
