#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh working directory holding a copy of the game's run-time pictures (system/gfx),
// entered for the lifetime of the object: the window reads its brick files relative to it.
class Spielordner {
public:
    Spielordner();
    ~Spielordner();
    Spielordner(const Spielordner&) = delete;
    Spielordner& operator=(const Spielordner&) = delete;

    /* pfad relative to the working directory */
    void entferne(const QString& pfad);
    void schreibe(const QString& pfad, const QByteArray& inhalt);

private:
    QTemporaryDir ordner_;
    QString vorher_;
};
