/*
 * Runs betreteArbeitsordner on throwaway folder trees and checks where the process ends up, what
 * system/gfx is there and which message comes back. Each case builds a fresh Baum, which points
 * the working directory, HOME and XDG_DATA_HOME at the tree, and only then runs its preparation,
 * so that a case can override what Baum has set. Expected paths are written relative to the tree,
 * whose root changes with each Baum.
 */
#include "arbeitsordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A scratch tree with a start folder, a home, and installed pictures; the working directory
// and the environment the choice reads are restored afterwards.
class Baum {
public:
    // The initializer list reads the old values before the body changes them. Both variables
    // belong to the process, so two trees must not be alive side by side unless they are nested.
    Baum() : vorher_(QDir::currentPath()), home_(qgetenv("HOME")), xdg_(qgetenv("XDG_DATA_HOME")) {
        for (const char* ordner : {"start", "home", "installiert/gfx"}) {
            QDir(wurzel()).mkpath(ordner);
        }
        QDir::setCurrent(pfad("start"));
        qputenv("HOME", pfad("home").toUtf8());
        qunsetenv("XDG_DATA_HOME");
    }
    ~Baum() {
        // The destructor's body runs before ordner_ is destroyed, so the process has left the tree
        // by the time QTemporaryDir removes it.
        QDir::setCurrent(vorher_);
        qputenv("HOME", home_);
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; isNull keeps the two apart, where isEmpty would not.
        if (xdg_.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", xdg_);
        }
    }
    Baum(const Baum&) = delete;
    Baum& operator=(const Baum&) = delete;

    QString wurzel() const { return ordner_.path(); }
    QString pfad(const QString& relativ) const { return wurzel() + u'/' + relativ; }

private:
    QTemporaryDir ordner_;
    QString vorher_;
    QByteArray home_;
    QByteArray xdg_;
};

// The XDG default below HOME, which applies as long as XDG_DATA_HOME is unset.
const QString spielerOrdner = "home/.local/share/falbrik";

} // namespace

