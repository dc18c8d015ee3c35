/*
 * Qt takes the first installed family in the list, so the requested one wins where present.
 */
#include "schrift.h"

#include <QStringList>

QFont schrift(const QString& familie, int pixelHoehe, bool fett) {
    QFont ergebnis;
    ergebnis.setFamilies(
        {familie, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    ergebnis.setPixelSize(pixelHoehe);
    ergebnis.setBold(fett);
    return ergebnis;
}
