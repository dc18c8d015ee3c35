// The game's window timing row removals: "falbrikfenster N" removes N rows, each with the full
// redraw of the well and a repaint of the window, and prints the wall and processor time of
// each.

#include "anwendung.h"
#include "spielfeld.h"
#include "tdiegui.h"

#include <QElapsedTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <time.h>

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

// This thread's processor time: what a busy machine takes from the wall clock stays out of it.
long long rechenzeitNs() {
    timespec zeit{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
    return static_cast<long long>(zeit.tv_sec) * 1000000000LL + zeit.tv_nsec;
}

bool warteAufSichtbar(QWidget& fenster) {
    QElapsedTimer uhr;
    uhr.start();
    while (!fenster.windowHandle()->isExposed() && uhr.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return fenster.windowHandle()->isExposed();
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
        const auto beginn = std::chrono::steady_clock::now();
        const long long rechenBeginn = rechenzeitNs();
        // What follows a lock: the full row goes, the well is redrawn, the next piece spawns.
        steuerung.neuerStein(3);
        fenster.spiegle();
        fenster.repaint();
        QCoreApplication::processEvents();
        const auto dauer = std::chrono::steady_clock::now() - beginn;
        const long long rechendauer = rechenzeitNs() - rechenBeginn;

        if (steuerung.reihen() != reihenVorher + 1) {
            std::fputs("the controller removed no row\n", stderr);
            return 1;
        }
        if (i >= 0) {
            std::printf("reihe %lld\nreihenrechenzeit %lld\n",
                        static_cast<long long>(std::chrono::nanoseconds(dauer).count()),
                        rechendauer);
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
