#pragma once

#include "fensterplan.h"
#include "qtplan.h"
#include "zwilling.h"

#include <QImage>
#include <QString>

namespace artwork {

// One generated picture and where it is stored.
struct Bild {
    QString name; // file name without extension; the previews look pictures up by it
    QString pfad; // relative to the repository root
    QImage pixel;
};

// A picture stored with the layout and compiled into the program, named as its component.
Bild layoutBild(const fensterplan::Bauteil& bauteil, QImage pixel);

// A picture the game reads from its folder at run time; 'pfad' is relative to that folder.
Bild laufzeitBild(const QString& pfad, QImage pixel);

} // namespace artwork
