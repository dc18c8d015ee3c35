#pragma once

#include "anzeige.h"
#include "steuerung.h"

#include <string>

// The four ways the walks end a game with the locks of one gravity step, from a table of ten
// equal places: at a tie, with a place, at a tie and then, with a second lock in the same
// step, with a place, or at a tie and then, with a row the next spawn removes, above it.
enum class Ende { gleichstand, platz, gleichstandDannPlatz, gleichstandDannReihe };

inline constexpr Ende alleEnden[] = {Ende::gleichstand, Ende::platz, Ende::gleichstandDannPlatz,
                                     Ende::gleichstandDannReihe};

inline std::string beschreibe(Ende ende) {
    switch (ende) {
    case Ende::gleichstand:
        return "end at a tie";
    case Ende::platz:
        return "end with a place";
    case Ende::gleichstandDannPlatz:
        return "end at a tie, then with a place";
    case Ende::gleichstandDannReihe:
        return "end at a tie, then a row removed";
    }
    return {};
}

// Lays a J (piece type typJ) at the top of an empty well over one square (two for a double
// end), so that the next gravity step locks it, and with the second square the J that follows,
// each with a square above the well. Where a row follows the end, the J's lock fills row 1, and
// the spawn after the verdict removes it. The score is set against ten places of
// tabellenPunkte; anzeige is the board the controller draws on.
inline void bereiteEndeVor(Steuerung& s, Anzeige& anzeige, Ende ende, int tabellenPunkte,
                           int typJ) {
    s.spielfeld().leeren();
    anzeige.leereFeld();
    s.spielfeld().setzeZelle(5, 2, 0);
    if (ende == Ende::gleichstandDannPlatz) {
        s.spielfeld().setzeZelle(4, 2, 0);
    }
    if (ende == Ende::gleichstandDannReihe) {
        for (const int x : {0, 1, 2, 3, 6, 7, 8, 9}) {
            s.spielfeld().setzeZelle(x, 1, 0);
        }
    }
    s.spielfeld().setzePunkte(ende == Ende::platz ? tabellenPunkte : tabellenPunkte - 1);
    s.neuerStein(typJ);
}
