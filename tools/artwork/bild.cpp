/*
 * Builds a Bild with its name and path: layout pictures derive both from the component, run-time
 * pictures take the name from the path.
 */
#include "bild.h"

#include <QFileInfo>
#include <utility>

namespace artwork {

Bild layoutBild(const fensterplan::Bauteil& bauteil, QImage pixel) {
    const QString name = QString::fromLatin1(bauteil.name);
    return {name, QStringLiteral("gui/bilder/%1.jpg").arg(name), std::move(pixel)};
}

Bild laufzeitBild(const QString& pfad, QImage pixel) {
    return {QFileInfo(pfad).completeBaseName(), pfad, std::move(pixel)};
}

} // namespace artwork
