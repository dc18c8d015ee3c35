/*
 * Compresses an image to JPEG in memory and returns the bytes; a failing library call becomes an
 * exception.
 */
#include "jpegkodierer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <turbojpeg.h>

namespace {

constexpr int qualitaet = 95;

struct Freigabe {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, Freigabe>;

[[noreturn]] void fehler(void* handle, const char* schritt) {
    throw std::runtime_error(std::string(schritt) + ": " + tjGetErrorStr2(handle));
}

} // namespace

QByteArray kodiereJpeg(const QImage& bild) {
    // This drops alpha and fixes the byte order. Qt pads rows to 4 bytes, so bytesPerLine goes in
    // as the pitch: 25 pixels take 76 bytes, not 75.
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    Handle handle(tjInitCompress());
    if (!handle) {
        fehler(nullptr, "tjInitCompress");
    }
    // Null makes the library allocate the buffer, which is then ours to release with tjFree on
    // both ways out.
    unsigned char* puffer = nullptr;
    unsigned long laenge = 0;
    if (tjCompress2(handle.get(), rgb.constBits(), rgb.width(),
                    static_cast<int>(rgb.bytesPerLine()), rgb.height(), TJPF_RGB, &puffer, &laenge,
                    TJSAMP_444, qualitaet, TJFLAG_ACCURATEDCT) != 0) {
        tjFree(puffer);
        fehler(handle.get(), "tjCompress2");
    }
    QByteArray daten(reinterpret_cast<const char*>(puffer), static_cast<qsizetype>(laenge));
    tjFree(puffer);
    return daten;
}
