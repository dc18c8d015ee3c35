#include "jpegfaelschung.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>
#include <turbojpeg.h>
#include <utility>
#include <vector>

namespace {

// Where the frame header starts (its marker), or -1. Marker, length and precision come before
// the height, the width, the number of components and, per component, its id, sampling and
// table.
qsizetype rahmen(const QByteArray& jpeg) {
    for (const char art : {'\xc0', '\xc1', '\xc2'}) {
        const qsizetype ort = jpeg.indexOf(QByteArray("\xff") + art);
        if (ort >= 0) {
            return ort;
        }
    }
    return -1;
}

constexpr qsizetype praezisionBei = 4;
constexpr qsizetype hoeheBei = 5;
constexpr qsizetype ersteAbtastungBei = 11;

// The JPEG with its frame header edited in place; empty for data without one.
template <typename Aenderung> QByteArray amRahmen(QByteArray jpeg, Aenderung aendere) {
    const qsizetype ort = rahmen(jpeg);
    if (ort < 0) {
        return {};
    }
    aendere(jpeg, ort);
    return jpeg;
}

} // namespace

QByteArray mitKopfgroesse(QByteArray jpeg, QSize groesse) {
    return amRahmen(std::move(jpeg), [groesse](QByteArray& daten, qsizetype ort) {
        const qsizetype hoehe = ort + hoeheBei;
        daten[hoehe] = static_cast<char>(groesse.height() >> 8);
        daten[hoehe + 1] = static_cast<char>(groesse.height() & 0xff);
        daten[hoehe + 2] = static_cast<char>(groesse.width() >> 8);
        daten[hoehe + 3] = static_cast<char>(groesse.width() & 0xff);
    });
}

QByteArray mitZwoelfBit(QByteArray jpeg) {
    return amRahmen(std::move(jpeg), [](QByteArray& daten, qsizetype ort) {
        daten[ort + 1] = '\xc1';
        daten[ort + praezisionBei] = 12;
    });
}

QByteArray alsVerlustfrei(QByteArray jpeg) {
    return amRahmen(std::move(jpeg),
                    [](QByteArray& daten, qsizetype ort) { daten[ort + 1] = '\xc3'; });
}

QByteArray mitZweiRahmen(QByteArray jpeg) {
    return amRahmen(std::move(jpeg), [](QByteArray& daten, qsizetype ort) {
        const int laenge = (static_cast<unsigned char>(daten[ort + 2]) << 8) |
                           static_cast<unsigned char>(daten[ort + 3]);
        daten.insert(ort, daten.mid(ort, 2 + laenge));
    });
}

QByteArray mitDreifacherAbtastung(QByteArray jpeg) {
    return amRahmen(std::move(jpeg), [](QByteArray& daten, qsizetype ort) {
        daten[ort + ersteAbtastungBei] = '\x31';
    });
}

QByteArray alsCmyk(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    std::vector<unsigned char> cmyk;
    cmyk.reserve(static_cast<std::size_t>(rgb.width() * rgb.height() * 4));
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb farbe = rgb.pixel(x, y);
            for (const int anteil :
                 {255 - qRed(farbe), 255 - qGreen(farbe), 255 - qBlue(farbe), 0}) {
                cmyk.push_back(static_cast<unsigned char>(anteil));
            }
        }
    }
    const std::unique_ptr<void, int (*)(void*)> kodierer(tjInitCompress(), tjDestroy);
    unsigned char* puffer = nullptr;
    unsigned long laenge = 0;
    if (tjCompress2(kodierer.get(), cmyk.data(), rgb.width(), 0, rgb.height(), TJPF_CMYK, &puffer,
                    &laenge, TJSAMP_444, 90, 0) != 0) {
        tjFree(puffer);
        throw std::runtime_error(tjGetErrorStr2(kodierer.get()));
    }
    QByteArray daten(reinterpret_cast<const char*>(puffer), static_cast<qsizetype>(laenge));
    tjFree(puffer);
    return daten;
}

// The script is fixed and valid, so the library's own error exit, which ends the process with
// its message, can only mean a broken test.
QByteArray mitVielenScans(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    std::vector<jpeg_scan_info> scans;
    // The DC coefficients of all components, first without their lowest bit, then with it.
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 1});
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 1, 0});
    // Each AC coefficient of each component alone, in three passes of successive approximation:
    // 3 x 63 x 3 scans.
    for (int komponente = 0; komponente < 3; ++komponente) {
        for (int koeffizient = 1; koeffizient < DCTSIZE2; ++koeffizient) {
            for (const auto& [ah, al] : {std::pair{0, 2}, std::pair{2, 1}, std::pair{1, 0}}) {
                scans.push_back({1, {komponente, 0, 0, 0}, koeffizient, koeffizient, ah, al});
            }
        }
    }

    jpeg_compress_struct info{};
    jpeg_error_mgr fehler{};
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    unsigned char* puffer = nullptr;
    unsigned long laenge = 0;
    jpeg_mem_dest(&info, &puffer, &laenge);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* zeile = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray daten(reinterpret_cast<const char*>(puffer), static_cast<qsizetype>(laenge));
    std::free(puffer);
    return daten;
}
