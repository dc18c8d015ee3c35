#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a picture as JPEG with libjpeg-turbo, the library the game decodes with: for the
// artwork generator and for tests that need real JPEG bytes. 4:4:4 at high quality keeps thin
// lettering free of colour fringes.
/* throws std::runtime_error carrying the encoder's message */
QByteArray kodiereJpeg(const QImage& bild);
