/*
 * Draws the picture buttons in their normal and pressed states. knoepfe goes through the buttons
 * of the layout; stilVon finds the matching row in the style table, and zeichneKnopf cuts the
 * piece of background behind the button out of its host picture and paints the face and word on
 * top. The host pictures must therefore be finished and in the set before this runs. They are read
 * but not changed, since the face is painted on a copy.
 */
#include "knoepfe.h"

#include "stil.h"
#include "zeichnen.h"

#include <QLinearGradient>
#include <QMargins>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace artwork {

namespace {

namespace plan = fensterplan;

// How a button's face is drawn: over which picture of the layout, how far inside its edges,
// and with which font for its word.
struct Knopfstil {
    // Held by reference because stilVon compares addresses; a row has to name the very object the
    // button refers to.
    const plan::Bauteil& bild;
    const plan::Bauteil& wirt; // the picture behind the button
    QMargins rand;             // space between the picture's edge and the drawn button
    // A function rather than a finished QFont: the table is set up before main, when neither the
    // application object nor the fonts loaded by schriftenLaden exist.
    QFont (*schrift)(int pixel);
    int groesse;
};

// The back button's bottom margin is larger because its panel hides the picture's last row.
// clang-format off
const Knopfstil knopfstile[] = {
    {plan::imgSpielstarten, plan::imgMenu, {0, 0, 0, 2}, stil::textFett, 16},
    {plan::imgHighscores, plan::imgMenu, {0, 0, 0, 2}, stil::textFett, 16},
    {plan::imgCredits, plan::imgMenu, {0, 0, 0, 2}, stil::textFett, 16},
    {plan::imgBeenden, plan::imgMenu, {0, 0, 0, 2}, stil::textFett, 16},
    {plan::imgZurueck, plan::imgMenu, {8, 1, 8, 4}, stil::textFett, 13},
    {plan::imgPauseWeiter, plan::imgPause, {16, 0, 16, 2}, stil::textFett, 15},
    {plan::imgPauseBeenden, plan::imgPause, {16, 0, 16, 2}, stil::textFett, 15},
    {plan::imgHilfeButton, plan::imgBackground, {1, 1, 1, 1}, stil::ueberschrift, 14},
    {plan::imgHighscoreSpeichern, plan::imgHighscore, {3, 0, 14, 2}, stil::textFett, 13},
};
// clang-format on

const Knopfstil& stilVon(const plan::Bildknopf& knopf) {
    for (const Knopfstil& stil : knopfstile) {
        if (&stil.bild == &knopf.bild) {
            return stil;
        }
    }
    throw std::runtime_error(std::string("no style for the button ") + knopf.bild.name);
}

constexpr qreal kante = 2; // the raised lower edge, gone when pressed

// Expects a painter without a pen and a face that leaves kante free below it. The edge is painted
// first, so that the face covers all of it but the lowest strip.
void erhaben(QPainter& p, const QRectF& flaeche, qreal radius) {
    p.setBrush(stil::knopfKante);
    p.drawRoundedRect(flaeche.translated(0, kante), radius, radius);
    QLinearGradient verlauf(flaeche.topLeft(), flaeche.bottomLeft());
    verlauf.setColorAt(0, stil::knopfOben);
    verlauf.setColorAt(1, stil::knopfUnten);
    p.setBrush(verlauf);
    p.drawRoundedRect(flaeche, radius, radius);
}

void versenkt(QPainter& p, const QRectF& flaeche, qreal radius) {
    QLinearGradient verlauf(flaeche.topLeft(), flaeche.bottomLeft());
    verlauf.setColorAt(0, stil::knopfGedruecktOben);
    verlauf.setColorAt(1, stil::knopfGedruecktUnten);
    p.setBrush(verlauf);
    p.drawRoundedRect(flaeche, radius, radius);
    // A shadow along the inner top edge makes the face look sunk in.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.5));
    // Clipping to the upper half limits the outline to the top and the upper sides; a full ring
    // would read as a border. The restore below also lifts the clip, which would otherwise cut the
    // button's word.
    p.setClipRect(flaeche.adjusted(0, 0, 0, -flaeche.height() / 2));
    p.drawRoundedRect(flaeche.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    p.restore();
}

QImage zeichneKnopf(const plan::Bildknopf& knopf, const QImage& grund, int dichte, bool gedrueckt) {
    const Knopfstil& stil = stilVon(knopf);
    // Both places are in window pixels, so their difference is the button's place within its host.
    // With the places in lage.cpp, imgSpielstarten at (60, 150) over imgMenu at (0, 105) gives
    // (60, 45).
    const QRect ort =
        zuQt(plan::imFenster(knopf.bild)).translated(-zuQt(plan::imFenster(stil.wirt).ecke()));
    // QImage::copy counts device pixels, hence the factor: at density 2 the corner (60, 45)
    // becomes (120, 90).
    QImage bild = grund.copy(QRect(ort.topLeft() * dichte, ort.size() * dichte))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);

    const QRectF form = QRectF(zeichnen::flaeche(bild)).marginsRemoved(stil.rand.toMarginsF());
    // Low buttons get a smaller radius. imgZurueck, 100 x 25 in lage.cpp, shrinks to 84 x 20 by
    // its margins and gets 5; a form 32 high would get 8 and is held at 6.
    const qreal radius = std::min<qreal>(6, form.height() / 4);
    // Both states have the same height, and the pressed one lies 2 lower. The word is centred in
    // this rectangle, so it moves down with the face.
    const QRectF flaeche = form.adjusted(0, gedrueckt ? kante : 0, 0, gedrueckt ? 0 : -kante);
    if (gedrueckt) {
        versenkt(p, flaeche, radius);
    } else {
        erhaben(p, flaeche, radius);
    }
    zeichnen::text(p, flaeche, Qt::AlignCenter, QString::fromUtf8(knopf.wort),
                   stil.schrift(stil.groesse),
                   gedrueckt ? stil::schriftHell.darker(115) : stil::schriftHell);
    return bild;
}

} // namespace

std::vector<Bild> knoepfe(const Bildsatz& hintergruende) {
    std::vector<Bild> bilder;
    const int dichte = hintergruende.dichte();
    for (const plan::Bildknopf& knopf : plan::bildknoepfe) {
        const QImage& grund = hintergruende[stilVon(knopf).wirt.name];
        // Drawn once and stored twice, so the layout's picture and the normal file start from
        // identical pixels.
        const QImage normal = zeichneKnopf(knopf, grund, dichte, false);
        bilder.push_back(layoutBild(knopf.bild, normal));
        bilder.push_back(laufzeitBild(knopf.normalDatei, normal));
        bilder.push_back(
            laufzeitBild(knopf.gedruecktDatei, zeichneKnopf(knopf, grund, dichte, true)));
    }
    return bilder;
}

} // namespace artwork
