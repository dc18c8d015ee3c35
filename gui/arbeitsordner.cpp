/*
 * Makes the pictures reachable by a relative path before the game starts. If the current directory
 * lacks them, the installed pictures are checked, the player's folder and its link are prepared,
 * and the directory change comes last. An empty optional means success throughout; a failing
 * step's reason is wrapped into one message.
 */
#include "arbeitsordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString bilderOrdner = QStringLiteral("system/gfx");

QString spielerOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/falbrik");
}

// Call this before the directory changes, since the first path searched is resolved against the
// current one. The single arg() call fills all three places at once, so a "%1" inside a path stays
// as it is.
QString meldung(const QString& grund, const QString& installierteBilder) {
    return QStringLiteral("FALBRIK kann nicht starten: %1\n\n"
                          "Die Bilder des Spiels wurden gesucht in:\n%2\n%3")
        .arg(grund, QDir::current().absoluteFilePath(bilderOrdner), installierteBilder);
}

// A link is renewed whenever it leads anywhere but to the installed pictures, so that a moved or
// reinstalled copy finds its own pictures again.
std::optional<QString> verlinkeBilder(const QString& link, const QString& installierteBilder) {
    // isSymLink() is asked first because exists() follows the link and is false for a dangling
    // one.
    const QFileInfo vorhanden(link);
    if (vorhanden.isSymLink()) {
        if (vorhanden.symLinkTarget() == installierteBilder) {
            return std::nullopt;
        }
        // Removes the link itself, not the pictures it leads to.
        if (!QFile::remove(link)) {
            return QStringLiteral("der veraltete Verweis %1 kann nicht ersetzt werden.").arg(link);
        }
    } else if (vorhanden.exists()) {
        return vorhanden.isDir() ? std::nullopt
                                 : std::optional(QStringLiteral("%1 ist kein Ordner.").arg(link));
    }
    // A second copy of the game may have made the same link a moment ago.
    if (!QFile::link(installierteBilder, link) && !QFileInfo(link).isSymLink()) {
        return QStringLiteral("der Verweis %1 kann nicht angelegt werden.").arg(link);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> betreteArbeitsordner(const QString& installierteBilder) {
    if (QFileInfo(bilderOrdner).isDir()) {
        return std::nullopt;
    }
    // Absolute, because a relative link target would be resolved from the link's own folder;
    // cleaned, because verlinkeBilder compares targets as text: /opt/a/../b becomes /opt/b.
    const QString bilder = QDir::cleanPath(QDir::current().absoluteFilePath(installierteBilder));
    if (!QFileInfo(bilder).isDir()) {
        return meldung(QStringLiteral("die Bilder des Spiels fehlen."), bilder);
    }
    const QString ordner = spielerOrdner();
    // Stops at system, as the link itself must take the name gfx.
    if (!QDir().mkpath(ordner + QStringLiteral("/system"))) {
        return meldung(QStringLiteral("der Ordner %1 kann nicht angelegt werden.").arg(ordner),
                       bilder);
    }
    if (const auto fehler = verlinkeBilder(ordner + u'/' + bilderOrdner, bilder)) {
        return meldung(*fehler, bilder);
    }
    if (!QDir::setCurrent(ordner)) {
        return meldung(QStringLiteral("der Ordner %1 ist nicht zu betreten.").arg(ordner), bilder);
    }
    return std::nullopt;
}
