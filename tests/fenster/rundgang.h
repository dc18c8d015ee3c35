#pragma once

#include <string>
#include <vector>

// Walks every sequence of the player's and the clocks' events on the window model, breadth first
// until a level adds no new state, and checks after every event what the player must be able to
// rely on; the rules keep the numbers and words of the walk over the real window
// (tests/gui/erkundung.h), where they apply without widgets. Each event is given as the Qt view
// gives it: a click as a press on what lies on top and a release at the same point, a key to the
// dialog-key, key-down and character handlers, or to the name box while it has the focus. An
// exception out of a handler stands for the message box the view would open; the walk goes on
// from where the model left it. Every (state, event) pair is tried on a fresh model brought
// along the state's shortest sequence, so a sequence reported does what the walk saw.
namespace rundgang {

// The table a walk plays on.
enum class Dateilage {
    wieGeliefert,
    // The table's lines in another order than the game writes, the lowest score first.
    ungeordneteTabelle,
    // The table cannot be written from the moment an entry is offered: the save fails, and so
    // does every write after it.
    unbeschreibbareTabelle,
};

inline constexpr Dateilage alleDateilagen[] = {
    Dateilage::wieGeliefert, Dateilage::ungeordneteTabelle, Dateilage::unbeschreibbareTabelle};

/* as the closing line prints it */
std::string beschreibe(Dateilage lage);
/* an identifier, for the test's name */
std::string kennung(Dateilage lage);

enum class Regel {
    bildschirme,
    laufendesSpielSichtbar,
    eintragAllein,
    angebotGespeichert,
    heimweg,
    meldungen,
    knopfWirkt,
    zurueckSetztFort,
    angebotNachEndstand,
    wiederholung,
};

/* the rule as the report states it */
std::string beschreibe(Regel regel);

/* indices into the walk's events */
using Folge = std::vector<int>;
std::string beschreibe(const Folge& folge);

struct Verstoss {
    Regel regel;
    std::string was;
    /* the shortest sequence found that breaks it */
    Folge folge;
    // What the game's rules state plainly and costs the player nothing: reported, not failed.
    bool gewollt = false;
};

struct Ergebnis {
    int tiefe = 0;
    bool fixpunkt = false;
    long zustaende = 0;
    /* (state, event) pairs tried where the event applies */
    long uebergaenge = 0;
    std::vector<Verstoss> verstoesse;
};

// Breadth first to the fixpoint, or to the end of the level that first breaks a rule. Runs in a
// scratch working directory of its own.
Ergebnis gehe(Dateilage lage);

} // namespace rundgang
