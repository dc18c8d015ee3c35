#pragma once

#include "arbeitsverzeichnis.h"

#include <QByteArray>
#include <QString>

// A fresh working directory holding a copy of the game's run-time pictures (system/gfx),
// entered for the lifetime of the object: the window reads its brick files relative to it.
class Spielordner {
public:
    Spielordner();

    // Copies the pictures into system/gfx, again after a test removed the folder.
    void legeBilderAn();
    /* pfad relative to the working directory */
    void entferne(const QString& pfad);
    void schreibe(const QString& pfad, const QByteArray& inhalt);

private:
    Arbeitsverzeichnis verzeichnis_;
};
