#include "spielbild.h"

#include "qtplan.h"
#include "stil.h"
#include "zeichnen.h"

#include <QLinearGradient>

namespace artwork {

namespace {

namespace plan = fensterplan;

// Where the window puts its squares and counters; the boxes are drawn around them.
constexpr QRect brunnen = zuQt(plan::brett);
constexpr QRect vorschau = zuQt(plan::vorschau);
// The counters' digits end at the right edge of their labels' places, which share it.
constexpr int zaehlerRechts = plan::imFenster(plan::lblLevel).rechts();
constexpr int zaehlerZeilen[3] = {plan::imFenster(plan::lblLevel).oben(),
                                  plan::imFenster(plan::lblReihen).oben(),
                                  plan::imFenster(plan::lblScore).oben()};
const char* const zaehlerNamen[3] = {"LEVEL", "LINES", "SCORE"};
// Both cards of the sidebar share this column, centred on the preview.
constexpr int spalteLinks = 266;
constexpr int spalteBreite = 90;

void zeichneBrunnen(QPainter& p) {
    QLinearGradient verlauf(brunnen.topLeft(), brunnen.bottomLeft());
    verlauf.setColorAt(0, stil::brunnenOben);
    verlauf.setColorAt(1, stil::brunnenUnten);
    p.fillRect(brunnen, verlauf);
    for (int x = brunnen.left(); x <= brunnen.right() + 1; x += 25) {
        p.fillRect(QRect(x, 0, 1, brunnen.height()), stil::gitter);
    }
    for (int y = 0; y <= brunnen.bottom() + 1; y += 25) {
        p.fillRect(QRect(brunnen.left(), y, brunnen.width() + 1, 1), stil::gitter);
    }
}

void zeichneVorschau(QPainter& p) {
    const QRect karte(spalteLinks, 24, spalteBreite, 137);
    zeichnen::karte(p, karte);
    zeichnen::text(p, QRect(karte.left(), karte.top() + 4, karte.width(), 20), Qt::AlignCenter,
                   "NEXT", stil::ueberschrift(12), stil::akzent);
    p.fillRect(vorschau.adjusted(-2, -2, 2, 2), stil::kasten);
}

void zeichneZaehler(QPainter& p) {
    zeichnen::karte(p, QRect(spalteLinks, 180, spalteBreite, 163));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        const int oben = zaehlerZeilen[i];
        zeichnen::text(p, QRect(spalteLinks + 8, oben - 22, 70, 16),
                       Qt::AlignLeft | Qt::AlignVCenter, zaehlerNamen[i], stil::ueberschrift(11),
                       stil::akzent);
        // Five pixels right of the digits; to the left there is room for eleven of them.
        const QRectF kasten(spalteLinks + 5.5, oben - 4.5, zaehlerRechts + 5 - spalteLinks - 5, 21);
        p.setPen(stil::linie);
        p.setBrush(stil::kasten);
        p.drawRoundedRect(kasten, 4, 4);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void zeichneEmblem(QPainter& p) {
    const qreal zelle = 11;
    const qreal mitte = spalteLinks + spalteBreite / 2.0;
    zeichnen::emblem(p, QPointF(std::floor(mitte - 1.5 * zelle), 388), zelle);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen::text(p, QRect(spalteLinks - 6, 440, spalteBreite + 12, 24), Qt::AlignCenter,
                   "FALBRIK", stil::ueberschrift(16), stil::schriftHell);
    zeichnen::farbband(p, QRectF(spalteLinks + 10, 468, spalteBreite - 20, 3));
}

} // namespace

QImage spielbild(int dichte) {
    QImage bild = zeichnen::leinwand(plan::imgBackground, stil::nacht, dichte);
    QPainter p(&bild);
    zeichneBrunnen(p);
    zeichneVorschau(p);
    zeichneZaehler(p);
    zeichneEmblem(p);
    return bild;
}

} // namespace artwork
