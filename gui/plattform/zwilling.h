#pragma once

#include "dekodierung.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

// Where a picture's file drawn at 'dichte' is stored: "X.jpg" itself at 1, "X@2x.jpg" at 2, the
// name under which Qt, the game, its generator and its tests look for it.
/* dichte 1 or 2 */
QString mitDichte(const QString& pfad, int dichte);

// The twin of a picture, drawn at twice the density for screens with a device pixel ratio
// above 1, stored beside the picture's file as "X@2x.jpg" for "X.jpg". It is read and decoded
// only when first asked for, once for every copy of the handle, so that a screen at ratio 1
// never pays for it. A twin that is missing, cannot be decoded or is not of exactly twice the
// picture's size counts as none: the picture is then shown from its own file.
class Zwilling {
public:
    // Told why a twin that is there cannot be used, on the thread that first asks for it.
    using Melder = std::function<void(const char* grund)>;

    /* no twin */
    Zwilling() = default;
    /* pfad: the picture's own file, in the file system or a resource (":/...");
       einfach: the picture's size; melder: none for a twin whose fault is nobody's concern */
    static Zwilling neben(const QString& pfad, QSize einfach, Melder melder = {});

    // The twin with device pixel ratio 2, or a null picture when there is none.
    const QImage& bild() const;
    // Adds the twin's reading and decoding to auftraege, for a worker thread, unless it has been
    // read or handed over already; false for no twin.
    bool dekodiereVoraus(Dekodierung::Auftraege& auftraege) const;
    /* Dekodierung::Ort::nirgends for no twin */
    Dekodierung::Ort dekodierort() const;

private:
    struct Zustand {
        /* reads and decodes the twin's file */
        Dekodierung dekodierung;
        QImage bild;
        Melder melder;
    };
    std::shared_ptr<Zustand> zustand_;
};
