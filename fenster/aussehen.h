#pragma once

#include "fensterplan.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

// What the window looks like beyond its places, and what it says where its pictures speak: the
// labels' fonts, colours and alignment, the name box's, the words screen readers are told and
// the error box's closing period. The Qt view and the page build from it, the artwork generator
// draws its previews with it and the tests compare both views with it, so a colour changed here
// changes both editions. Header only and free of any toolkit, like the plan.
namespace fensterplan {

// fensterText: the colour a platform gives the text of a window (the Qt view takes its
// palette's); the RGB stands for it where there is none, as on the page.
struct Farbe {
    std::uint8_t rot;
    std::uint8_t gruen;
    std::uint8_t blau;
    bool fensterText = false;
};

inline constexpr Farbe weiss{0xff, 0xff, 0xff};
inline constexpr Farbe schwarz{0x00, 0x00, 0x00};
inline constexpr Farbe fensterText{0x00, 0x00, 0x00, true};
// The system's hot-track colour, which the name box takes as its background.
inline constexpr Farbe hotTrack{0x00, 0x66, 0xcc};

// The layout's two families, each followed by free look-alikes for a machine without it, Arial's
// metric twin first.
inline constexpr std::array<const char*, 4> festeFamilien = {"MS Sans Serif", "Liberation Sans",
                                                             "Arial", "DejaVu Sans"};
inline constexpr std::array<const char*, 3> titelFamilien = {"Arial", "Liberation Sans",
                                                             "DejaVu Sans"};

// On the scale both toolkits use: 400 regular, 700 bold.
enum class Gewicht { normal = 400, fett = 700 };

struct Schrift {
    std::span<const char* const> familien; // the designed one first
    int pixel;                             // the character height, as the layout gives it
    Gewicht gewicht = Gewicht::normal;
};

// A right-aligned label keeps the right edge of its designed place while it fits its text.
enum class Ausrichtung { links, rechts };

// How a label draws its text; its background is transparent.
struct Schriftbild {
    Schrift schrift;
    Farbe farbe;
    Ausrichtung ausrichtung = Ausrichtung::links;
};

// The window's own font, which every component without one of its own inherits.
inline constexpr Schrift fensterSchrift{festeFamilien, 11};

inline constexpr Schriftbild zaehlerBild{{festeFamilien, 11}, weiss, Ausrichtung::rechts};
inline constexpr Schriftbild ueberschriftBild{{titelFamilien, 16, Gewicht::fett}, fensterText};
inline constexpr Schriftbild namenBild{{festeFamilien, 13, Gewicht::fett}, fensterText};

struct Beschriftungsbild {
    const Bauteil& bauteil;
    Schriftbild bild;
};

// Every designed label, in the window's creation order. The credits' title alone is black
// whatever the platform's window text.
inline constexpr std::array<Beschriftungsbild, 9> beschriftungen = {{
    {lblReihen, zaehlerBild},
    {lblScore, zaehlerBild},
    {lblLevel, zaehlerBild},
    {Label1, {{titelFamilien, 16, Gewicht::fett}, schwarz}},
    {Label2, ueberschriftBild},
    {Label3, namenBild},
    {Label4, namenBild},
    {Label5, ueberschriftBild},
    {Label6, namenBild},
}};

/* throws when the component is no designed label */
inline const Schriftbild& schriftbildVon(const Bauteil& bauteil) {
    for (const Beschriftungsbild& beschriftung : beschriftungen) {
        if (&beschriftung.bauteil == &bauteil) {
            return beschriftung.bild;
        }
    }
    throw std::logic_error(std::string("no designed label ") + bauteil.name);
}

// The highscore list's names and scores and its line for an empty list.
inline constexpr Schriftbild listenBild{{titelFamilien, 16, Gewicht::fett}, fensterText};

// The name box: white text on the hot-track colour.
struct Feldbild {
    Schrift schrift;
    Farbe text;
    Farbe grund;
};
inline constexpr Feldbild namensfeldBild{{festeFamilien, 11}, weiss, hotTrack};

// What screen readers are told where the window speaks in pictures. The counters show bare
// numbers, whose words stand only in the game's picture; a screen reader hears the word first.
struct Vorgelesen {
    const Bauteil& bauteil;
    const char* wort;
};
inline constexpr std::array<Vorgelesen, 3> zaehlerWorte = {{
    {lblLevel, "Level"},
    {lblReihen, "Reihen"},
    {lblScore, "Punkte"},
}};
// The panels that bear their words in pictures, read out whenever they come into view; the help
// with its words (hilfetext.h).
inline constexpr std::array<Vorgelesen, 4> ansagen = {{
    {imgPause, "Pause"},
    {imgGameover, "Game Over"},
    {imgHighscore, "Highscore!"},
    {imgHilfe, "Hilfe"},
}};
// The name box's name, which stands beside it only in the picture.
inline constexpr const char* namensfeldName = "Name";

// The standard error box shows a handler's message with this added, as the designed platform's
// does.
inline constexpr const char* meldungsschluss = ".";

} // namespace fensterplan
