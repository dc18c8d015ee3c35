#include "menue.h"

#include "stil.h"
#include "zeichnen.h"

#include <QLinearGradient>

namespace {

void schatten(QPainter& p, const QRect& feld, bool vonOben) {
    QLinearGradient verlauf(feld.topLeft(), feld.bottomLeft());
    const QColor dunkel(0, 0, 0, 40);
    verlauf.setColorAt(vonOben ? 0 : 1, dunkel);
    verlauf.setColorAt(vonOben ? 1 : 0, Qt::transparent);
    p.fillRect(feld, verlauf);
}

} // namespace

QImage logo() {
    QImage bild = zeichnen::leinwand(361, 105, stil::nacht);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, 105);
    verlauf.setColorAt(0, stil::nacht);
    verlauf.setColorAt(1, stil::tafel);
    p.fillRect(bild.rect(), verlauf);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal zelle = 13;
    zeichnen::emblem(p, QPointF(38, 26), zelle);
    zeichnen::text(p, QRect(92, 18, 250, 56), Qt::AlignLeft | Qt::AlignVCenter, "FALBRIK",
                   stil::ueberschrift(46), stil::schriftHell);
    zeichnen::farbband(p, QRectF(96, 78, 226, 4));
    return bild;
}

QImage menue() {
    QImage bild = zeichnen::leinwand(361, 379, stil::hell);
    QPainter p(&bild);
    schatten(p, QRect(0, 0, 361, 8), true);
    schatten(p, QRect(0, 375, 361, 4), false);
    return bild;
}

QImage entwickler() {
    QImage bild = zeichnen::leinwand(361, 27, stil::nacht);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::farbband(p, QRectF(0, 0, 361, 2));
    zeichnen::text(p, QRect(12, 2, 160, 25), Qt::AlignLeft | Qt::AlignVCenter, "FALBRIK 1.0",
                   stil::textFett(11), stil::schriftGedaempft);
    zeichnen::text(p, QRect(189, 2, 160, 25), Qt::AlignRight | Qt::AlignVCenter, "Hilfe: F1 oder H",
                   stil::text(11), stil::schriftGedaempft);
    return bild;
}
