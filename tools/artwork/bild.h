#pragma once

#include "zwilling.h"

#include <QImage>
#include <QString>

// One generated picture and where it is stored.
struct Bild {
    QString name; // file name without extension; the previews look pictures up by it
    QString pfad; // relative to the repository root
    QImage pixel;
};
