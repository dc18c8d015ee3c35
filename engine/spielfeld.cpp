/*
 * Keeps the grid's bounds: writes outside it are dropped, so a piece locking partly above the well
 * stores just its cells inside.
 */
#include "spielfeld.h"

int Spielfeld::zelle(int x, int y) const {
    if (imGitter(x, y)) {
        return zellen_[static_cast<std::size_t>(index(x, y))];
    }
    return y == -1 ? leer : aussen;
}

void Spielfeld::setzeZelle(int x, int y, int code) {
    if (imGitter(x, y)) {
        zellen_[static_cast<std::size_t>(index(x, y))] = code;
    }
}

void Spielfeld::leeren() {
    zellen_.fill(leer);
}

int Spielfeld::volleReihe() const {
    // Scans from the top and reports one row per call; neuerStein asks again after each removal.
    for (int y = 0; y < hoehe; ++y) {
        bool voll = true;
        for (int x = 0; x < breite && voll; ++x) {
            voll = zelle(x, y) != leer;
        }
        if (voll) {
            return y;
        }
    }
    return -1;
}
