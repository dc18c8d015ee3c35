#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a picture as a JPEG with libjpeg-turbo, for tests that need real JPEG bytes.
QByteArray kodiereJpeg(const QImage& bild);
