#include "jpegbild.h"

#include "begrenztlesen.h"

#include <QResource>
#include <QSysInfo>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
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

// Some of the decoder's messages begin with the library function that failed
// ("tjDecompressHeader3(): ..."), a name that means nothing to the player.
[[noreturn]] void wirfDekoderFehler(void* dekoder) {
    std::string_view meldung = tjGetErrorStr2(dekoder);
    constexpr std::string_view nachFunktion = "(): ";
    if (const auto ende = meldung.find(nachFunktion);
        ende != std::string_view::npos &&
        meldung.substr(0, ende).find(' ') == std::string_view::npos) {
        meldung.remove_prefix(ende + nachFunktion.size());
    }
    throw std::runtime_error(std::string(meldung));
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

// Compiled-in resources hold the program's own pictures; everything else is the player's.
std::optional<QByteArray> leseInhalt(const QString& pfad) {
    if (pfad.startsWith(u':')) {
        const QResource eintrag(pfad);
        if (!eintrag.isValid()) {
            return std::nullopt;
        }
        return eintrag.uncompressedData();
    }
    const std::string name = pfad.toStdString();
    const Gelesen gelesen = leseBegrenzt(name, static_cast<std::size_t>(hoechstgroesse));
    switch (gelesen.art) {
    case Gelesen::Art::inhalt:
        return QByteArray::fromStdString(gelesen.inhalt);
    case Gelesen::Art::fehlt:
    case Gelesen::Art::keineDatei:
        return std::nullopt;
    case Gelesen::Art::nichtLesbar:
        throw std::runtime_error(name + " cannot be read");
    case Gelesen::Art::zuGross:
        break;
    }
    throw Abgelehnt(name + " is larger than " + std::to_string(hoechstgroesse / 1024) + " KB");
}

} // namespace

QSize groesse(const QByteArray& daten) {
    const Dekoder dekoder = neuerDekoder();
    const Kopf kopf = leseKopf(dekoder.get(), daten);
    return {kopf.breite, kopf.hoehe};
}

QImage ausBytes(const QByteArray& daten, QSize erwartet) {
    const Dekoder dekoder = neuerDekoder();
    const Kopf kopf = leseKopf(dekoder.get(), daten);
    if (QSize(kopf.breite, kopf.hoehe) != erwartet) {
        throw Abgelehnt(QStringLiteral("the picture is %1 x %2 pixels, not %3 x %4")
                            .arg(kopf.breite)
                            .arg(kopf.hoehe)
                            .arg(erwartet.width())
                            .arg(erwartet.height())
                            .toStdString());
    }
    QImage bild(kopf.breite, kopf.hoehe, QImage::Format_RGB32);
    if (bild.isNull()) {
        throw std::runtime_error("Out of memory");
    }
    // A warning (a truncated or slightly damaged file) still yields a complete picture, which
    // is shown as the decoder filled it in. A progressive file of endless scans would keep the
    // decoder busy for minutes on the few pixels it has.
    if (tjDecompress2(dekoder.get(), kopf.quelle, kopf.laenge, bild.bits(), kopf.breite,
                      static_cast<int>(bild.bytesPerLine()), kopf.hoehe, pixelFormat,
                      TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(dekoder.get()) != TJERR_WARNING) {
        wirfDekoderFehler(dekoder.get());
    }
    return bild;
}

// The decoder's messages say nothing of the file and speak of its inner workings, so each is
// given as the detail of one plain reason; an empty file would only get "Invalid argument".
std::optional<QImage> ausDatei(const QString& pfad, QSize erwartet) {
    const std::optional<QByteArray> daten = leseInhalt(pfad);
    if (!daten) {
        return std::nullopt;
    }
    const std::string name = pfad.toStdString();
    if (daten->isEmpty()) {
        throw std::runtime_error(name + " is empty");
    }
    try {
        return ausBytes(*daten, erwartet);
    } catch (const Abgelehnt& fehler) {
        throw Abgelehnt(name + ": " + fehler.what());
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error(name + " is not a JPEG picture the game can show (" +
                                 fehler.what() + ")");
    }
}

} // namespace JpegBild
