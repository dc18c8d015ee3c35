#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <stdexcept>

// JPEG pictures are decoded by libjpeg-turbo, not by Qt's image plugins, so that a file which
// is no JPEG fails with the decoder's own message for the error box. The decoder allocates what
// a header claims before it reads a pixel, so every picture is decoded only at the size the
// window has a place for; a forged header costs nothing but its refusal.
namespace JpegBild {

// Eight times the largest picture the game has, the help screen's twin of 120 KB. The pixels
// are bounded by the expected sizes: the largest, the window's background twin, takes 3 MB.
inline constexpr qsizetype hoechstgroesse = 1024 * 1024;

// A picture file the window has no place for: larger than hoechstgroesse, or of another size
// than its place. Its callers treat it as they treat a missing or broken file.
class Abgelehnt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads only the header.
/* throws std::runtime_error carrying the decoder's message, without the names of its functions */
QSize groesse(const QByteArray& daten);

// The header is checked before any pixel memory is taken.
/* throws Abgelehnt when the header's size is not erwartet, std::runtime_error carrying the
   decoder's message when the data is no JPEG */
QImage ausBytes(const QByteArray& daten, QSize erwartet);

// The one way the game reads a picture file: a resource compiled into the program (":/...") or
// a file in the working directory, which the player can change.
/* nothing when no regular file is there (missing, a folder, a FIFO, a device, a link to none of
   them); throws Abgelehnt naming the file when it is larger than hoechstgroesse or its header
   is not of size erwartet, std::runtime_error naming the file when it cannot be read, is empty
   or cannot be decoded; every message is in the player's words */
std::optional<QImage> ausDatei(const QString& pfad, QSize erwartet);

} // namespace JpegBild
