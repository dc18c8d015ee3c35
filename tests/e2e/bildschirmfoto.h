#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

// A screenshot of the whole screen, read with the window's client origin, so that every
// question is asked in the window's own coordinates. Pictures are compared with a tolerance:
// the art is JPEG, and the screen may round colours differently from the decoder.
class Bildschirmfoto {
public:
    /* throws std::runtime_error when the file cannot be read */
    Bildschirmfoto(const QString& pfad, QPoint ursprung);

    // One picture laid on the window at ort; only the part ausschnitt (in the picture's own
    // coordinates, the whole picture when empty) takes part.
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

private:
    QRgb pixel(QPoint client) const;
    bool enthaelt(QPoint client) const;

    QImage foto_;
    QPoint ursprung_;
};
