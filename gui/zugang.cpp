#include "bildzugang.h"
#include "tdiegui.h"

#include <QAccessibleWidget>

namespace {

// The words of the help picture, which a screen reader cannot read off it.
const QString hilfeText = QStringLiteral(
    "Pfeil nach oben: Stein drehen. Pfeil nach links und nach rechts: Stein bewegen. "
    "Pfeil nach unten: Stein schneller fallen lassen. Escape: Spiel anhalten und fortsetzen. "
    "H oder F1: Hilfe öffnen und schließen. Stein abgelegt: 1 Punkt. Volle Reihe: 10 Punkte. "
    "Alle 10 Reihen: nächstes Level, schneller.");

void melde(Bild* bild, const QString& name, const QString& beschreibung = {}) {
    Bildzugang::setzeRolle(bild, QAccessible::Notification);
    bild->setAccessibleName(name);
    bild->setAccessibleDescription(beschreibung);
}

} // namespace

// Qt has no role for a window made straight from QWidget; a frame is what screen readers present
// by its title when it is shown or activated.
QAccessibleInterface* TdieGUI::fensterzugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String(staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<TdieGUI*>(objekt), QAccessible::Window);
}

// The counters show bare numbers beside their words in the game's picture. The panels that bear
// their words in pictures are read out whenever they come into view.
void TdieGUI::richteZugangEin() {
    lblLevel->setzeNamensvorsatz(QStringLiteral("Level"));
    lblReihen->setzeNamensvorsatz(QStringLiteral("Reihen"));
    lblScore->setzeNamensvorsatz(QStringLiteral("Punkte"));
    melde(imgPause, QStringLiteral("Pause"));
    melde(imgGameover, QStringLiteral("Game Over"));
    melde(imgHighscore, QStringLiteral("Highscore!"));
    melde(imgHilfe, QStringLiteral("Hilfe"), hilfeText);
}
