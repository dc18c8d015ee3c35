#include "bild.h"

#include <QMouseEvent>
#include <QPainter>

Bild::Bild(QWidget* eltern) : QWidget(eltern) {}

void Bild::setzeBild(const QImage& bild) {
    bild_ = bild;
    passeDeckungAn();
    update();
}

void Bild::paintEvent(QPaintEvent* /*ereignis*/) {
    if (!bild_.isNull()) {
        QPainter(this).drawImage(0, 0, bild_);
    }
}

void Bild::resizeEvent(QResizeEvent* /*ereignis*/) {
    passeDeckungAn();
}

// Qt may skip painting what lies beneath only where the picture covers the whole control.
void Bild::passeDeckungAn() {
    setAttribute(Qt::WA_OpaquePaintEvent, bild_.width() >= width() && bild_.height() >= height() &&
                                              !bild_.hasAlphaChannel());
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
