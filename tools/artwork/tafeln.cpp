#include "tafeln.h"

#include "stil.h"
#include "zeichnen.h"

namespace {

QImage tafelMitTitel(QSize groesse, const QRect& titelFeld, const QString& titel,
                     const QFont& schrift, const QColor& farbe) {
    QImage bild = zeichnen::leinwand(groesse.width(), groesse.height(), stil::tafel);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::tafel(p, bild.rect());
    zeichnen::text(p, titelFeld, Qt::AlignCenter, titel, schrift, farbe);
    return bild;
}

} // namespace

QImage pausenTafel() {
    return tafelMitTitel({190, 150}, {0, 8, 190, 46}, "PAUSE", stil::ueberschrift(24),
                         stil::schriftHell);
}

QImage spielEndeTafel() {
    return tafelMitTitel({300, 100}, {0, 3, 300, 97}, "GAME OVER", stil::ueberschrift(36),
                         stil::schriftHell);
}

QImage eintragTafel() {
    QImage bild = tafelMitTitel({300, 150}, {0, 12, 300, 50}, "HIGHSCORE!", stil::ueberschrift(28),
                                stil::akzent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The name box itself (88, 86, 129 x 21) is drawn by the window; a hairline sets it off.
    zeichnen::text(p, QRect(20, 86, 60, 21), Qt::AlignRight | Qt::AlignVCenter,
                   "Name:", stil::textFett(14), stil::schriftHell);
    p.setPen(stil::linie);
    p.drawRect(QRect(86, 84, 132, 24));
    return bild;
}
