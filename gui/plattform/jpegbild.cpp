#include "jpegbild.h"

#include <QFile>
#include <QSysInfo>
#include <memory>
#include <stdexcept>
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

} // namespace

QImage ausBytes(const QByteArray& daten) {
    const Dekoder dekoder(tjInitDecompress());
    if (!dekoder) {
        wirfDekoderFehler(nullptr);
    }
    const auto* quelle = reinterpret_cast<const unsigned char*>(daten.constData());
    const auto laenge = static_cast<unsigned long>(daten.size());

    int breite = 0;
    int hoehe = 0;
    int unterabtastung = 0;
    int farbraum = 0;
    if (tjDecompressHeader3(dekoder.get(), quelle, laenge, &breite, &hoehe, &unterabtastung,
                            &farbraum) != 0) {
        wirfDekoderFehler(dekoder.get());
    }

    QImage bild(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull()) {
        throw std::runtime_error("Out of memory");
    }
    // A warning (a truncated or slightly damaged file) still yields a complete picture, which
    // is shown as the decoder filled it in.
    if (tjDecompress2(dekoder.get(), quelle, laenge, bild.bits(), breite,
                      static_cast<int>(bild.bytesPerLine()), hoehe, pixelFormat, 0) != 0 &&
        tjGetErrorCode(dekoder.get()) != TJERR_WARNING) {
        wirfDekoderFehler(dekoder.get());
    }
    return bild;
}

QImage ausDatei(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot open file " + pfad.toStdString());
    }
    return ausBytes(datei.readAll());
}

} // namespace JpegBild
