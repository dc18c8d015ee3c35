#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Walks every sequence of the player's, the desktop's and the clock's events on the real window,
// breadth first until a level adds no new state, and checks after every event what the player
// must be able to rely on. States are told apart by what the player sees and what runs, a
// finite set, so each is visited once and the walk ends: at its fixpoint it has checked every
// state its events can reach.
namespace erkundung {

// One event the walk can give: a click (with any button, or double), a press (left or right) or
// a release at a button's centre, a key pressed or held, a timer's tick, the window losing or
// getting back the activation, minimised or restored, or a game end or file fault that the walk
// prepares and then lets happen.
struct Ereignis {
    enum class Art {
        klick,
        doppelklick,
        rechtsklick,
        mittelklick,
        druck,
        rechtsDruck,
        loslassen,
        taste,
        halten,
        tick,
        creditsEnde,
        ende,
        speichernScheitert,
        tabelleUnlesbarAmEnde,
        fokusWeg,
        fokusZurueck,
        minimieren,
        wiederherstellen,
    };
    Art art;
    /* a place, a key, a timer or a kind of end */
    int wahl = 0;
    std::string name;
    // Given only in the deeper run, as it multiplies the states past what ctest can wait for.
    bool nurTief = false;
};

// The events the walk gives, in the order it tries them.
const std::vector<Ereignis>& alleEreignisse();

using Folge = std::vector<int>;

struct Verstoss {
    std::string regel;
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
    /* state key -> the shortest sequence that reaches it */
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
Ergebnis erkunde(int kappe, bool tief);

std::string beschreibe(const Folge& folge);

} // namespace erkundung
