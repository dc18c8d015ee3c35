/*
 * Draws the three panels laid over the well. Each starts in tafelMitTitel, which takes the canvas
 * size from the plan, draws the common frame and sets the title; the entry panel then adds its
 * name label and the box's outline on top.
 */
#include "tafeln.h"

#include "qtplan.h"
#include "stil.h"
#include "zeichnen.h"

namespace artwork {

namespace {

namespace plan = fensterplan;

// The title is centred in the band from 'titelOben', 'titelHoehe' high, across the whole panel.
QImage tafelMitTitel(const plan::Bauteil& bauteil, int titelOben, int titelHoehe,
                     const QString& titel, const QFont& schrift, const QColor& farbe, int dichte) {
    QImage bild = zeichnen::leinwand(bauteil, stil::tafel, dichte);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::tafel(p, zeichnen::flaeche(bild));
    zeichnen::text(p, QRect(0, titelOben, bauteil.ort.breite, titelHoehe), Qt::AlignCenter, titel,
                   schrift, farbe);
    return bild;
}

} // namespace

QImage pausenTafel(int dichte) {
    return tafelMitTitel(plan::imgPause, 8, 46, "PAUSE", stil::ueberschrift(24), stil::schriftHell,
                         dichte);
}

QImage spielEndeTafel(int dichte) {
    // The band starts right below the 3-pixel accent bar and ends at 100.
    return tafelMitTitel(plan::imgGameover, 3, 97, "GAME OVER", stil::ueberschrift(36),
                         stil::schriftHell, dichte);
}

// Subtracting the panel's corner turns the name box's place in the window into one on this canvas:
// a box at 150 over a panel starting at 100 lands at 50.
QImage eintragTafel(int dichte) {
    QImage bild = tafelMitTitel(plan::imgHighscore, 12, 50, "HIGHSCORE!", stil::ueberschrift(28),
                                stil::akzent, dichte);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The name box itself is drawn by the window; a hairline sets it off.
    const QRect namensfeld = zuQt(plan::imFenster(plan::edtName))
                                 .translated(-zuQt(plan::imFenster(plan::imgHighscore).ecke()));
    zeichnen::text(p, QRect(20, namensfeld.top(), 60, namensfeld.height()),
                   Qt::AlignRight | Qt::AlignVCenter, "Name:", stil::textFett(14),
                   stil::schriftHell);
    // The frame is 1 thick on a rectangle grown by 2, which leaves a gap of one window pixel
    // around the box.
    zeichnen::rahmen(p, namensfeld.adjusted(-2, -2, 2, 2), stil::linie);
    return bild;
}

} // namespace artwork
