#include "tafeln.h"

#include "stil.h"
#include "zeichnen.h"

namespace {

QImage karte(int breite, int hoehe) {
    QImage bild = zeichnen::leinwand(breite, hoehe, stil::tafel);
    QPainter p(&bild);
    zeichnen::tafel(p, bild.rect());
    return bild;
}

} // namespace

QImage pausenTafel() {
    QImage bild = karte(190, 150);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::text(p, QRect(0, 8, 190, 46), Qt::AlignCenter, "PAUSE", stil::ueberschrift(24),
                   stil::schriftHell);
    return bild;
}

QImage spielEndeTafel() {
    QImage bild = karte(300, 100);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::text(p, QRect(0, 3, 300, 97), Qt::AlignCenter, "GAME OVER", stil::ueberschrift(36),
                   stil::schriftHell);
    return bild;
}

QImage eintragTafel() {
    QImage bild = karte(300, 150);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::text(p, QRect(0, 12, 300, 50), Qt::AlignCenter, "HIGHSCORE!", stil::ueberschrift(28),
                   stil::akzent);
    // The name box itself (88, 86, 129 x 21) is drawn by the window.
    zeichnen::text(p, QRect(20, 86, 60, 21), Qt::AlignRight | Qt::AlignVCenter,
                   "Name:", stil::textFett(14), stil::schriftHell);
    p.setPen(stil::linie);
    p.drawRect(QRect(86, 84, 132, 24));
    return bild;
}
