#pragma once

#include <QByteArray>
#include <QSize>

// The JPEG with its frame header edited to claim another size, the rest left as it was: what a
// decoder that trusts the header allocates for before it reads a pixel.
/* groesse: at most 65535 x 65535; jpeg: a baseline or progressive JPEG */
inline QByteArray mitKopfgroesse(QByteArray jpeg, QSize groesse) {
    for (const char art : {'\xc0', '\xc1', '\xc2'}) {
        const qsizetype rahmen = jpeg.indexOf(QByteArray("\xff") + art);
        if (rahmen < 0) {
            continue;
        }
        // marker, length and sample precision come before the height and the width
        const qsizetype hoehe = rahmen + 5;
        jpeg[hoehe] = static_cast<char>(groesse.height() >> 8);
        jpeg[hoehe + 1] = static_cast<char>(groesse.height() & 0xff);
        jpeg[hoehe + 2] = static_cast<char>(groesse.width() >> 8);
        jpeg[hoehe + 3] = static_cast<char>(groesse.width() & 0xff);
        return jpeg;
    }
    return {};
}
