/*
 * Makes the canvases and draws the shapes that the pictures share. Callers work in the window's
 * pixels: leinwand sets the device pixel ratio, and the painter scales from there. Larger shapes
 * build on smaller ones, as emblem draws its squares with stein, and stein and tafel use rahmen.
 * Functions that change the painter's pen, brush, font or hints save and restore it, so the
 * caller's settings survive.
 */
#include "zeichnen.h"

#include "stil.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>

namespace artwork {

namespace zeichnen {

QImage leinwand(int breite, int hoehe, const QColor& grund, int dichte) {
    // At dichte 2 a canvas of 25 x 25 holds 50 x 50 device pixels, still addressed as 0 to 25 once
    // the ratio is set.
    QImage bild(breite * dichte, hoehe * dichte, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dichte);
    bild.fill(grund);
    return bild;
}

QImage leinwand(const fensterplan::Bauteil& bild, const QColor& grund, int dichte) {
    return leinwand(bild.ort.breite, bild.ort.hoehe, grund, dichte);
}

QImage durchsichtig(int breite, int hoehe, int dichte) {
    return leinwand(breite, hoehe, Qt::transparent, dichte);
}

QRect flaeche(const QImage& bild) {
    return {QPoint(0, 0), bild.deviceIndependentSize().toSize()};
}

void rahmen(QPainter& p, const QRectF& feld, const QColor& farbe) {
    // A path fills by the odd-even rule by default, so the inner rectangle cuts a hole and only
    // the ring between the two is painted.
    QPainterPath ring;
    ring.addRect(feld);
    ring.addRect(feld.adjusted(1, 1, -1, -1));
    p.fillPath(ring, farbe);
}

void text(QPainter& p, const QRectF& feld, int ausrichtung, const QString& inhalt,
          const QFont& schrift, const QColor& farbe) {
    p.save();
    p.setFont(schrift);
    p.setPen(farbe);
    p.drawText(feld, ausrichtung, inhalt);
    p.restore();
}

void stein(QPainter& p, const QRectF& feld, const QColor& farbe) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);

    // The bevel takes 12 % of the width but at least 1: a width of 25 gives 3, a width of 6 gives
    // 0.72 and so 1.
    const qreal kante = std::max(1, qRound(feld.width() * 0.12));
    const QRectF innen = feld.adjusted(kante, kante, -kante, -kante);
    const QPointF a = feld.topLeft(), b = feld.topRight(), c = feld.bottomRight(),
                  d = feld.bottomLeft();
    const QPointF ia = innen.topLeft(), ib = innen.topRight(), ic = innen.bottomRight(),
                  id = innen.bottomLeft();

    p.setBrush(farbe.lighter(165));
    p.drawPolygon(QPolygonF({a, b, ib, ia}));
    p.setBrush(farbe.lighter(135));
    p.drawPolygon(QPolygonF({a, ia, id, d}));
    p.setBrush(farbe.darker(135));
    p.drawPolygon(QPolygonF({b, c, ic, ib}));
    p.setBrush(farbe.darker(170));
    p.drawPolygon(QPolygonF({d, id, ic, c}));

    QLinearGradient flaeche(innen.topLeft(), innen.bottomRight());
    flaeche.setColorAt(0, farbe.lighter(118));
    flaeche.setColorAt(1, farbe.darker(105));
    p.fillRect(innen, flaeche);

    // Drawn last, since it covers the outermost pixel of the bevels.
    rahmen(p, feld, farbe.darker(190));
    p.restore();
}

void emblem(QPainter& p, QPointF obenLinks, qreal zelle) {
    // Column, row of each square of the F; the order picks the colour.
    constexpr std::array<std::array<int, 2>, 7> quadrate = {
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 2}, {0, 3}}};
    for (int i = 0; i < 7; ++i) {
        const QRectF feld(obenLinks.x() + quadrate[i][0] * zelle,
                          obenLinks.y() + quadrate[i][1] * zelle, zelle, zelle);
        stein(p, feld, stil::steinFarben[i]);
    }
}

void farbband(QPainter& p, const QRectF& feld) {
    const qreal breite = feld.width() / 7;
    for (int i = 0; i < 7; ++i) {
        p.fillRect(QRectF(feld.left() + i * breite, feld.top(), breite, feld.height()),
                   stil::steinFarben[i]);
    }
}

void karte(QPainter& p, const QRectF& feld) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stil::linie);
    p.setBrush(stil::tafel);
    // The half-pixel inset puts the middle of the 1-wide pen on pixel centres, so the border stays
    // sharp and inside 'feld'.
    p.drawRoundedRect(feld.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.restore();
}

void tafel(QPainter& p, const QRect& feld) {
    p.fillRect(feld, stil::tafel);
    rahmen(p, feld, stil::linie);
    // Painted after the frame, so the bar covers its top line.
    p.fillRect(QRect(feld.left(), feld.top(), feld.width(), 3), stil::akzent);
}

} // namespace zeichnen

} // namespace artwork
