#pragma once

#include <array>

// The words of the help screen: the artwork generator draws them into the help picture, and
// the window tells them to screen readers, which cannot read them off the picture.
namespace fensterplan {

// A key as the help picture draws it, as a cap with an arrow or a short word.
enum class Kappe { keine, pfeilOben, pfeilLinks, pfeilRechts, pfeilUnten, esc, h, f1 };

struct Tastenzeile {
    std::array<Kappe, 2> kappen; // drawn side by side; the second may be Kappe::keine
    const char* gesprochen;      // the keys in words
    const char* wirkung;
};

struct Punktezeile {
    const char* wofuer;
    const char* wieviel;
};

inline constexpr std::array<Tastenzeile, 5> tastenzeilen = {{
    {{Kappe::pfeilOben}, "Pfeil nach oben", "Stein drehen"},
    {{Kappe::pfeilLinks, Kappe::pfeilRechts}, "Pfeil nach links und nach rechts", "Stein bewegen"},
    {{Kappe::pfeilUnten}, "Pfeil nach unten", "Stein schneller fallen lassen"},
    {{Kappe::esc}, "Escape", "Spiel anhalten und fortsetzen"},
    {{Kappe::h, Kappe::f1}, "H oder F1", "Hilfe öffnen und schließen"},
}};

// The speed rises with the level, and neither rises beyond level 10.
inline constexpr std::array<Punktezeile, 4> punktezeilen = {{
    {"Stein abgelegt", "1 Punkt"},
    {"Volle Reihe", "10 Punkte"},
    {"Alle 10 Reihen", "nächstes Level, schneller"},
    {"Level 10", "das letzte, am schnellsten"},
}};

} // namespace fensterplan
