#include "symbol.h"

#include "stil.h"
#include "zeichnen.h"

#include <QLinearGradient>
#include <cmath>

namespace artwork {

namespace {

QImage symbol(int kante) {
    QImage bild = zeichnen::durchsichtig(kante, kante, 1);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal k = kante;
    QLinearGradient verlauf(0, 0, 0, k);
    verlauf.setColorAt(0, stil::tafel);
    verlauf.setColorAt(1, stil::nacht);
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(0, 0, k, k), k * 0.2, k * 0.2);

    // The F is 3 squares wide and 4 high; whole pixels per square keep the edges sharp. Its
    // weight lies left, so it sits a quarter square right of the geometric centre.
    const int zelle = kante * 3 / 16;
    const QPointF ort(std::floor((kante - 2.5 * zelle) / 2.0), (kante - 4 * zelle) / 2);
    zeichnen::emblem(p, ort, zelle);
    return bild;
}

} // namespace

std::vector<Bild> symbole() {
    std::vector<Bild> bilder;
    for (int kante : {32, 48, 64, 96, 128, 256, 512}) {
        const QString name = QStringLiteral("falbrik-%1").arg(kante);
        bilder.push_back({name, "gui/bilder/" + name + ".png", symbol(kante)});
    }
    return bilder;
}

} // namespace artwork
