/*
 * Paints the three pictures that make up the main menu: the banner, the backdrop for the buttons
 * and the strip at the foot. They are independent of each other, and each starts from a canvas
 * with the size its entry in fensterplan gives. Drawing is in logical pixels throughout; the
 * density goes to the canvas alone, so the same coordinates serve 1 and 2.
 */
#include "menue.h"

#include "fensterplan.h"
#include "stil.h"
#include "zeichnen.h"

#include <QLinearGradient>

namespace artwork {

namespace {

namespace plan = fensterplan;

// Fades from a faint black to nothing across the height of feld. vonOben puts the dark end at the
// top, otherwise it lies at the bottom.
void schatten(QPainter& p, const QRect& feld, bool vonOben) {
    QLinearGradient verlauf(feld.topLeft(), feld.bottomLeft());
    const QColor dunkel(0, 0, 0, 40);
    verlauf.setColorAt(vonOben ? 0 : 1, dunkel);
    verlauf.setColorAt(vonOben ? 1 : 0, Qt::transparent);
    p.fillRect(feld, verlauf);
}

// A few pieces resting in the bottom-right corner, faint enough for black text to pass over
// them; the highscore rows end above them and the back button sits in the other corner.
void ruhendeSteine(QPainter& p) {
    constexpr int zelle = 16;
    constexpr int rechts = plan::imgMenu.ort.breite - 8;
    // The gap of 6 keeps the pieces clear of the 4 high shadow that menue lays along the bottom
    // edge.
    constexpr int unten = plan::imgMenu.ort.hoehe - 6;
    // Column from the right, row from the bottom, piece type.
    constexpr int quadrate[][3] = {
        {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 3}, {5, 0, 3}, {4, 1, 3},
        {5, 1, 3}, {0, 1, 5}, {1, 1, 5}, {2, 1, 5}, {1, 2, 5}, {0, 2, 2}, {0, 3, 2},
    };
    p.save();
    // Cells are to have hard edges whatever the caller has set; the restore at the end gives the
    // caller's setting back.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [spalte, reihe, typ] : quadrate) {
        // The + 1 is there because QRect wants the top-left corner while the counting starts at
        // the bottom right. On a picture of 361 x 379, {4, 1, 3} gives x = 353 - 5 * 16 = 273 and
        // y = 373 - 2 * 16 = 341.
        const QRect feld(rechts - (spalte + 1) * zelle, unten - (reihe + 1) * zelle, zelle, zelle);
        QColor flaeche = stil::steinFarben[typ];
        flaeche.setAlpha(44);
        QColor rand = stil::steinFarben[typ];
        rand.setAlpha(96);
        p.fillRect(feld, flaeche);
        // Drawn after the fill and with the higher alpha, so the cells stay distinguishable within
        // a piece of one colour.
        zeichnen::rahmen(p, feld, rand);
    }
    p.restore();
}

} // namespace

QImage logo(int dichte) {
    QImage bild = zeichnen::leinwand(plan::imgLogo, stil::nacht, dichte);
    QPainter p(&bild);
    // The same two colours as the header of the help page in hilfe.cpp; change both together to
    // keep them alike.
    QLinearGradient verlauf(0, 0, 0, plan::imgLogo.ort.hoehe);
    verlauf.setColorAt(0, stil::nacht);
    verlauf.setColorAt(1, stil::tafel);
    p.fillRect(zeichnen::flaeche(bild), verlauf);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal zelle = 13;
    zeichnen::emblem(p, QPointF(38, 26), zelle);
    zeichnen::text(p, QRect(92, 18, 250, 56), Qt::AlignLeft | Qt::AlignVCenter, "FALBRIK",
                   stil::ueberschrift(46), stil::schriftHell);
    zeichnen::farbband(p, QRectF(96, 78, 226, 4));
    return bild;
}

QImage menue(int dichte) {
    QImage bild = zeichnen::leinwand(plan::imgMenu, stil::hell, dichte);
    QPainter p(&bild);
    const QRect flaeche = zeichnen::flaeche(bild);
    // The shadows lie along the edges where the banner above and the strip below adjoin, so the
    // backdrop seems to sit behind them.
    schatten(p, QRect(0, 0, flaeche.width(), 8), true);
    schatten(p, QRect(0, flaeche.height() - 4, flaeche.width(), 4), false);
    ruhendeSteine(p);
    return bild;
}

QImage entwickler(int dichte) {
    QImage bild = zeichnen::leinwand(plan::imgEntwickler, stil::nacht, dichte);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int breite = plan::imgEntwickler.ort.breite;
    zeichnen::farbband(p, QRectF(0, 0, breite, 2));
    zeichnen::text(p, QRect(12, 2, 160, 25), Qt::AlignLeft | Qt::AlignVCenter, "FALBRIK 1.0",
                   stil::textFett(11), stil::schriftGedaempft);
    // Mirrors the left text with a margin of 12. At a width of 361 the box runs from 189 to 349,
    // while the left one ends at 172, so the two can't overlap.
    zeichnen::text(p, QRect(breite - 12 - 160, 2, 160, 25), Qt::AlignRight | Qt::AlignVCenter,
                   "Hilfe: F1 oder H", stil::text(11), stil::schriftGedaempft);
    return bild;
}

} // namespace artwork
