/*
 * Arranges a list of pictures on one sheet in two passes. verteilen first walks the list and fixes
 * a top-left corner per picture plus the height they need together, because the canvas can't be
 * created before its height is known. bogen then draws pictures and names at those corners,
 * matching them by index.
 */
#include "bogen.h"

#include "stil.h"
#include "zeichnen.h"

#include <QFontMetrics>
#include <algorithm>

namespace artwork {

namespace {

constexpr int abstand = 16;
QFont schrift() {
    return stil::text(12);
}
constexpr int beschriftung = 18;
const QColor grund(0x80, 0x87, 0x91);

// Places every picture left to right and starts a new row when the next one would not fit.
std::vector<QPoint> verteilen(const std::vector<Bild>& bilder, int breite, int& hoehe) {
    std::vector<QPoint> orte;
    QPoint ort(abstand, abstand);
    int zeilenhoehe = 0;
    for (const Bild& bild : bilder) {
        const QSize groesse = zeichnen::flaeche(bild.pixel).size();
        // A name can be wider than its picture, so the wider of the two sets the slot and
        // neighbouring names don't collide.
        const int platz =
            std::max(groesse.width(), QFontMetrics(schrift()).horizontalAdvance(bild.name));
        // The first test keeps a picture too wide for the sheet in a row of its own instead of
        // wrapping again. At breite 1240 the limit is 1224: x 1000 with platz 230 gives 1230 and
        // wraps.
        if (ort.x() > abstand && ort.x() + platz > breite - abstand) {
            ort = QPoint(abstand, ort.y() + zeilenhoehe + beschriftung + abstand);
            zeilenhoehe = 0;
        }
        orte.push_back(ort);
        ort.rx() += platz + abstand;
        zeilenhoehe = std::max(zeilenhoehe, groesse.height());
    }
    // The last row is still open here, so its height is added now; an empty list gives 16 + 0 + 18
    // + 16 = 50.
    hoehe = ort.y() + zeilenhoehe + beschriftung + abstand;
    return orte;
}

} // namespace

QImage bogen(const std::vector<Bild>& bilder, int breite, int dichte) {
    int hoehe = 0;
    const std::vector<QPoint> orte = verteilen(bilder, breite, hoehe);
    QImage blatt = zeichnen::leinwand(breite, hoehe, grund, dichte);
    QPainter p(&blatt);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        const QImage& pixel = bilder[i].pixel;
        p.drawImage(orte[i], pixel);
        const int unten = orte[i].y() + zeichnen::flaeche(pixel).height();
        zeichnen::text(p, QRect(orte[i].x(), unten + 2, 360, beschriftung),
                       Qt::AlignLeft | Qt::AlignTop, bilder[i].name, schrift(), Qt::white);
    }
    return blatt;
}

} // namespace artwork
