/*
 * Paints one transparent square canvas per piece type, with the bevelled square in that type's
 * colour, and pairs it with its name and output path.
 */
#include "steine.h"

#include "fensterplan.h"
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
        constexpr int kante = fensterplan::steinKante;
        QImage bild = zeichnen::durchsichtig(kante, kante, dichte);
        QPainter p(&bild);
        zeichnen::stein(p, QRectF(0, 0, kante, kante), stil::steinFarben[typ]);
        // The painter lets go of the picture before the list copies it, so the copy takes finished
        // pixels.
        p.end();
        bilder.push_back({steinName(typ), "system/gfx/" + steinName(typ) + ".jpg", bild});
    }
    return bilder;
}

} // namespace artwork
