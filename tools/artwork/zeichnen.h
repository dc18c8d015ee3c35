#pragma once

#include "fensterplan.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artwork {

// Drawing steps shared by several pictures.
namespace zeichnen {

// A canvas of breite x hoehe in the window's pixels, holding dichte device pixels for each of
// them, so that the same drawing code makes the picture for either screen density.
/* dichte 1 or 2 */
QImage leinwand(int breite, int hoehe, const QColor& grund, int dichte);
// One at the size of a picture of the plan.
QImage leinwand(const fensterplan::Bauteil& bild, const QColor& grund, int dichte);
QImage durchsichtig(int breite, int hoehe, int dichte);

/* the picture's size in the window's pixels, whatever its density */
QRect flaeche(const QImage& bild);

// A hairline frame: the outermost ring of the window's pixels inside 'feld', whatever the
// canvas's density. (A pen of width 1 would straddle the edge and lose half of it at 2.)
void rahmen(QPainter& p, const QRectF& feld, const QColor& farbe);

void text(QPainter& p, const QRectF& feld, int ausrichtung, const QString& inhalt,
          const QFont& schrift, const QColor& farbe);

// A bevelled square in one piece colour: light upper and left edges, dark lower and right
// ones, so that neighbouring squares of one piece still read as squares.
void stein(QPainter& p, const QRectF& feld, const QColor& farbe);

// The emblem: an F built from seven squares, one per piece colour. 'zelle' is the square's
// edge; the mark is 3 squares wide and 4 high from 'obenLinks'.
void emblem(QPainter& p, QPointF obenLinks, qreal zelle);

// A thin band of the seven piece colours.
void farbband(QPainter& p, const QRectF& feld);

// A rounded card on a dark surface, grouping a heading with what belongs to it.
void karte(QPainter& p, const QRectF& feld);

// The frame of a panel that lies over the well: dark card, hairline border, accent bar.
void tafel(QPainter& p, const QRect& feld);

} // namespace zeichnen

} // namespace artwork
