/*
 * Paints the help page from top to bottom: a gradient header, the keyboard table, the scoring
 * table and a foot strip. The rows come from the tables in fensterplan, while their positions are
 * fixed numbers here, so a longer table needs its spacing checked. A key row passes through kappe,
 * which picks an arrow or word cap; both kinds build on taste for the blank key and draw their
 * sign into the rectangle it returns.
 */
#include "hilfe.h"

#include "fensterplan.h"
#include "hilfetext.h"
#include "qtplan.h"
#include "stil.h"
#include "zeichnen.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artwork {

namespace {

namespace plan = fensterplan;
using fensterplan::Kappe;

// The order matters: pfeilTaste uses the value as an index into its table of angles.
enum class Pfeil { oben, unten, links, rechts };

// A keyboard key as a small raised cap; it carries either an arrow or a short label.
QRectF taste(QPainter& p, QPointF ort, qreal breite) {
    const QRectF feld(ort, QSizeF(breite, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(stil::hellLinie.darker(115));
    // The darker copy sits 2 lower and shows as the key's front edge, so a cap takes up 30 in
    // height, not 28.
    p.drawRoundedRect(feld.translated(0, 2), 5, 5);
    p.setPen(QPen(stil::hellLinie.darker(110), 1));
    p.setBrush(Qt::white);
    // Half a pixel inwards puts the 1 wide outline on whole pixels; on the bare edge it would
    // smear over two.
    p.drawRoundedRect(feld.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    return feld;
}

void pfeilTaste(QPainter& p, QPointF ort, Pfeil richtung) {
    const QRectF feld = taste(p, ort, 30);
    const QPointF m = feld.center();
    QPainterPath pfeil;
    // Drawn pointing up, then turned.
    pfeil.moveTo(0, -7);
    pfeil.lineTo(6, 0);
    pfeil.lineTo(2, 0);
    pfeil.lineTo(2, 7);
    pfeil.lineTo(-2, 7);
    pfeil.lineTo(-2, 0);
    pfeil.lineTo(-6, 0);
    pfeil.closeSubpath();
    // In the order of Pfeil: up, down, left, right. QPainter turns clockwise, so 90 makes the
    // upward arrow point right and 270 left.
    const qreal winkel[] = {0, 180, 270, 90};
    // The shift and turn must be undone, or whatever is drawn next would land in the arrow's
    // turned coordinates.
    p.save();
    p.translate(m);
    p.rotate(winkel[static_cast<int>(richtung)]);
    p.setPen(Qt::NoPen);
    p.setBrush(stil::schriftDunkel);
    p.drawPath(pfeil);
    p.restore();
}

void worttaste(QPainter& p, QPointF ort, const QString& wort) {
    // Labels of two or more characters get the wider cap. In the second column it ends at 60 + 38
    // = 98, clear of the description at 130.
    const qreal breite = wort.size() > 1 ? 38 : 30;
    const QRectF feld = taste(p, ort, breite);
    zeichnen::text(p, feld, Qt::AlignCenter, wort, stil::textFett(12), stil::schriftDunkel);
}

void zeile(QPainter& p, qreal y, const QString& beschreibung) {
    zeichnen::text(p, QRectF(130, y, 215, 30), Qt::AlignLeft | Qt::AlignVCenter, beschreibung,
                   stil::text(15), stil::schriftDunkel);
}

void abschnitt(QPainter& p, qreal y, const QString& titel) {
    zeichnen::text(p, QRectF(24, y, 300, 22), Qt::AlignLeft | Qt::AlignVCenter, titel,
                   stil::ueberschrift(14), stil::schriftDunkel);
    // From 24 to 337, which leaves the same margin of 24 on both sides of a page 361 wide.
    p.fillRect(QRectF(24, y + 24, 313, 1), stil::hellLinie);
}

void kopf(QPainter& p) {
    QLinearGradient verlauf(0, 0, 0, 84);
    verlauf.setColorAt(0, stil::nacht);
    verlauf.setColorAt(1, stil::tafel);
    const int breite = plan::imgHilfe.ort.breite;
    p.fillRect(QRect(0, 0, breite, 84), verlauf);
    zeichnen::emblem(p, QPointF(24, 22), 10);
    zeichnen::text(p, QRect(68, 16, 240, 34), Qt::AlignLeft | Qt::AlignVCenter, "Hilfe",
                   stil::ueberschrift(28), stil::schriftHell);
    zeichnen::text(p, QRect(69, 48, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   "So spielst du FALBRIK", stil::text(13), stil::schriftGedaempft);
    zeichnen::farbband(p, QRectF(0, 84, breite, 2));
}

// Draws nothing for Kappe::keine, which is how a row with a single key leaves its other place
// empty. There is no default label, so compilers that check switches over enums can point out a
// value added later.
void kappe(QPainter& p, QPointF ort, Kappe welche) {
    switch (welche) {
    case Kappe::keine:
        return;
    case Kappe::pfeilOben:
        return pfeilTaste(p, ort, Pfeil::oben);
    case Kappe::pfeilLinks:
        return pfeilTaste(p, ort, Pfeil::links);
    case Kappe::pfeilRechts:
        return pfeilTaste(p, ort, Pfeil::rechts);
    case Kappe::pfeilUnten:
        return pfeilTaste(p, ort, Pfeil::unten);
    case Kappe::esc:
        return worttaste(p, ort, "Esc");
    case Kappe::h:
        return worttaste(p, ort, "H");
    case Kappe::f1:
        return worttaste(p, ort, "F1");
    }
}

void tasten(QPainter& p) {
    abschnitt(p, 100, "Tastatur");
    qreal y = 134;
    for (const fensterplan::Tastenzeile& tasten : fensterplan::tastenzeilen) {
        kappe(p, {24, y}, tasten.kappen[0]);
        kappe(p, {60, y}, tasten.kappen[1]);
        zeile(p, y, QString::fromUtf8(tasten.wirkung));
        // 30 for the cap with its edge and 6 of gap. Five rows end at 134 + 4 * 36 + 30 = 308; a
        // sixth would reach 344 and run into the heading at 318.
        y += 36;
    }
}

void punkte(QPainter& p) {
    abschnitt(p, 318, "Punkte");
    // The last row ends well above the back button, which covers the bottom-left corner.
    qreal y = 346;
    for (const fensterplan::Punktezeile& regel : fensterplan::punktezeilen) {
        zeichnen::text(p, QRectF(24, y, 150, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(regel.wofuer), stil::text(15), stil::schriftDunkel);
        // The values start at 130 although the label's box reaches to 174, so a label has 106 of
        // width before it touches them.
        zeichnen::text(p, QRectF(130, y, 207, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(regel.wieviel), stil::textFett(15), stil::schriftDunkel);
        // Four rows end at 346 + 4 * 24 = 442; a fifth would end at 466, below the back button's
        // top edge at 455 in lage.cpp.
        y += 24;
    }
}

} // namespace

QImage hilfe(int dichte) {
    QImage bild = zeichnen::leinwand(plan::imgHilfe, stil::hell, dichte);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    kopf(p);
    tasten(p);
    punkte(p);
    // The help covers the whole window; its foot is a strip where the menu's lies.
    const QRect fuss = zuQt(plan::imFenster(plan::imgEntwickler));
    p.fillRect(fuss, stil::nacht);
    zeichnen::farbband(p, QRectF(fuss.left(), fuss.top(), fuss.width(), 2));
    return bild;
}

} // namespace artwork
