/*
 * Checks how the table deals with its file on disk: missing file or folder, a folder in its place,
 * permissions, and a write that breaks off. Each test has its own working directory and an empty
 * table, and afterwards looks at the error text, the file's bytes and the names in system/, where
 * a leftover temporary file would show. Tests that lower rights or limits do so in a child
 * process, because the test program could not take that back for the tests after it.
 */
#include "arbeitsverzeichnis.h"
#include "fehler.h"
#include "highscore.h"
#include "kindprozess.h"
#include "zeilenhilfen.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string datei = Highscore::dateiName;
const std::string fehlerErstellen = "Cannot create file system/highscore.fa";
const std::string fehlerOeffnen = "Cannot open file system/highscore.fa";

std::string fehlerVon(const std::function<void()>& auftrag) {
    try {
        auftrag();
    } catch (const Fehler& fehler) {
        return fehler.what();
    }
    return "";
}

// Masked to the permission and special bits, so the value compares directly with an octal number.
fs::perms rechteVon(const std::string& pfad) {
    return fs::status(pfad).permissions() & fs::perms::all;
}

class HighscoreDateiTest : public ::testing::Test {
protected:
    Arbeitsverzeichnis verzeichnis;
    Highscore tabelle;
};

TEST_F(HighscoreDateiTest, AMissingFileIsAnEmptyTableAndTheFirstWriteCreatesAnEmptyFile) {
    tabelle.laden();
    EXPECT_TRUE(tabelle.zeilen().empty());
    // Loading must not create the file; only the write that follows may.
    EXPECT_FALSE(fs::exists(datei));

    tabelle.pruefenUndSpeichern();
    EXPECT_EQ(leseDatei(datei), "");
    EXPECT_EQ(namenIn("system"), std::vector<std::string>{"highscore.fa"});
}

TEST_F(HighscoreDateiTest, WithoutTheSystemFolderReadingIsEmptyAndWritingFails) {
    // fs::remove deletes a folder only when it is empty, so this must come before anything is
    // written to system/.
    fs::remove("system");
    tabelle.laden();
    EXPECT_TRUE(tabelle.zeilen().empty());
    EXPECT_EQ(fehlerVon([&] { tabelle.pruefenUndSpeichern(); }), fehlerErstellen);
    EXPECT_EQ(fehlerVon([&] { tabelle.eintragen(5, "Anna"); }), fehlerErstellen);
    EXPECT_TRUE(namenIn(".").empty());
}

TEST_F(HighscoreDateiTest, ARewriteKeepsTheFilesPermissionsAndANewFileIsReadableByAll) {
    tabelle.eintragen(5, "Anna");
    EXPECT_EQ(rechteVon(datei), fs::perms(0644));

    // 0600 differs from the 0644 of a new file, so the second insertion shows whether the old mode
    // is carried over.
    fs::permissions(datei, fs::perms(0600));
    tabelle.eintragen(7, "Bert");
    EXPECT_EQ(rechteVon(datei), fs::perms(0600));
    EXPECT_EQ(leseDatei(datei), "7;Bert;13;\r\n5;Anna;10;\r\n");
}

TEST_F(HighscoreDateiTest, AFolderInPlaceOfTheFileFailsAndLeavesNoTemporaryFile) {
    fs::create_directory(datei);
    EXPECT_EQ(fehlerVon([&] { tabelle.laden(); }), fehlerOeffnen);
    EXPECT_EQ(fehlerVon([&] { tabelle.pruefenUndSpeichern(); }), fehlerErstellen);
    EXPECT_EQ(namenIn("system"), std::vector<std::string>{"highscore.fa"});
    EXPECT_TRUE(fs::is_directory(datei));
}

// An empty fehler also means that the file must have changed; with an error it must keep its
// bytes. nurLaden ends the case after the load.
struct Rechtefall {
    std::string name;
    fs::perms rechte;
    bool nurLaden;
    std::string fehler;
};

// Root passes every permission check, so the child drops to an ordinary user first; the
// folder stays writable for everyone, so that only the file's own protection can stop a write.
TEST_F(HighscoreDateiTest, AProtectedFileStaysAsItIs) {
    if (!mitKindprozessen) {
        GTEST_SKIP() << "no child processes in WebAssembly to lower the rights or limits in";
    }
    const std::string bytes = eintrag(40, "Anna") + "\n" + eintrag(30, "Bert") + "\n";
    const std::vector<Rechtefall> faelle = {
        {"write-protected file is read but not replaced", fs::perms(0444), false, fehlerErstellen},
        {"unreadable file", fs::perms(0200), true, fehlerOeffnen},
        {"writable file as a check of the set-up", fs::perms(0666), false, ""},
    };
    // The ordinary user must be able to pass through the working directory to reach system/ at
    // all.
    fs::permissions(".", fs::perms(0755));
    fs::permissions("system", fs::perms(0777));
    for (const auto& fall : faelle) {
        schreibeDatei(datei, bytes);
        fs::permissions(datei, fall.rechte);
        // The insertion changes the table in the child's memory only, so the parent's stays empty
        // for the next case and the file on disk is what remains to compare.
        const Kindergebnis ergebnis = imKindprozess(alsGewoehnlicherNutzer, [&] {
            tabelle.laden();
            if (!fall.nurLaden) {
                tabelle.eintragen(50, "Carl");
            }
        });
        if (!ergebnis.vorbereitet) {
            GTEST_SKIP() << "cannot drop root rights here, so file permissions do not apply";
        }
        EXPECT_EQ(ergebnis.fehler, fall.fehler) << fall.name;
        EXPECT_EQ(leseDatei(datei) == bytes, !fall.fehler.empty()) << fall.name;
        EXPECT_EQ(namenIn("system"), std::vector<std::string>{"highscore.fa"}) << fall.name;
    }
}

bool mitDateigroessenGrenze(rlim_t bytes) {
    // By default the signal ends the process when a write exceeds the limit. Ignored, it lets the
    // write fail with an error that the code under test can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit grenze{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &grenze) == 0;
}

// A full disk in the middle of the write: the old table must survive byte for byte.
TEST_F(HighscoreDateiTest, AShortWriteKeepsThePreviousFileIntact) {
    if (!mitKindprozessen) {
        GTEST_SKIP() << "no child processes in WebAssembly to lower the rights or limits in";
    }
    const std::string bytes = eintrag(40, "Anna") + "\r\n" + eintrag(30, "Bert") + "\r\n";
    schreibeDatei(datei, bytes);
    // The two old lines take 24 bytes, 37 with the new one, so a limit of 20 breaks the write off
    // midway. Reading the old file is not affected by it.
    const Kindergebnis ergebnis = imKindprozess([] { return mitDateigroessenGrenze(20); },
                                                [&] {
                                                    tabelle.laden();
                                                    tabelle.eintragen(50, "Carl");
                                                });
    // Lowering one's own limit needs no special rights, so a failure here fails the test instead
    // of skipping it.
    ASSERT_TRUE(ergebnis.vorbereitet);
    EXPECT_EQ(ergebnis.fehler, "Stream write error");
    EXPECT_EQ(leseDatei(datei), bytes);
    EXPECT_EQ(namenIn("system"), std::vector<std::string>{"highscore.fa"});
}

} // namespace
