#pragma once

#include "spielende.h"
#include "spielrunde.h"

#include <string>
#include <variant>

// The one vocabulary of the events that the window tests and the walk give the real window
// through a Spielrunde: the player's mouse and keys, the desktop's activation and minimising,
// and the clock's ticks, each a typed value.

// Where the mouse goes: the centre of a button, of the game-over banner or of the name box.
enum class Ort {
    spielstarten,
    highscores,
    credits,
    beenden,
    zurueck,
    weiter,
    pauseBeenden,
    hilfe,
    speichern,
    banner,
    namensfeld,
};

inline constexpr Ort alleOrte[] = {
    Ort::spielstarten, Ort::highscores, Ort::credits,   Ort::beenden, Ort::zurueck,   Ort::weiter,
    Ort::pauseBeenden, Ort::hilfe,      Ort::speichern, Ort::banner,  Ort::namensfeld};

QWidget* komponente(const TdieGUI& fenster, Ort ort);
/* the button's name in knoepfe.h, "Banner" or "name box" */
std::string beschreibe(Ort ort);
bool istKnopf(Ort ort);

enum class Tastenwahl { links, rechts, hoch, runter, escape, f1, h, grossH, enter, a };

inline constexpr Tastenwahl alleTasten[] = {
    Tastenwahl::links,  Tastenwahl::rechts, Tastenwahl::hoch, Tastenwahl::runter,
    Tastenwahl::escape, Tastenwahl::f1,     Tastenwahl::h,    Tastenwahl::grossH,
    Tastenwahl::enter,  Tastenwahl::a};

std::string beschreibe(Tastenwahl taste);

enum class Uhr { timer1, credits, gameover };

inline constexpr Uhr alleUhren[] = {Uhr::timer1, Uhr::credits, Uhr::gameover};

QTimer* timer(const TdieGUI& fenster, Uhr uhr);
std::string beschreibe(Uhr uhr);

struct Ereignis {
    enum class Art {
        klick,
        doppelklick,
        rechtsklick,
        mittelklick,
        // A press with the left or the right button, held until a release.
        druck,
        rechtsDruck,
        // The pointer moved to the place, and the held button let go there.
        loslassen,
        taste,
        // Held down: the key repeats twice before its release.
        halten,
        tick,
        // The credits' timer ticked until it stops.
        creditsEnde,
        // The Down key until the game has ended, as a player who lets the pieces stack up.
        spielZuEnde,
        fokusWeg,
        fokusZurueck,
        minimieren,
        // Minimised while a button is held or another window is active.
        minimierenNebenbei,
        wiederherstellen,
        // Prepared by the walk, which then lets them happen: a game end by the locks of one
        // step, a save with the system folder gone, a game end over an unreadable table, the
        // name box's time for a triple click running out.
        ende,
        speichernScheitert,
        tabelleUnlesbarAmEnde,
        dreifachklickVorbei,
    };
    Art art;
    std::variant<std::monostate, Ort, Tastenwahl, Uhr, Ende> wahl;

    Ort ort() const { return std::get<Ort>(wahl); }
    Tastenwahl taste() const { return std::get<Tastenwahl>(wahl); }
    Uhr uhr() const { return std::get<Uhr>(wahl); }
    Ende ende() const { return std::get<Ende>(wahl); }
    bool operator==(const Ereignis&) const = default;
};

std::string beschreibe(const Ereignis& ereignis);

// Gives the event to the window; the ones the walk prepares are its own to give.
void gib(Spielrunde& runde, const Ereignis& ereignis);
// Where the mouse goes for the event, in the window.
QPoint ortImFenster(const Spielrunde& runde, Ort ort);
