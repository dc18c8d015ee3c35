#include "anwendung.h"
#include "arbeitsordner.h"
#include "tdiegui.h"

#include <exception>

namespace {

// Where an installed copy keeps its pictures, found from the executable so that a staged or
// moved installation finds its own.
QString installierteBilder() {
    return Anwendung::applicationDirPath() +
           QStringLiteral("/" FALBRIK_DATEN_RELATIV "/system/gfx");
}

} // namespace

// Whatever escapes the window's construction or the event loop is shown in the standard error
// box; the program ends with 0 on every path.
int main(int argc, char** argv) {
    Anwendung anwendung(argc, argv);
    Anwendung::setDesktopFileName(QStringLiteral(FALBRIK_DESKTOP_ID));
    if (const auto fehler = betreteArbeitsordner(installierteBilder())) {
        anwendung.zeigeMeldung({Anwendung::titel, *fehler, QMessageBox::Critical});
        return 0;
    }
    try {
        TdieGUI fenster(std::make_unique<UhrZufall>(), TdieGUI::Aufbau::nachErstemBild);
        fenster.show();
        anwendung.ausfuehren();
    } catch (const std::exception& fehler) {
        anwendung.zeigeFehler(QString::fromStdString(fehler.what()));
    } catch (...) {
        anwendung.zeigeFehler(QString());
    }
    return 0;
}
