#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Walks every sequence of the player's and the clock's events on the real window, breadth first
// up to a depth, and checks after every event what the player must be able to rely on. States
// are told apart by what the player sees and what runs, so each is visited once.
namespace erkundung {

// One event the walk can give: a click, a press or a release at a button's centre, a key, a
// timer's tick, or a game end or file fault that the walk prepares and then lets happen.
struct Ereignis {
    enum class Art {
        klick,
        druck,
        loslassen,
        taste,
        tick,
        creditsEnde,
        ende,
        speichernScheitert,
        tabelleUnlesbarAmEnde,
    };
    Art art;
    /* klick, druck, loslassen: a place; taste: a key; tick: a timer; ende: a kind of end */
    int wahl = 0;
    std::string name;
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
    int tiefe = 0;
    /* state key -> the shortest sequence that reaches it */
    std::map<std::string, Folge> zustaende;
    std::vector<Verstoss> verstoesse;
    // The window runs the walk needed, and the events it gave in all.
    long laeufe = 0;
    long ereignisse = 0;
};

// Every state reachable with at most tiefe events; the events of the states at tiefe are
// tried as well, so every state found has its way home checked.
Ergebnis erkunde(int tiefe);

std::string beschreibe(const Folge& folge);

} // namespace erkundung
