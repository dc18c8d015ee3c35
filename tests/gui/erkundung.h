#pragma once

#include "dateilage.h"
#include "ereignis.h"
#include "regeln.h"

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

using regeln::Folge;

// Breadth first until no new state appears, until kappe levels are walked (0: no cap) or after
// the level that first breaks a rule; the events of the states beyond are not tried, but every
// state found has its way home checked. tief adds the events of the deeper run.
regeln::Ergebnis erkunde(Dateilage lage, int kappe, bool tief);

std::string beschreibe(const Folge& folge);

} // namespace erkundung
