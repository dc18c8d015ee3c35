#pragma once

#include "dateilage.h"
#include "regeln.h"

// Walks every sequence of the player's and the clocks' events on the window model, breadth first
// until a level adds no new state, and checks after every event the rules of tests/gemeinsam/
// regeln.h, which the walk over the real window (tests/gui/erkundung.h) checks too. Each event is
// given as the Qt view gives it: a click as a press on what lies on top and a release at the
// same point, a key to the dialog-key, key-down and character handlers, or to the name box while
// it has the focus. An exception out of a handler stands for the message box the view would
// open; the walk goes on from where the model left it. Every (state, event) pair is tried on a
// fresh model brought along the state's shortest sequence, so a sequence reported does what the
// walk saw. The model has no pictures: it walks the table's states, tabellenlagen.
namespace modellrundgang {

// Breadth first to the fixpoint, or to the end of the level that first breaks a rule. Runs in a
// scratch working directory of its own.
regeln::Ergebnis gehe(Dateilage lage);

/* the walk's events, described */
std::string beschreibe(const regeln::Folge& folge);

} // namespace modellrundgang
