/*
 * Fills system/gfx under the current directory with pictures, as copies or as one link to their
 * folder, and changes single files there for a test. The working directory is a member built
 * before the constructor body runs, so the relative paths already point into it.
 */
#include "spielordner.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <utility>

Spielordner::Spielordner(Bilder bilder, QString quelle)
    : bilder_(bilder), quelle_(quelle.isEmpty() ? gelieferteBilder() : std::move(quelle)) {
    legeBilderAn();
}

QString Spielordner::gelieferteBilder() {
    return QStringLiteral(FALBRIK_QUELLE "/system/gfx");
}

void Spielordner::legeBilderAn() {
    const QDir quelle(quelle_);
    const QDir ziel(QStringLiteral("system/gfx"));
    if (bilder_ == Bilder::verweis) {
        // The target is absolute because a relative one would be resolved from system, not from
        // the working directory.
        if (!QDir().mkpath(QStringLiteral("system")) ||
            !QFile::link(quelle.absolutePath(), ziel.path())) {
            throw std::runtime_error("cannot link system/gfx");
        }
        return;
    }
    if (!QDir().mkpath(ziel.path())) {
        throw std::runtime_error("cannot create system/gfx");
    }
    for (const QString& name : quelle.entryList(QDir::Files)) {
        // QFile::copy refuses to overwrite, so a second call needs the old files gone.
        if (!QFile::copy(quelle.filePath(name), ziel.filePath(name))) {
            throw std::runtime_error("cannot copy " + name.toStdString());
        }
    }
}

void Spielordner::entferne(const QString& pfad) {
    if (!QFile::remove(pfad)) {
        throw std::runtime_error("cannot remove " + pfad.toStdString());
    }
}

void Spielordner::schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        datei.write(inhalt) != inhalt.size()) {
        throw std::runtime_error("cannot write " + pfad.toStdString());
    }
}
