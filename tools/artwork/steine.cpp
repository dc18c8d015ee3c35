#include "steine.h"

#include "stil.h"
#include "zeichnen.h"

std::vector<Bild> steine() {
    static const char* const farbwoerter[7] = {"hellblau", "blau", "orange", "gelb",
                                               "gruen",    "lila", "rot"};
    std::vector<Bild> bilder;
    for (int typ = 0; typ < 7; ++typ) {
        QImage bild = zeichnen::leinwand(25, 25, stil::steinFarben[typ]);
        QPainter p(&bild);
        zeichnen::stein(p, QRectF(0, 0, 25, 25), stil::steinFarben[typ]);
        p.end();
        const QString name = QStringLiteral("brick_25x25_") + farbwoerter[typ];
        bilder.push_back({name, "system/gfx/" + name + ".jpg", bild});
    }
    return bilder;
}
