#pragma once

#include "dateilage.h"
#include "ereignis.h"

#include <map>
#include <string>
#include <vector>

// Walks every sequence of the player's, the desktop's and the clock's events on the real window,
// breadth first until a level adds no new state, and checks after every event what the player
// must be able to rely on. States are told apart by what the player sees and what runs, a
// finite set, so each is visited once and the walk ends: at its fixpoint it has checked every
// state its events can reach. What the window holds beyond that (the name typed, its undo, the
// clipboard) is as the state's shortest sequence leaves it wherever the walk tries the state's
// events, so every sequence it reports or replays does what it saw. Each walk plays on one
// Dateilage.
namespace erkundung {

// The events the walk gives, in the order it tries them: every event of the window tests'
// vocabulary at every place, key and timer it has, and the game ends and file faults the walk
// prepares and then lets happen.
const std::vector<Ereignis>& alleEreignisse();

using Folge = std::vector<int>;

enum class Regel {
    bildschirme,
    laufendesSpielSichtbar,
    eintragAllein,
    angebotGespeichert,
    heimweg,
    meldungen,
    desktop,
    knopfWirkt,
    keineMeldungImSpiel,
    zurueckSetztFort,
    angebotNachEndstand,
    wiederholung,
};

/* the rule as the report states it */
std::string beschreibe(Regel regel);

struct Verstoss {
    Regel regel;
    std::string was;
    /* indices into alleEreignisse(), shortest first */
    Folge folge;
    // What the game's rules state plainly and costs the player nothing: reported, not failed.
    bool gewollt = false;
};

struct Ergebnis {
    // The levels walked, and whether the last one found no new state.
    int tiefe = 0;
    bool fixpunkt = false;
    /* state -> the shortest sequence that reaches it */
    std::map<std::string, Folge> zustaende;
    /* distinct (state, event) pairs tried */
    long uebergaenge = 0;
    std::vector<Verstoss> verstoesse;
    // The window runs the walk needed, and the events it gave in all.
    long laeufe = 0;
    long ereignisse = 0;
};

// Breadth first until no new state appears, until kappe levels are walked (0: no cap) or after
// the level that first breaks a rule; the events of the states beyond are not tried, but every
// state found has its way home checked. tief adds the events of the deeper run.
Ergebnis erkunde(Dateilage lage, int kappe, bool tief);

std::string beschreibe(const Folge& folge);

} // namespace erkundung
