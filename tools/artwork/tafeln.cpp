#include "tafeln.h"

#include "fensterplan.h"
#include "stil.h"
#include "zeichnen.h"

namespace artwork {

namespace {

QImage tafelMitTitel(QSize groesse, const QRect& titelFeld, const QString& titel,
                     const QFont& schrift, const QColor& farbe, int dichte) {
    QImage bild = zeichnen::leinwand(groesse.width(), groesse.height(), stil::tafel, dichte);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::tafel(p, zeichnen::flaeche(bild));
    zeichnen::text(p, titelFeld, Qt::AlignCenter, titel, schrift, farbe);
    return bild;
}

} // namespace

QImage pausenTafel(int dichte) {
    return tafelMitTitel({190, 150}, {0, 8, 190, 46}, "PAUSE", stil::ueberschrift(24),
                         stil::schriftHell, dichte);
}

QImage spielEndeTafel(int dichte) {
    return tafelMitTitel({300, 100}, {0, 3, 300, 97}, "GAME OVER", stil::ueberschrift(36),
                         stil::schriftHell, dichte);
}

QImage eintragTafel(int dichte) {
    QImage bild = tafelMitTitel({300, 150}, {0, 12, 300, 50}, "HIGHSCORE!", stil::ueberschrift(28),
                                stil::akzent, dichte);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The name box itself is drawn by the window; a hairline sets it off.
    const QRect namensfeld =
        fensterplan::imFenster(fensterplan::edtName)
            .translated(-fensterplan::imFenster(fensterplan::imgHighscore).topLeft());
    zeichnen::text(p, QRect(20, namensfeld.top(), 60, namensfeld.height()),
                   Qt::AlignRight | Qt::AlignVCenter, "Name:", stil::textFett(14),
                   stil::schriftHell);
    zeichnen::rahmen(p, namensfeld.adjusted(-2, -2, 2, 2), stil::linie);
    return bild;
}

} // namespace artwork
