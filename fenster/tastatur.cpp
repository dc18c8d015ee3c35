#include "fenstermodell.h"
#include "taste.h"

namespace plan = fensterplan;

void Fenstermodell::CMDialogKey(int taste) {
    switch (taste) {
    case Taste::escape:
        // Escape must not resume a game that lies paused beneath the help.
        if (!sichtbar(plan::pnlHilfe)) {
            steuerung_->pauseUmschalten();
        }
        break;
    case Taste::links:
        steuerung_->links();
        break;
    case Taste::hoch:
        steuerung_->drehen();
        break;
    case Taste::rechts:
        steuerung_->rechts();
        break;
    case Taste::runter:
        // A step can end the game, which reads the highscore file, and that may fail.
        steuerung_->schritt();
        break;
    default:
        break;
    }
}

// The modifiers are not looked at: Shift+F1 and Ctrl+F1 act like F1.
void Fenstermodell::FormKeyDown(int taste) {
    if (taste == Taste::f1) {
        hilfeUmschalten();
    }
}

void Fenstermodell::FormKeyPress(char taste) {
    if (taste == 'h' || taste == 'H') {
        hilfeUmschalten();
    }
}

// Each of the three panels is inverted on its own; the toggle never asks whether help is open.
void Fenstermodell::hilfeUmschalten() {
    const Spielzustand zustand = steuerung_->zustand();
    if (!hilfePausiert_ && zustand == Spielzustand::laeuft) {
        steuerung_->pauseUmschalten();
        hilfePausiert_ = true;
    } else if (hilfePausiert_ && zustand == Spielzustand::pausiert) {
        steuerung_->pauseUmschalten();
        hilfePausiert_ = false;
    }
    umschalten(plan::pnlHilfe);
    umschalten(plan::pnlZurueck);
    if (steuerung_->zustand() != Spielzustand::keinSpiel) {
        umschalten(plan::pnlHilfeButton);
    }
}
