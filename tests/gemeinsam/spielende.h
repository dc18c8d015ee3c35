#pragma once

#include "anzeige.h"
#include "steine.h"
#include "steuerung.h"
#include "zufall.h"

#include <optional>
#include <stdexcept>
#include <string>

// The ways the walks end a game with the locks of one gravity step, from a table of ten equal
// places: at a tie, with a place, at a tie and then, with a second lock in the same step, with a
// place, or at a tie and then, with a row the next spawn removes, above it. Two more end with a
// verdict that the step's last lock, which ends nothing itself, makes the game judge again: at a
// tie and then a point above it, or a point below the table and then at a tie.
enum class Ende {
    gleichstand,
    platz,
    gleichstandDannPlatz,
    gleichstandDannReihe,
    gleichstandDannStein,
    untenDannGleichstand,
};

// The ends that J alone bring about, which every walk prepares.
inline constexpr Ende alleEnden[] = {Ende::gleichstand, Ende::platz, Ende::gleichstandDannPlatz,
                                     Ende::gleichstandDannReihe};

// The ends whose last lock is an O's: it spawns wholly inside the well, so its lock raises the
// score by one and ends nothing. A walk that prepares them deals its pieces from Endenzufall.
inline constexpr Ende endenMitO[] = {Ende::gleichstandDannStein, Ende::untenDannGleichstand};

// The O, which spawns wholly inside the well.
inline constexpr int typO = 3;
static_assert([] {
    for (const steine::Position& zelle : steine::startZellen[typO]) {
        if (zelle.y < 0) {
            return false;
        }
    }
    return true;
}());

// Deals J, but for the one piece a preparation asks for: the next one drawn.
class Endenzufall : public Zufallsquelle {
public:
    /* typJ 0..6 */
    explicit Endenzufall(unsigned int typJ) : typJ_(typJ) {}
    void danachEinmal(unsigned int typ) { einmal_ = typ; }
    unsigned int naechste() override {
        const unsigned int typ = einmal_.value_or(typJ_);
        einmal_.reset();
        return typ;
    }

private:
    unsigned int typJ_;
    std::optional<unsigned int> einmal_;
};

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
    case Ende::gleichstandDannStein:
        return "end at a tie, then a lock above it";
    case Ende::untenDannGleichstand:
        return "end below the table, then a lock to a tie";
    }
    return {};
}

// Lays a J (piece type typJ) at the top of an empty well over one square (two for a double
// end), so that the next gravity step locks it, and with the second square the J that follows,
// each with a square above the well. Where a row follows the end, the J's lock fills row 1, and
// the spawn after the verdict removes it; where an O follows, zufall deals it after the J, and
// it locks on the J at once. The score is set against ten places of tabellenPunkte; anzeige is
// the board the controller draws on.
inline void bereiteEndeVor(Steuerung& s, Anzeige& anzeige, Ende ende, int tabellenPunkte, int typJ,
                           Endenzufall* zufall = nullptr) {
    const bool mitO = ende == Ende::gleichstandDannStein || ende == Ende::untenDannGleichstand;
    if (mitO && !zufall) {
        throw std::logic_error("an end with an O needs the walk's Endenzufall");
    }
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
    const int vorher = ende == Ende::platz                  ? tabellenPunkte
                       : ende == Ende::untenDannGleichstand ? tabellenPunkte - 2
                                                            : tabellenPunkte - 1;
    s.spielfeld().setzePunkte(vorher);
    if (mitO) {
        zufall->danachEinmal(static_cast<unsigned int>(typO));
    }
    s.neuerStein(typJ);
}
