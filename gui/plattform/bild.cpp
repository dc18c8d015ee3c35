#include "bild.h"

#include "anwendung.h"
#include "jpegbild.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <exception>
#include <utility>

Bild::Bild(QWidget* eltern) : QWidget(eltern) {}

const QImage& Bild::bild() const {
    if (jpeg_.offen()) {
        bild_ = jpeg_.hole();
    }
    return bild_;
}

std::future<void> Bild::dekodiereVoraus(const std::vector<Bild*>& bilder, qreal pixelVerhaeltnis) {
    Dekodierung::Auftraege auftraege;
    for (Bild* bild : bilder) {
        if (pixelVerhaeltnis <= 1 || !bild->zwilling_.dekodiereVoraus(auftraege)) {
            bild->jpeg_.gibAb(auftraege);
        }
    }
    return std::async(std::launch::async, [auftraege = std::move(auftraege)]() mutable {
        for (auto& auftrag : auftraege) {
            auftrag();
        }
    });
}

void Bild::setzeBild(const QImage& bild, Zwilling zwilling) {
    bild_ = bild;
    jpeg_ = {};
    zwilling_ = std::move(zwilling);
    passeDeckungAn();
    update();
}

void Bild::setzeJpeg(const QByteArray& jpeg, Zwilling zwilling) {
    jpegGroesse_ = JpegBild::groesse(jpeg);
    bild_ = QImage();
    jpeg_ =
        Dekodierung([jpeg, groesse = jpegGroesse_] { return JpegBild::ausBytes(jpeg, groesse); });
    zwilling_ = std::move(zwilling);
    passeDeckungAn();
    update();
}

QSize Bild::groesse() const {
    return jpeg_.offen() ? jpegGroesse_ : bild_.size();
}

// Where the twin stands in, the picture itself is never decoded.
const QImage& Bild::bildFuer(qreal pixelVerhaeltnis) const {
    if (pixelVerhaeltnis > 1) {
        const QImage& doppelt = zwilling_.bild();
        if (!doppelt.isNull()) {
            return doppelt;
        }
    }
    return bild();
}

void Bild::paintEvent(QPaintEvent* /*ereignis*/) {
    try {
        QPainter maler(this);
        // The device pixels per window pixel of this very paint: the screen's ratio, or the
        // ratio of whatever the control is rendered into.
        const QImage& gemalt = bildFuer(maler.deviceTransform().m11());
        if (!gemalt.isNull()) {
            // Between the densities the twin is scaled down; at 2 it maps pixel for pixel.
            maler.setRenderHint(QPainter::SmoothPixmapTransform);
            maler.drawImage(0, 0, gemalt);
        }
    } catch (const std::exception& fehler) {
        meldeDekoderFehler(QString::fromStdString(fehler.what()));
    }
}

// Neither the message box's own event loop nor the change of what lies beneath may run in the
// middle of a paint pass.
void Bild::meldeDekoderFehler(const QString& meldung) {
    QTimer::singleShot(0, this, [this, meldung] {
        passeDeckungAn();
        update();
        Anwendung::instanz().zeigeFehler(meldung);
    });
}

void Bild::resizeEvent(QResizeEvent* /*ereignis*/) {
    passeDeckungAn();
}

// Qt may skip painting what lies beneath only where the picture covers the whole control. A
// JPEG has no alpha channel.
void Bild::passeDeckungAn() {
    const bool wartet = jpeg_.offen();
    const QSize natuerlich = groesse();
    setAttribute(Qt::WA_OpaquePaintEvent, natuerlich.width() >= width() &&
                                              natuerlich.height() >= height() &&
                                              (wartet || !bild_.hasAlphaChannel()));
}

void Bild::klicke() {
    emit klickVerlangt();
}

void Bild::mousePressEvent(QMouseEvent* ereignis) {
    emit gedrueckt(ereignis->button());
}

void Bild::mouseReleaseEvent(QMouseEvent* ereignis) {
    emit losgelassen(ereignis->button(), mapTo(window(), ereignis->position().toPoint()));
}
