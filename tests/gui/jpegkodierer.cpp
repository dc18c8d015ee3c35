/*
 * Compresses a QImage to JPEG bytes with the TurboJPEG API, at quality 95 and without chroma
 * subsampling.
 */
#include "jpegkodierer.h"

#include <stdexcept>
#include <turbojpeg.h>

QByteArray kodiereJpeg(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    tjhandle kodierer = tjInitCompress();
    unsigned char* daten = nullptr;
    unsigned long laenge = 0;
    // QImage pads its rows to four-byte boundaries, so the real row length is passed as pitch.
    const int ergebnis =
        tjCompress2(kodierer, rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                    rgb.height(), TJPF_RGB, &daten, &laenge, TJSAMP_444, 95, 0);
    tjDestroy(kodierer);
    if (ergebnis != 0) {
        throw std::runtime_error("JPEG encoding failed");
    }
    QByteArray jpeg(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge));
    tjFree(daten);
    return jpeg;
}
