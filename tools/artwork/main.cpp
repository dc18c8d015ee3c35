// Draws every picture of the game and writes them into the repository; see docs/artwork.md.
#include "bildsatz.h"
#include "bildschirme.h"
#include "bogen.h"
#include "hilfe.h"
#include "jpegbild.h"
#include "jpegkodierer.h"
#include "knoepfe.h"
#include "menue.h"
#include "spielbild.h"
#include "steine.h"
#include "stil.h"
#include "symbol.h"
#include "tafeln.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace artwork {
namespace {

// Every JPEG at one density, with the same painter code: each file of the set at 2 is the twin
// of the file of the same name at 1. The program icon has sizes of its own and comes with 1.
Bildsatz zeichneAlles(int dichte) {
    namespace plan = fensterplan;
    Bildsatz satz(dichte);
    satz.hinzu(layoutBild(plan::imgBackground, spielbild(dichte)));
    satz.hinzu(layoutBild(plan::imgPause, pausenTafel(dichte)));
    satz.hinzu(layoutBild(plan::imgMenu, menue(dichte)));
    satz.hinzu(layoutBild(plan::imgEntwickler, entwickler(dichte)));
    satz.hinzu(layoutBild(plan::imgLogo, logo(dichte)));
    satz.hinzu(layoutBild(plan::imgGameover, spielEndeTafel(dichte)));
    satz.hinzu(layoutBild(plan::imgHighscore, eintragTafel(dichte)));
    satz.hinzu(layoutBild(plan::imgHilfe, hilfe(dichte)));
    satz.hinzu(knoepfe(satz));
    satz.hinzu(steine(dichte));
    for (Bild& bild : satz.alle()) {
        bild.pfad = mitDichte(bild.pfad, dichte);
    }
    if (dichte == 1) {
        satz.hinzu(symbole());
    }
    return satz;
}

QByteArray kodieren(const Bild& bild) {
    if (bild.pfad.endsWith(".jpg")) {
        return kodiereJpeg(bild.pixel);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.pixel.save(&puffer, "PNG")) {
        throw std::runtime_error("cannot encode " + bild.pfad.toStdString());
    }
    return daten;
}

// Leaves a file alone when it already holds these bytes, so that an unchanged picture does
// not make the game's resources rebuild.
void schreiben(const QString& pfad, const QByteArray& daten) {
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly) && datei.readAll() == daten) {
        return;
    }
    datei.close();
    QDir().mkpath(QFileInfo(pfad).path());
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        datei.write(daten) != daten.size() || !datei.flush()) {
        throw std::runtime_error("cannot write " + pfad.toStdString() + ": " +
                                 datei.errorString().toStdString());
    }
}

// Writes every picture under 'wurzel' and replaces it in the set by what a reader of the
// file will see, so that the previews show the JPEG as the game decodes it.
void ablegen(Bildsatz& satz, const QDir& wurzel) {
    for (Bild& bild : satz.alle()) {
        const QByteArray daten = kodieren(bild);
        schreiben(wurzel.filePath(bild.pfad), daten);
        if (bild.pfad.endsWith(".jpg")) {
            const qreal dichte = bild.pixel.devicePixelRatio();
            bild.pixel = JpegBild::ausBytes(daten, bild.pixel.size());
            bild.pixel.setDevicePixelRatio(dichte);
        }
    }
}

void vorschauSchreiben(const Bildsatz& satz, const QDir& ordner) {
    const int dichte = satz.dichte();
    schreiben(ordner.filePath(mitDichte("kontaktbogen.png", dichte)),
              kodieren({"", ".png", bogen(satz.alle(), 1240, dichte)}));
    const std::vector<Bild> schirme = bildschirme(satz);
    for (const Bild& schirm : schirme) {
        schreiben(ordner.filePath(schirm.pfad), kodieren(schirm));
    }
    schreiben(ordner.filePath(mitDichte("bildschirme.png", dichte)),
              kodieren({"", ".png", bogen(schirme, 1560, dichte)}));
}

} // namespace
} // namespace artwork

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <repository root> <preview folder>\n", argv[0]);
        return 2;
    }
    try {
        artwork::stil::schriftenLaden();
        for (const int dichte : {1, 2}) {
            artwork::Bildsatz satz = artwork::zeichneAlles(dichte);
            artwork::ablegen(satz, QDir(QString::fromLocal8Bit(argv[1])));
            artwork::vorschauSchreiben(satz, QDir(QString::fromLocal8Bit(argv[2])));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
