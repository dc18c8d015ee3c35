/*
 * Supplies the file situations that tests run under: for each Dateilage a description, an
 * identifier, a picture folder and a starting table. Broken faces change only the folder and an
 * unordered table only the entries. Failed writing is switched separately through
 * sperreTabellenschreiben, which the rename defined here obeys.
 */
#include "dateilage.h"

#include "jpegbild.h"
#include "jpegfaelschung.h"
#include "knoepfe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

const QString gelieferteBilder = QStringLiteral(FALBRIK_QUELLE "/system/gfx");

QImage leeresBild(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    return bild;
}

// Builds the folder on the first call and reuses it; the static QTemporaryDir removes it at
// program end. Button faces become CMYK JPEGs of their original size, while other pictures are
// links to the originals.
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
                // The order matters: readAll needs the face already open, and && stops at the
                // first failure.
                gelungen =
                    gesicht.open(QIODevice::ReadOnly) && kaputt.open(QIODevice::WriteOnly) &&
                    kaputt.write(alsCmyk(leeresBild(JpegBild::groesse(gesicht.readAll())))) > 0;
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

// Atomic because rename may be called from a different thread than the one that sets it.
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

// Letters only, without the blanks of beschreibe, as GoogleTest demands of parameter names.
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
        // With punkte 500 the table reads 0, 500, 500 and so on, which breaks the descending
        // order.
        tabelle.front() = {0, "Null"};
    }
    return tabelle;
}

void sperreTabellenschreiben(bool gesperrt) {
    schreibenGesperrt = gesperrt;
}

// Takes the place of the C library's rename for the program; RTLD_NEXT finds the library's own, so
// forwarding does not call this function again.
extern "C" int rename(const char* von, const char* nach) noexcept {
    static auto* const weiter =
        reinterpret_cast<int (*)(const char*, const char*) noexcept>(::dlsym(RTLD_NEXT, "rename"));
    // Only the target's ending counts: a path ending in highscore.fa is refused like on a
    // read-only file system, and other renames go through.
    if (schreibenGesperrt && std::string_view(nach).ends_with("highscore.fa")) {
        errno = EROFS;
        return -1;
    }
    return weiter(von, nach);
}
