#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// JPEG pictures are decoded by libjpeg-turbo, not by Qt's image plugins, so that a file which
// is no JPEG fails with the decoder's own message for the error box.
namespace JpegBild {

/* throws std::runtime_error carrying the decoder's message */
QImage ausBytes(const QByteArray& daten);

// Reads only the header, which costs next to nothing beside decoding the pixels.
/* throws std::runtime_error carrying the decoder's message */
QSize groesse(const QByteArray& daten);

/* throws std::runtime_error naming the file when it cannot be read or decoded, or is empty */
QImage ausDatei(const QString& pfad);

} // namespace JpegBild
