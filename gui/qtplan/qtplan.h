#pragma once

#include "geometrie.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The plan's places and sizes as Qt's.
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

} // namespace fensterplan
