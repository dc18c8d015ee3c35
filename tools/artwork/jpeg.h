#pragma once

#include <QByteArray>
#include <QImage>

// JPEG through libjpeg-turbo, the same library the game decodes with.
namespace jpeg {

// 4:4:4 at high quality keeps thin lettering free of colour fringes.
QByteArray kodieren(const QImage& bild);
QImage dekodieren(const QByteArray& daten);

} // namespace jpeg
