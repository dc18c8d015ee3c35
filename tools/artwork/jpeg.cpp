/*
 * Converts between QImage and JPEG bytes through the TurboJPEG C interface. Both directions work
 * on packed RGB with three bytes per pixel, and each call creates its own codec handle, so no
 * state is shared between calls. A failing library call ends in fehler, which throws, and Handle
 * frees the codec on that path too.
 */
#include "jpeg.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <turbojpeg.h>

namespace jpeg {
namespace {

constexpr int qualitaet = 95;

struct Freigabe {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, Freigabe>;

// The message is copied into the exception while the handle still exists; unwinding destroys it
// afterwards. A null handle stands for a codec that could not be created.
[[noreturn]] void fehler(void* handle, const char* schritt) {
    throw std::runtime_error(std::string(schritt) + ": " + tjGetErrorStr2(handle));
}

} // namespace

QByteArray kodieren(const QImage& bild) {
    // Matches TJPF_RGB below; an alpha channel is dropped here.
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    Handle handle(tjInitCompress());
    if (!handle) {
        fehler(nullptr, "tjInitCompress");
    }
    // Null with length 0 makes the library allocate the output, which then has to go back through
    // tjFree, on failure as well.
    unsigned char* puffer = nullptr;
    unsigned long laenge = 0;
    // The row length is passed explicitly because QImage pads rows to four bytes: 361 pixels need
    // 1083 bytes but occupy 1084.
    if (tjCompress2(handle.get(), rgb.constBits(), rgb.width(),
                    static_cast<int>(rgb.bytesPerLine()), rgb.height(), TJPF_RGB, &puffer, &laenge,
                    TJSAMP_444, qualitaet, TJFLAG_ACCURATEDCT) != 0) {
        tjFree(puffer);
        fehler(handle.get(), "tjCompress2");
    }
    // Copies the bytes, so the library's buffer can be freed right after.
    QByteArray daten(reinterpret_cast<const char*>(puffer), static_cast<qsizetype>(laenge));
    tjFree(puffer);
    return daten;
}

QImage dekodieren(const QByteArray& daten) {
    Handle handle(tjInitDecompress());
    if (!handle) {
        fehler(nullptr, "tjInitDecompress");
    }
    auto* quelle = reinterpret_cast<const unsigned char*>(daten.constData());
    const auto laenge = static_cast<unsigned long>(daten.size());
    int breite = 0;
    int hoehe = 0;
    int unterabtastung = 0;
    int farbraum = 0;
    // The header is read first because the image must have its final size before the pixels are
    // decoded straight into it.
    if (tjDecompressHeader3(handle.get(), quelle, laenge, &breite, &hoehe, &unterabtastung,
                            &farbraum) != 0) {
        fehler(handle.get(), "tjDecompressHeader3");
    }
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    if (tjDecompress2(handle.get(), quelle, laenge, bild.bits(), breite,
                      static_cast<int>(bild.bytesPerLine()), hoehe, TJPF_RGB,
                      TJFLAG_ACCURATEDCT) != 0) {
        fehler(handle.get(), "tjDecompress2");
    }
    return bild;
}

} // namespace jpeg
