#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

// A screenshot of the whole screen, read with the window's client origin, so that every
// question is asked in the window's own coordinates. Pictures are compared with a tolerance:
// the art is JPEG, and the screen may round colours differently from the decoder. At a
// density of 2 the window has two screen pixels for each of its own, and the pictures compared
// with it are the twins drawn at that density.
class Bildschirmfoto {
public:
    /* ursprung in screen pixels; throws std::runtime_error when the file cannot be read */
    Bildschirmfoto(const QString& pfad, QPoint ursprung, int dichte = 1);

    // One picture laid on the window at ort; only the part ausschnitt (in the picture's own
    // coordinates, the whole picture when empty) takes part. ort and ausschnitt are in the
    // window's pixels, the picture at the screenshot's density.
    struct Auflage {
        QImage bild;
        QPoint ort;
        QRect ausschnitt;
    };

    struct Vergleich {
        long pixel = 0;
        long passend = 0;
        bool stimmt() const { return pixel > 0 && passend * 100 >= pixel * 97; }
    };

    // Compares the window with the pictures laid on it in order, a later one over an earlier
    // one, as the window's own stacking would draw them.
    Vergleich vergleiche(const std::vector<Auflage>& auflagen) const;

    /* the piece type 0..6 whose brick fills board square (x, y), or -1 */
    int steinAuf(int x, int y, const std::array<QImage, 7>& steine) const;

    // The same client rectangle in both screenshots, pixel for pixel within the tolerance.
    bool gleichWie(const Bildschirmfoto& anderes, const QRect& bereich) const;

    // Whether the client rectangle holds detail finer than the window's pixels: at least one
    // screen pixel in a hundred differs from the first of its window pixel's block. A window
    // whose pictures are scaled up from its own pixels has none.
    bool feinerAlsFensterpixel(const QRect& bereich) const;

private:
    /* client in screen pixels from the window's origin */
    QRgb pixel(QPoint client) const;
    bool enthaelt(QPoint client) const;
    QRect geraet(const QRect& fenster) const;

    QImage foto_;
    QPoint ursprung_;
    int dichte_;
};
