#include "anwendung.h"
#include "schriftvorlauf.h"
#include "tdiegui.h"

#include <exception>

// Whatever escapes the window's construction or the event loop is shown in the standard error
// box; the program ends with 0 on every path.
int main(int argc, char** argv) {
    Schriftvorlauf schriften;
    Anwendung anwendung(argc, argv);
    schriften.abwarten();
    try {
        TdieGUI fenster;
        fenster.show();
        anwendung.ausfuehren();
    } catch (const std::exception& fehler) {
        anwendung.zeigeFehler(QString::fromStdString(fehler.what()));
    } catch (...) {
        anwendung.zeigeFehler(QString());
    }
    return 0;
}
