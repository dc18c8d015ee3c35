/*
 * Names a picture's double-density twin and decodes it on demand. Copies of a handle share one
 * Zustand, so a picture stored there by bild() serves them all; a default-made handle has no
 * Zustand, which each method checks first.
 */
#include "zwilling.h"

#include "jpegbild.h"

#include <exception>
#include <utility>

QString mitDichte(const QString& pfad, int dichte) {
    if (dichte == 1) {
        return pfad;
    }
    const QString zusatz = QStringLiteral("@%1x").arg(dichte);
    const qsizetype punkt = pfad.lastIndexOf('.');
    if (punkt <= pfad.lastIndexOf('/')) {
        return pfad + zusatz;
    }
    return pfad.left(punkt) + zusatz + pfad.mid(punkt);
}

Zwilling Zwilling::neben(const QString& pfad, QSize einfach, Melder melder) {
    Zwilling zwilling;
    zwilling.zustand_ = std::make_shared<Zustand>();
    zwilling.zustand_->melder = std::move(melder);
    zwilling.zustand_->dekodierung = Dekodierung([datei = mitDichte(pfad, 2), einfach] {
        // An empty result turns into a null image without a word to the melder; only an exception
        // reaches it.
        return JpegBild::ausDatei(datei, einfach * 2).value_or(QImage());
    });
    return zwilling;
}

const QImage& Zwilling::bild() const {
    static const QImage keins;
    if (!zustand_) {
        return keins;
    }
    Zustand& z = *zustand_;
    if (z.dekodierung.offen()) {
        // The picture itself stands in for a missing or broken twin.
        try {
            z.bild = z.dekodierung.hole();
            z.bild.setDevicePixelRatio(2);
        } catch (const std::exception& fehler) {
            z.bild = QImage();
            if (z.melder) {
                z.melder(fehler.what());
            }
        }
    }
    return z.bild;
}

bool Zwilling::dekodiereVoraus(Dekodierung::Auftraege& auftraege) const {
    if (!zustand_) {
        return false;
    }
    // The result stays true even if gibAb has nothing left to add.
    zustand_->dekodierung.gibAb(auftraege);
    return true;
}

Dekodierung::Ort Zwilling::dekodierort() const {
    return zustand_ ? zustand_->dekodierung.ort() : Dekodierung::Ort::nirgends;
}
