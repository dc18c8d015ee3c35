// The game's window timing row removals: "falbrikfenster N" removes N rows, each with the full
// redraw of the well and a repaint of the window, and prints the wall and processor time of
// each.

#include "anwendung.h"
#include "bildmessung.h"
#include "spielfeld.h"
#include "tdiegui.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// The top row empty, the bottom row full and every other row with one gap: the removal takes
// one row, and the redraw after it draws 171 bricks.
void fuelleFeld(Spielfeld& feld) {
    for (int y = 0; y < Spielfeld::hoehe; ++y) {
        for (int x = 0; x < Spielfeld::breite; ++x) {
            const bool luecke = y == 0 || (y != Spielfeld::hoehe - 1 && x == (3 * y) % 10);
            feld.setzeZelle(x, y, luecke ? Spielfeld::leer : (x + y) % 7);
        }
    }
}

int reihenMessung(TdieGUI& fenster, int anzahl) {
    constexpr int aufwaermen = 10;
    fenster.show();
    // The game screen as the start button leaves it.
    fenster.modell().spielStarten();
    fenster.spiegle();
    Steuerung& steuerung = fenster.modell().steuerung();
    if (!warteAufSichtbar(fenster)) {
        std::fputs("the window was never exposed\n", stderr);
        return 1;
    }
    for (int i = -aufwaermen; i < anzahl; ++i) {
        // Every tenth row raises the level and restarts gravity; its ticks stay out of the timing.
        fenster.modell().Timer1().stoppe();
        fuelleFeld(steuerung.spielfeld());
        steuerung.feldNeuZeichnen();
        fenster.spiegle();
        fenster.repaint();
        QCoreApplication::processEvents();

        const int reihenVorher = steuerung.reihen();
        // What follows a lock: the full row goes, the well is redrawn, the next piece spawns.
        const Bildzeit zeit = messeBild(fenster, [&] {
            steuerung.neuerStein(3);
            fenster.spiegle();
        });
        if (steuerung.reihen() != reihenVorher + 1) {
            std::fputs("the controller removed no row\n", stderr);
            return 1;
        }
        if (i >= 0) {
            gibAus(zeit);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Anwendung anwendung(argc, argv);
    TdieGUI fenster;
    return reihenMessung(fenster, QCoreApplication::arguments().value(1).toInt());
}
