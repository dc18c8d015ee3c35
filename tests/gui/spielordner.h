#pragma once

#include "arbeitsverzeichnis.h"

#include <QByteArray>
#include <QString>

// A fresh working directory holding the game's run-time pictures (system/gfx), entered for the
// lifetime of the object: the window reads its brick files relative to it.
class Spielordner {
public:
    // A copy, which a test may change; or a link to the game's own folder, which costs nothing
    // for a test that makes thousands of windows and changes no picture.
    enum class Bilder { kopie, verweis };

    /* quelle: the folder the pictures come from, the game's own unless given */
    explicit Spielordner(Bilder bilder = Bilder::kopie, QString quelle = {});

    /* the game's own pictures, in the source tree */
    static QString gelieferteBilder();

    // Puts the pictures into system/gfx, again after a test removed the folder.
    void legeBilderAn();
    /* pfad relative to the working directory */
    void entferne(const QString& pfad);
    void schreibe(const QString& pfad, const QByteArray& inhalt);

private:
    Arbeitsverzeichnis verzeichnis_;
    Bilder bilder_;
    QString quelle_;
};
