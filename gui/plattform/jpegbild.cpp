#include "jpegbild.h"

#include <QFile>
#include <QSysInfo>
#include <memory>
#include <stdexcept>
#include <string>
#include <turbojpeg.h>

namespace JpegBild {

namespace {

// QImage::Format_RGB32 is one 32-bit word 0xffRRGGBB per pixel, whose byte order follows the
// machine's.
constexpr int pixelFormat = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRA : TJPF_ARGB;

struct DekoderFreigabe {
    void operator()(void* dekoder) const { tjDestroy(dekoder); }
};
using Dekoder = std::unique_ptr<void, DekoderFreigabe>;

[[noreturn]] void wirfDekoderFehler(void* dekoder) {
    throw std::runtime_error(tjGetErrorStr2(dekoder));
}

// The compressed data as the decoder takes it, and the picture size its header gives.
struct Kopf {
    const unsigned char* quelle;
    unsigned long laenge;
    int breite = 0;
    int hoehe = 0;
};

Kopf leseKopf(void* dekoder, const QByteArray& daten) {
    Kopf kopf{reinterpret_cast<const unsigned char*>(daten.constData()),
              static_cast<unsigned long>(daten.size())};
    int unterabtastung = 0;
    int farbraum = 0;
    if (tjDecompressHeader3(dekoder, kopf.quelle, kopf.laenge, &kopf.breite, &kopf.hoehe,
                            &unterabtastung, &farbraum) != 0) {
        wirfDekoderFehler(dekoder);
    }
    return kopf;
}

Dekoder neuerDekoder() {
    Dekoder dekoder(tjInitDecompress());
    if (!dekoder) {
        wirfDekoderFehler(nullptr);
    }
    return dekoder;
}

} // namespace

QImage ausBytes(const QByteArray& daten) {
    const Dekoder dekoder = neuerDekoder();
    const Kopf kopf = leseKopf(dekoder.get(), daten);

    QImage bild(kopf.breite, kopf.hoehe, QImage::Format_RGB32);
    if (bild.isNull()) {
        throw std::runtime_error("Out of memory");
    }
    // A warning (a truncated or slightly damaged file) still yields a complete picture, which
    // is shown as the decoder filled it in.
    if (tjDecompress2(dekoder.get(), kopf.quelle, kopf.laenge, bild.bits(), kopf.breite,
                      static_cast<int>(bild.bytesPerLine()), kopf.hoehe, pixelFormat, 0) != 0 &&
        tjGetErrorCode(dekoder.get()) != TJERR_WARNING) {
        wirfDekoderFehler(dekoder.get());
    }
    return bild;
}

QSize groesse(const QByteArray& daten) {
    const Dekoder dekoder = neuerDekoder();
    const Kopf kopf = leseKopf(dekoder.get(), daten);
    return {kopf.breite, kopf.hoehe};
}

// The decoder's messages say nothing of the file, and an empty file would only get "Invalid
// argument" from it.
QImage ausDatei(const QString& pfad) {
    const std::string name = pfad.toStdString();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot open file " + name);
    }
    const QByteArray daten = datei.readAll();
    if (daten.isEmpty()) {
        throw std::runtime_error(name + " is empty");
    }
    try {
        return ausBytes(daten);
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error(name + ": " + fehler.what());
    }
}

} // namespace JpegBild
