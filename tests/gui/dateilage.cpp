#include "dateilage.h"

#include "jpegbild.h"
#include "knoepfe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>
#include <turbojpeg.h>

namespace {

const QString gelieferteBilder = QStringLiteral(FALBRIK_QUELLE "/system/gfx");

QByteArray cmykJpeg(QSize groesse) {
    const std::unique_ptr<void, int (*)(tjhandle)> kodierer(tjInitCompress(), &tjDestroy);
    const std::vector<unsigned char> pixel(static_cast<std::size_t>(groesse.width()) *
                                               static_cast<std::size_t>(groesse.height()) * 4,
                                           0x80);
    unsigned char* ausgabe = nullptr;
    unsigned long laenge = 0;
    if (!kodierer || tjCompress2(kodierer.get(), pixel.data(), groesse.width(), 0, groesse.height(),
                                 TJPF_CMYK, &ausgabe, &laenge, TJSAMP_444, 90, 0) != 0) {
        throw std::runtime_error("cannot encode a CMYK JPEG");
    }
    QByteArray jpeg(reinterpret_cast<const char*>(ausgabe), static_cast<qsizetype>(laenge));
    tjFree(ausgabe);
    return jpeg;
}

QString mitKaputtenGesichtern() {
    static QTemporaryDir ordner;
    static const bool angelegt = [] {
        std::set<QString> gesichter;
        for (const Knopf& k : knoepfe) {
            gesichter.insert(QFileInfo(k.gedrueckt).fileName());
            gesichter.insert(QFileInfo(k.normal).fileName());
        }
        const QDir quelle(gelieferteBilder);
        const QDir ziel(ordner.path());
        for (const QString& name : quelle.entryList(QDir::Files)) {
            bool gelungen = false;
            if (gesichter.contains(name)) {
                QFile gesicht(quelle.filePath(name));
                QFile kaputt(ziel.filePath(name));
                gelungen = gesicht.open(QIODevice::ReadOnly) && kaputt.open(QIODevice::WriteOnly) &&
                           kaputt.write(cmykJpeg(JpegBild::groesse(gesicht.readAll()))) > 0;
            } else {
                gelungen = QFile::link(quelle.filePath(name), ziel.filePath(name));
            }
            if (!gelungen) {
                throw std::runtime_error("cannot prepare " + name.toStdString());
            }
        }
        return true;
    }();
    return angelegt ? ordner.path() : QString();
}

std::atomic<bool> schreibenGesperrt = false;

} // namespace

std::string beschreibe(Dateilage lage) {
    switch (lage) {
    case Dateilage::wieGeliefert:
        return "as shipped";
    case Dateilage::kaputteGesichter:
        return "broken faces";
    case Dateilage::ungeordneteTabelle:
        return "unordered table";
    case Dateilage::unbeschreibbareTabelle:
        return "unwritable table";
    }
    return {};
}

std::string kennung(Dateilage lage) {
    switch (lage) {
    case Dateilage::wieGeliefert:
        return "WieGeliefert";
    case Dateilage::kaputteGesichter:
        return "KaputteGesichter";
    case Dateilage::ungeordneteTabelle:
        return "UngeordneteTabelle";
    case Dateilage::unbeschreibbareTabelle:
        return "UnbeschreibbareTabelle";
    }
    return {};
}

QString bilderordner(Dateilage lage) {
    return lage == Dateilage::kaputteGesichter ? mitKaputtenGesichtern() : gelieferteBilder;
}

std::vector<std::pair<int, std::string>> starttabelle(Dateilage lage, int punkte) {
    std::vector<std::pair<int, std::string>> tabelle(10, {punkte, "Anna"});
    if (lage == Dateilage::ungeordneteTabelle) {
        tabelle.front() = {0, "Null"};
    }
    return tabelle;
}

void sperreTabellenschreiben(bool gesperrt) {
    schreibenGesperrt = gesperrt;
}

extern "C" int rename(const char* von, const char* nach) noexcept {
    static auto* const weiter =
        reinterpret_cast<int (*)(const char*, const char*) noexcept>(::dlsym(RTLD_NEXT, "rename"));
    if (schreibenGesperrt && std::string_view(nach).ends_with("highscore.fa")) {
        errno = EROFS;
        return -1;
    }
    return weiter(von, nach);
}