TEST(Arbeitsordner, ChoosesAndPreparesTheFolderTheGamePlaysIn) {
    struct Fall {
        const char* name;
        std::function<void(const Baum&)> vorbereiten;
        QString erwarteterOrdner; // relative to the tree
        // What system/gfx there is afterwards: a link to the installed pictures, or the
        // player's own folder with its file.
        bool eigeneBilder = false;
    };
    const std::vector<Fall> faelle = {
        {"a checkout plays where it is started",
         [](const Baum& baum) { QDir(baum.pfad("start")).mkpath("system/gfx"); }, "start"},
        {"an empty home gets the player's folder", [](const Baum&) {}, spielerOrdner},
        {"a file named system/gfx makes no checkout",
         [](const Baum& baum) {
             // Only system is a folder here; gfx becomes a regular file, so a check for mere
             // existence would take the start folder for a checkout.
             QDir(baum.pfad("start")).mkpath("system");
             QFile datei(baum.pfad("start/system/gfx"));
             ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
         },
         spielerOrdner},
        {"XDG_DATA_HOME moves the player's folder",
         [](const Baum& baum) { qputenv("XDG_DATA_HOME", baum.pfad("daten").toUtf8()); },
         "daten/falbrik"},
        {"a stale link is renewed",
         [](const Baum& baum) {
             // Nothing creates alt/gfx, so the link dangles. The check of symLinkTarget below then
             // demands that it lead to installiert/gfx.
             QDir(baum.pfad(spielerOrdner)).mkpath("system");
             QFile::link(baum.pfad("alt/gfx"), baum.pfad(spielerOrdner + "/system/gfx"));
         },
         spielerOrdner},
        {"a link made earlier is kept",
         [](const Baum& baum) {
             // The link already has the right target, so this case shows only that the end state
             // is right; that the link itself survives is checked by inode in the next test.
             QDir(baum.pfad(spielerOrdner)).mkpath("system");
             QFile::link(baum.pfad("installiert/gfx"), baum.pfad(spielerOrdner + "/system/gfx"));
         },
         spielerOrdner},
        {"the player's own picture folder is kept",
         [](const Baum& baum) {
             QDir(baum.pfad(spielerOrdner)).mkpath("system/gfx");
             QFile eigen(baum.pfad(spielerOrdner + "/system/gfx/eigen.jpg"));
             ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
         },
         spielerOrdner, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Baum baum;
        fall.vorbereiten(baum);

        EXPECT_EQ(betreteArbeitsordner(baum.pfad("installiert/gfx")), std::nullopt);

        // The working directory is reported with symbolic links resolved, so the expected path is
        // made canonical too; a temporary folder reached through a link would otherwise compare
        // unequal.
        EXPECT_EQ(QDir::currentPath(),
                  QFileInfo(baum.pfad(fall.erwarteterOrdner)).canonicalFilePath());
        // Both paths are relative and so looked up in the folder just entered. isDir follows
        // links, so a dangling gfx fails it.
        const QFileInfo system("system"), gfx("system/gfx");
        EXPECT_TRUE(system.isDir() && !system.isSymLink());
        EXPECT_TRUE(gfx.isDir());
        // Playing in a checkout must leave no trace in the home.
        if (fall.erwarteterOrdner == "start") {
            EXPECT_FALSE(QFileInfo::exists(baum.pfad("home/.local")));
        } else if (fall.eigeneBilder) {
            EXPECT_FALSE(gfx.isSymLink());
            EXPECT_TRUE(QFileInfo::exists("system/gfx/eigen.jpg"));
        } else {
            EXPECT_TRUE(gfx.isSymLink());
            EXPECT_EQ(gfx.symLinkTarget(), baum.pfad("installiert/gfx"));
        }
    }
}

// A second start finds the link the first one made and leaves it as it is, also when the
// installed path takes a detour through "..", as /usr/games/../share/falbrik does.
TEST(Arbeitsordner, ASecondStartKeepsTheLinkTheFirstMade) {
    // Both spellings name the same folder, but a plain comparison of the link's text with the path
    // would see a difference in the second.
    for (const QString installiert : {"installiert/gfx", "start/../installiert/gfx"}) {
        SCOPED_TRACE(installiert.toStdString());
        Baum baum;
        const QString start = QDir::currentPath();
        ASSERT_EQ(betreteArbeitsordner(baum.pfad(installiert)), std::nullopt);
        // Held open, the first link keeps its inode from being handed to a new one.
        const int ersterLink = ::open("system/gfx", O_PATH | O_NOFOLLOW | O_CLOEXEC);
        ASSERT_GE(ersterLink, 0);
        struct stat vorher {};
        ASSERT_EQ(::fstat(ersterLink, &vorher), 0);

        // The first call moved the process into the player's folder; the second must begin where
        // the first did.
        ASSERT_TRUE(QDir::setCurrent(start));
        EXPECT_EQ(betreteArbeitsordner(baum.pfad(installiert)), std::nullopt);
        struct stat nachher {};
        // lstat looks at the link itself. stat would follow it to the pictures' folder, whose
        // inode stays the same even if the link were made anew.
        EXPECT_EQ(::lstat("system/gfx", &nachher), 0);
        EXPECT_TRUE(S_ISLNK(nachher.st_mode));
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        ::close(ersterLink);
    }
}

// Root may write anywhere, so an unusable data folder is one below a regular file.
TEST(Arbeitsordner, SaysWhatIsMissingAndWhereItLookedWhenNoFolderWorks) {
    struct Fall {
        const char* name;
        std::function<void(const Baum&)> vorbereiten;
        QString installiert;
        QString grund;
    };
    const std::vector<Fall> faelle = {
        {"data folder cannot be made",
         [](const Baum& baum) {
             QFile datei(baum.pfad("datei"));
             ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
             qputenv("XDG_DATA_HOME", baum.pfad("datei/daten").toUtf8());
         },
         "installiert/gfx", "der Ordner %1/datei/daten/falbrik kann nicht angelegt werden."},
        {"installed pictures missing", [](const Baum&) {}, "nirgends/gfx",
         "die Bilder des Spiels fehlen."},
        {"a file in place of the pictures",
         [](const Baum& baum) {
             QDir(baum.pfad(spielerOrdner)).mkpath("system");
             QFile datei(baum.pfad(spielerOrdner + "/system/gfx"));
             ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
         },
         "installiert/gfx", "%1/" + spielerOrdner + "/system/gfx ist kein Ordner."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Baum baum;
        fall.vorbereiten(baum);
        // Read back rather than put together from the tree's path, so that it has the form the
        // process itself sees.
        const QString start = QDir::currentPath();

        const auto meldung = betreteArbeitsordner(baum.pfad(fall.installiert));

        ASSERT_TRUE(meldung.has_value());
        // Where grund holds no %1, as for the missing pictures, arg leaves the text unchanged.
        EXPECT_EQ(*meldung, "FALBRIK kann nicht starten: " + fall.grund.arg(baum.wurzel()) +
                                "\n\nDie Bilder des Spiels wurden gesucht in:\n" + start +
                                "/system/gfx\n" + baum.pfad(fall.installiert));
        // In the last case the player's folder exists already, yet a failed call must still leave
        // the process where it started.
        EXPECT_EQ(QDir::currentPath(), start);
    }
}
