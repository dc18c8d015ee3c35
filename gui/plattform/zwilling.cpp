#include "zwilling.h"

#include "jpegbild.h"

#include <QFile>
#include <exception>

namespace {

QString zwillingsPfad(const QString& pfad) {
    const qsizetype punkt = pfad.lastIndexOf('.');
    if (punkt <= pfad.lastIndexOf('/')) {
        return pfad + QStringLiteral("@2x");
    }
    return pfad.left(punkt) + QStringLiteral("@2x") + pfad.mid(punkt);
}

} // namespace

Zwilling Zwilling::neben(const QString& pfad) {
    Zwilling zwilling;
    zwilling.zustand_ = std::make_shared<Zustand>();
    zwilling.zustand_->pfad = zwillingsPfad(pfad);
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
        // The picture itself stands in for a broken twin, so its error is no player's concern.
        QFile datei(z.pfad);
        if (datei.open(QIODevice::ReadOnly)) {
            try {
                z.bild = JpegBild::ausBytes(datei.readAll());
                z.bild.setDevicePixelRatio(2);
            } catch (const std::exception&) {
                z.bild = QImage();
            }
        }
    }
    return z.bild;
}
