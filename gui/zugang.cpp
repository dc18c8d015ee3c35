#include "aussehen.h"
#include "bildzugang.h"
#include "hilfetext.h"
#include "tdiegui.h"

#include <QAccessibleWidget>
#include <stdexcept>
#include <string>

namespace {

QString satz(const char* was, const char* wirkung) {
    return QStringLiteral("%1: %2.").arg(QString::fromUtf8(was), QString::fromUtf8(wirkung));
}

// The words of the help picture, which a screen reader cannot read off it.
QString hilfeText() {
    QStringList saetze;
    for (const auto& zeile : fensterplan::tastenzeilen) {
        saetze << satz(zeile.gesprochen, zeile.wirkung);
    }
    for (const auto& zeile : fensterplan::punktezeilen) {
        saetze << satz(zeile.wofuer, zeile.wieviel);
    }
    return saetze.join(u' ');
}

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

// The picture buttons are push buttons named by the word on their face, or by what its sign
// means. The counters show bare numbers beside their words in the game's picture. The panels
// that bear their words in pictures are read out whenever they come into view. The words are
// the plan's.
void TdieGUI::richteZugangEin() {
    for (const fensterplan::Bildknopf& knopf : fensterplan::bildknoepfe) {
        Bild* bild = bildVon(knopf.bild);
        Bildzugang::setzeRolle(bild, QAccessible::PushButton);
        bild->setAccessibleName(QString::fromUtf8(knopf.name));
    }
    for (const auto& [bauteil, wort] : fensterplan::zaehlerWorte) {
        auto* zaehler = findChild<Beschriftung*>(QLatin1String(bauteil.name));
        if (!zaehler) {
            throw std::logic_error(std::string("no label named ") + bauteil.name);
        }
        zaehler->setzeNamensvorsatz(QString::fromUtf8(wort));
    }
    for (const auto& [bauteil, wort] : fensterplan::ansagen) {
        melde(bildVon(bauteil), QString::fromUtf8(wort),
              &bauteil == &fensterplan::imgHilfe ? hilfeText() : QString());
    }
}
