#include "zwilling.h"

#include "jpegbild.h"

#include <exception>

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

Zwilling Zwilling::neben(const QString& pfad) {
    Zwilling zwilling;
    zwilling.zustand_ = std::make_shared<Zustand>();
    zwilling.zustand_->pfad = mitDichte(pfad, 2);
    return zwilling;
}

const QImage& Zwilling::bild() const {
    static const QImage keins;
    if (!zustand_) {
        return keins;
    }
    Zustand& z = *zustand_;
    if (!z.gelesen) {
        z.gelesen = true;
        // The picture itself stands in for a missing or broken twin, so its error is no
        // player's concern.
        try {
            z.bild = z.vorlauf.valid() ? z.vorlauf.get() : JpegBild::ausDatei(z.pfad);
            z.bild.setDevicePixelRatio(2);
        } catch (const std::exception&) {
            z.bild = QImage();
        }
    }
    return z.bild;
}

bool Zwilling::dekodiereVoraus(std::vector<std::packaged_task<QImage()>>& auftraege) const {
    if (!zustand_) {
        return false;
    }
    Zustand& z = *zustand_;
    if (!z.gelesen && !z.vorlauf.valid()) {
        auftraege.emplace_back([pfad = z.pfad] { return JpegBild::ausDatei(pfad); });
        z.vorlauf = auftraege.back().get_future();
    }
    return true;
}
