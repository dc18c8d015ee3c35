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
    if (!jpeg_.isEmpty()) {
        bild_ = JpegBild::ausBytes(std::exchange(jpeg_, {}));
    }
    return bild_;
}

void Bild::setzeBild(const QImage& bild) {
    bild_ = bild;
    jpeg_.clear();
    passeDeckungAn();
    update();
}

void Bild::setzeJpeg(const QByteArray& jpeg) {
    jpegGroesse_ = JpegBild::groesse(jpeg);
    bild_ = QImage();
    jpeg_ = jpeg;
    passeDeckungAn();
    update();
}

void Bild::paintEvent(QPaintEvent* /*ereignis*/) {
    try {
        if (!bild().isNull()) {
            QPainter(this).drawImage(0, 0, bild_);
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
    const bool wartet = !jpeg_.isEmpty();
    const QSize groesse = wartet ? jpegGroesse_ : bild_.size();
    setAttribute(Qt::WA_OpaquePaintEvent, groesse.width() >= width() &&
                                              groesse.height() >= height() &&
                                              (wartet || !bild_.hasAlphaChannel()));
}

void Bild::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        linksGedrueckt_ = true;
    }
    emit gedrueckt(ereignis->button());
}

// Qt keeps the mouse grabbed for every button until its release. Only the left button
// captures the mouse for a picture, so the release of another button counts only over it.
void Bild::mouseReleaseEvent(QMouseEvent* ereignis) {
    const bool darueber = rect().contains(ereignis->position().toPoint());
    if (ereignis->button() == Qt::LeftButton) {
        const bool klick = linksGedrueckt_ && darueber;
        linksGedrueckt_ = false;
        if (klick) {
            emit geklickt();
        }
    } else if (!darueber) {
        return;
    }
    emit losgelassen(ereignis->button());
}
