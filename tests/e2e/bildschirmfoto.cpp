/*
 * Answers questions about a window inside a full screenshot by comparing pixels. Callers give
 * places in window pixels; these are multiplied by the density, and pixel() and enthaelt() then
 * add the window's origin, which is already in screen pixels. Comparisons with pictures or with a
 * second screenshot go through aehnlich(), while the search for fine detail compares exact
 * colours.
 */
#include "bildschirmfoto.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Equal decoders give equal pixels; the margin covers a screen that rounds differently.
constexpr int toleranz = 32;

bool aehnlich(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz &&
           std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

// Scales the wanted part to the picture's pixels and clips it to the picture, so vergleiche()
// reads only pixels that exist. At density 2 the part 0,25,25,25 becomes 0,50,50,50.
QRect sichtbarerTeil(const Bildschirmfoto::Auflage& auflage, int dichte) {
    const QRect ganz = auflage.bild.rect();
    const QRect ausschnitt(auflage.ausschnitt.topLeft() * dichte,
                           auflage.ausschnitt.size() * dichte);
    return ausschnitt.isEmpty() ? ganz : ausschnitt.intersected(ganz);
}

} // namespace

Bildschirmfoto::Bildschirmfoto(const QString& pfad, QPoint ursprung, int dichte)
    : ursprung_(ursprung), dichte_(dichte) {
    if (!foto_.load(pfad)) {
        throw std::runtime_error("cannot read screenshot " + pfad.toStdString());
    }
    // One format without transparency lets pixel values be compared directly, whatever the file
    // held.
    foto_ = foto_.convertToFormat(QImage::Format_RGB32);
}

QRgb Bildschirmfoto::pixel(QPoint client) const {
    return foto_.pixel(client + ursprung_);
}

bool Bildschirmfoto::enthaelt(QPoint client) const {
    return foto_.rect().contains(client + ursprung_);
}

QRect Bildschirmfoto::geraet(const QRect& fenster) const {
    return {fenster.topLeft() * dichte_, fenster.size() * dichte_};
}

Bildschirmfoto::Vergleich Bildschirmfoto::vergleiche(const std::vector<Auflage>& auflagen) const {
    // Paint the expected window first, so that a covered pixel counts only once.
    QRect flaeche;
    for (const Auflage& auflage : auflagen) {
        // The area grows to the rectangle around all pictures. Two of 25x25 at (0,0) and (50,0)
        // give 75x25, with a gap between them.
        flaeche |= sichtbarerTeil(auflage, dichte_).translated(auflage.ort * dichte_);
    }
    QImage erwartet(flaeche.size(), QImage::Format_ARGB32);
    erwartet.fill(Qt::transparent);
    for (const Auflage& auflage : auflagen) {
        const QRect teil = sichtbarerTeil(auflage, dichte_);
        // ort is where the whole picture's corner lies, so a part keeps its offset: a picture at
        // (100,0) cut to begin at (0,25) is painted from (100,25).
        const QPoint ziel = auflage.ort * dichte_ + teil.topLeft() - flaeche.topLeft();
        for (int y = 0; y < teil.height(); ++y) {
            for (int x = 0; x < teil.width(); ++x) {
                const QRgb farbe = auflage.bild.pixel(teil.topLeft() + QPoint(x, y));
                // Full alpha marks the pixel as painted; the gaps stay transparent and are skipped
                // in the count below.
                erwartet.setPixel(ziel + QPoint(x, y), farbe | 0xff000000u);
            }
        }
    }

    Vergleich ergebnis;
    for (int y = 0; y < erwartet.height(); ++y) {
        for (int x = 0; x < erwartet.width(); ++x) {
            const QRgb soll = erwartet.pixel(x, y);
            if (qAlpha(soll) == 0) {
                continue;
            }
            ++ergebnis.pixel;
            const QPoint client = flaeche.topLeft() + QPoint(x, y);
            // A pixel beyond the screenshot's edge has been counted already and is a mismatch;
            // enthaelt() must come first so that it is not read.
            if (enthaelt(client) && aehnlich(pixel(client), soll)) {
                ++ergebnis.passend;
            }
        }
    }
    return ergebnis;
}

int Bildschirmfoto::steinAuf(int x, int y, const std::array<QImage, 7>& steine) const {
    // Squares are 25 window pixels wide and the board begins 10 from the left: square (3,2) is at
    // (85,50), or (170,100) at density 2.
    const QPoint ecke = QPoint(25 * x + 10, 25 * y) * dichte_;
    for (int typ = 0; typ < static_cast<int>(steine.size()); ++typ) {
        const QImage& stein = steine[static_cast<std::size_t>(typ)];
        int passend = 0;
        for (int sy = 0; sy < stein.height(); ++sy) {
            for (int sx = 0; sx < stein.width(); ++sx) {
                if (aehnlich(pixel(ecke + QPoint(sx, sy)), stein.pixel(sx, sy))) {
                    ++passend;
                }
            }
        }
        // A brick under a panel's edge or half drawn does not count.
        if (passend * 10 >= stein.width() * stein.height() * 9) {
            // The first type with nine tenths of its pixels matching wins: of 625 pixels, 563 are
            // enough and 562 are not.
            return typ;
        }
    }
    return -1;
}

bool Bildschirmfoto::gleichWie(const Bildschirmfoto& anderes, const QRect& bereich) const {
    const QRect teil = geraet(bereich);
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        for (int x = teil.left(); x <= teil.right(); ++x) {
            if (!aehnlich(pixel({x, y}), anderes.pixel({x, y}))) {
                return false;
            }
        }
    }
    return true;
}

bool Bildschirmfoto::feinerAlsFensterpixel(const QRect& bereich) const {
    const QRect teil = geraet(bereich);
    long verschieden = 0;
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        for (int x = teil.left(); x <= teil.right(); ++x) {
            // The first pixel of the block: at density 2, x = 7 belongs to the block at 6. At
            // density 1 each pixel is its own block, so nothing differs.
            const QPoint block(x - x % dichte_, y - y % dichte_);
            verschieden += pixel({x, y}) != pixel(block);
        }
    }
    return verschieden * 100 >= static_cast<long>(teil.width()) * teil.height();
}
