#include "knoepfe.h"

#include "lage.h"
#include "stil.h"
#include "zeichnen.h"

#include <QLinearGradient>
#include <QMargins>
#include <algorithm>

namespace {

struct Knopf {
    const char* bauteil; // the picture of the layout that shows the face
    const char* datei;   // file name under system/gfx/ without "_on" and extension
    const char* wort;
    const char* wirt; // the picture behind the button
    QMargins rand;    // space between the picture's edge and the drawn button
    QFont (*schrift)(int pixel);
    int groesse;
};

// The back button's bottom margin is larger because its panel hides the picture's last row.
// clang-format off
const Knopf knopfListe[] = {
    {"imgSpielstarten", "menu_spiel_starten", "Spiel starten", "imgMenu", {0, 0, 0, 2}, stil::textFett, 16},
    {"imgHighscores", "menu_highscores", "Highscores", "imgMenu", {0, 0, 0, 2}, stil::textFett, 16},
    {"imgCredits", "menu_credits", "Credits", "imgMenu", {0, 0, 0, 2}, stil::textFett, 16},
    {"imgBeenden", "menu_beenden", "Beenden", "imgMenu", {0, 0, 0, 2}, stil::textFett, 16},
    {"imgZurueck", "menu_zurueck", "Zurück", "imgMenu", {8, 1, 8, 4}, stil::textFett, 13},
    {"imgPauseWeiter", "pause_weiter", "Weiter", "imgPause", {16, 0, 16, 2}, stil::textFett, 15},
    {"imgPauseBeenden", "pause_beenden", "Beenden", "imgPause", {16, 0, 16, 2}, stil::textFett, 15},
    {"imgHilfeButton", "background_help", "?", "imgBackground", {1, 1, 1, 1}, stil::ueberschrift, 14},
    {"imgHighscoreSpeichern", "highscore_speichern", "Speichern", "imgHighscore", {3, 0, 14, 2}, stil::textFett, 13},
};
// clang-format on

constexpr qreal kante = 2; // the raised lower edge, gone when pressed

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
    p.setClipRect(flaeche.adjusted(0, 0, 0, -flaeche.height() / 2));
    p.drawRoundedRect(flaeche.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    p.restore();
}

QImage zeichneKnopf(const Knopf& knopf, const QImage& grund, int dichte, bool gedrueckt) {
    const QRect ort = lage(knopf.bauteil).translated(-lage(knopf.wirt).topLeft());
    QImage bild = grund.copy(QRect(ort.topLeft() * dichte, ort.size() * dichte))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);

    const QRectF form = QRectF(zeichnen::flaeche(bild)).marginsRemoved(knopf.rand.toMarginsF());
    const qreal radius = std::min<qreal>(6, form.height() / 4);
    const QRectF flaeche = form.adjusted(0, gedrueckt ? kante : 0, 0, gedrueckt ? 0 : -kante);
    if (gedrueckt) {
        versenkt(p, flaeche, radius);
    } else {
        erhaben(p, flaeche, radius);
    }
    zeichnen::text(p, flaeche, Qt::AlignCenter, QString::fromUtf8(knopf.wort),
                   knopf.schrift(knopf.groesse),
                   gedrueckt ? stil::schriftHell.darker(115) : stil::schriftHell);
    return bild;
}

} // namespace

std::vector<Bild> knoepfe(const Bildsatz& hintergruende) {
    std::vector<Bild> bilder;
    for (const Knopf& knopf : knopfListe) {
        const QImage& grund = hintergruende[knopf.wirt];
        const QString datei = QString::fromLatin1(knopf.datei);
        const QImage normal = zeichneKnopf(knopf, grund, hintergruende.dichte(), false);
        bilder.push_back(
            {knopf.bauteil, QStringLiteral("gui/bilder/%1.jpg").arg(knopf.bauteil), normal});
        bilder.push_back({datei, "system/gfx/" + datei + ".jpg", normal});
        bilder.push_back({datei + "_on", "system/gfx/" + datei + "_on.jpg",
                          zeichneKnopf(knopf, grund, hintergruende.dichte(), true)});
    }
    return bilder;
}
