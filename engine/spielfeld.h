#pragma once

#include <array>

// The well: 10 columns by 20 rows of cell codes (-1 empty, 0..6 a locked square of that
// piece type) and the score of the current game. Outside the grid it answers -3, except
// that row -1 reads as empty at every column, so a new piece can hang above the well.
class Spielfeld {
public:
    static constexpr int breite = 10;
    static constexpr int hoehe = 20;
    static constexpr int leer = -1;
    static constexpr int aussen = -3;

    int zelle(int x, int y) const;
    void setzeZelle(int x, int y, int code);
    void leeren();
    int punkte() const { return punktestand_; }
    void setzePunkte(int punkte) { punktestand_ = punkte; }
    /* the topmost full row, or -1 */
    int volleReihe() const;

    static bool imGitter(int x, int y) { return x >= 0 && x < breite && y >= 0 && y < hoehe; }
    // Cells are stored column by column: (x, y) is element x * 20 + y.
    static int index(int x, int y) { return x * hoehe + y; }

private:
    std::array<int, breite * hoehe> zellen_{};
    int punktestand_ = 0;
};
