#pragma once

#include "aussehen.h"
#include "geometrie.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The plan's places, sizes, fonts and colours as Qt's.
namespace fensterplan {

constexpr QPoint zuQt(Punkt punkt) {
    return {punkt.x, punkt.y};
}

constexpr QSize zuQt(Groesse groesse) {
    return {groesse.breite, groesse.hoehe};
}

constexpr QRect zuQt(const Rechteck& rechteck) {
    return {rechteck.x, rechteck.y, rechteck.breite, rechteck.hoehe};
}

// The window's text colour comes as its stand-in: a view with a palette takes the palette's.
inline QColor zuQt(Farbe farbe) {
    return {farbe.rot, farbe.gruen, farbe.blau};
}

inline QFont zuQt(const Schrift& schrift) {
    QStringList familien;
    for (const char* familie : schrift.familien) {
        familien << QString::fromLatin1(familie);
    }
    QFont ergebnis;
    ergebnis.setFamilies(familien);
    ergebnis.setPixelSize(schrift.pixel);
    ergebnis.setWeight(static_cast<QFont::Weight>(schrift.gewicht));
    return ergebnis;
}

} // namespace fensterplan
