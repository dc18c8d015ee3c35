#include "anwendung.h"
#include "tastencode.h"
#include "tdiegui.h"

#include <QKeyEvent>

namespace {

void umschalten(QWidget* komponente) {
    komponente->setVisible(komponente->isHidden());
}

} // namespace

// Dialog keys reach CMDialogKey before the key-down handler. Tab is the one key that the
// dialog handling consumes; the others go on to FormKeyDown. Keys typed into the name box never
// arrive here: the box keeps them and reports its dialog keys itself.
bool TdieGUI::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = Taste::ausQt(static_cast<QKeyEvent*>(ereignis)->key());
        if (Taste::istDialogTaste(taste)) {
            CMDialogKey(taste);
            if (taste == Taste::tab) {
                return true;
            }
        }
    }
    return QWidget::event(ereignis);
}

void TdieGUI::keyPressEvent(QKeyEvent* ereignis) {
    FormKeyDown(Taste::ausQt(ereignis->key()));
    const QString text = ereignis->text();
    if (text.size() == 1 && text.front().unicode() <= 0xff) {
        FormKeyPress(static_cast<char>(text.front().unicode()));
    }
}

void TdieGUI::CMDialogKey(int taste) {
    switch (taste) {
    case Taste::escape:
        // Escape must not resume a game that lies paused beneath the help.
        if (pnlHilfe->isHidden()) {
            dieSteuerung->pauseUmschalten();
        }
        break;
    case Taste::links:
        dieSteuerung->links();
        break;
    case Taste::hoch:
        dieSteuerung->drehen();
        break;
    case Taste::rechts:
        dieSteuerung->rechts();
        break;
    case Taste::runter:
        // A step can end the game, which reads the highscore file, and that may fail.
        Anwendung::bewacht([this] { dieSteuerung->schritt(); });
        break;
    default:
        break;
    }
}

// The modifiers are not looked at: Shift+F1 and Ctrl+F1 act like F1.
void TdieGUI::FormKeyDown(int taste) {
    if (taste == Taste::f1) {
        hilfeUmschalten();
    }
}

void TdieGUI::FormKeyPress(char taste) {
    if (taste == 'h' || taste == 'H') {
        hilfeUmschalten();
    }
}

// Each of the three panels is inverted on its own; the toggle never asks whether help is open.
void TdieGUI::hilfeUmschalten() {
    const Spielzustand zustand = dieSteuerung->zustand();
    if (!hilfePausiert && zustand == Spielzustand::laeuft) {
        dieSteuerung->pauseUmschalten();
        hilfePausiert = true;
    } else if (hilfePausiert && zustand == Spielzustand::pausiert) {
        dieSteuerung->pauseUmschalten();
        hilfePausiert = false;
    }
    umschalten(pnlHilfe);
    umschalten(pnlZurueck);
    if (dieSteuerung->zustand() != Spielzustand::keinSpiel) {
        umschalten(pnlHilfeButton);
    }
}
