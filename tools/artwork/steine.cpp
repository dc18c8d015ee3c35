#include "steine.h"

#include "stil.h"
#include "zeichnen.h"

namespace artwork {

QString steinName(int typ) {
    static const char* const farbwoerter[7] = {"hellblau", "blau", "orange", "gelb",
                                               "gruen",    "lila", "rot"};
    return QStringLiteral("brick_25x25_") + farbwoerter[typ];
}

std::vector<Bild> steine(int dichte) {
    std::vector<Bild> bilder;
    for (int typ = 0; typ < 7; ++typ) {
        QImage bild = zeichnen::durchsichtig(25, 25, dichte);
        QPainter p(&bild);
        zeichnen::stein(p, QRectF(0, 0, 25, 25), stil::steinFarben[typ]);
        p.end();
        bilder.push_back({steinName(typ), "system/gfx/" + steinName(typ) + ".jpg", bild});
    }
    return bilder;
}

} // namespace artwork
