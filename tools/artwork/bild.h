#pragma once

#include <QImage>
#include <QString>

// One generated picture and where it is stored.
struct Bild {
    QString name; // file name without extension; the previews look pictures up by it
    QString pfad; // relative to the repository root
    QImage pixel;
};

// Where the twin of a file drawn at 'dichte' is stored: "X.jpg" at 2 is "X@2x.jpg", the name
// under which Qt and the game look for it.
/* dichte 1 or 2 */
inline QString mitDichte(const QString& pfad, int dichte) {
    if (dichte == 1) {
        return pfad;
    }
    const qsizetype punkt = pfad.lastIndexOf('.');
    return pfad.left(punkt) + QStringLiteral("@%1x").arg(dichte) + pfad.mid(punkt);
}
