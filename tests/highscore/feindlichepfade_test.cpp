/*
 * Puts unusual things at the path of the highscore table or beside it, runs the game's load,
 * validate and insert sequence, and compares the result. The first test is a table of cases: each
 * prepares a fresh working directory, then the error text, what stands at the path and the names
 * in system/ are checked in turn. The second follows a chain of two links to a table elsewhere.
 * All paths are relative, so an Arbeitsverzeichnis must exist before a case touches a file.
 */
#include "arbeitsverzeichnis.h"
#include "fehler.h"
#include "highscore.h"
#include "zeilendatei.h"
#include "zeilenhilfen.h"

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string datei = Highscore::dateiName;
const std::string fehlerOeffnen = "Cannot open file system/highscore.fa";
const std::string anna = "123;Anna;11;";
// A draft's name before its six random letters and digits.
const std::string entwurf = ".highscore.fa.entwurf-";
// Copies a player made beside the table; the last has the length of the drafts' old names.
const std::vector<std::string> spielersKopien = {"highscore.fa.backup", "highscore.fa.kopie1",
                                                 "highscore.fa.alt123"};
// What a save adds to a table of anna.
const std::string nachDemSpeichern = anna + "\r\n5;Anna;10;\r\n";

// A small file's bytes in full, a large one's by its size and a digest.
std::string inhalt(const std::string& bytes) {
    // The table after a save has 26 bytes and so appears in clear in a failure message; one at the
    // size bound would flood it. The digest is compared only with others from the same run.
    if (bytes.size() <= 64) {
        return "file \"" + bytes + '"';
    }
    return "file of " + std::to_string(bytes.size()) + " bytes, digest " +
           std::to_string(std::hash<std::string>{}(bytes));
}

// What stands at a path, links followed and named.
std::string beschreibung(const fs::path& pfad) {
    // symlink_status looks at the link itself. With status a dangling link would count as nothing,
    // and a link to a device would lose the part that names the link.
    switch (fs::symlink_status(pfad).type()) {
    case fs::file_type::not_found:
        return "nothing";
    case fs::file_type::symlink:
        // A relative target counts from the link's own folder, hence parent_path(); an absolute
        // one such as /dev/zero replaces the left side of the / operator. The recursion then names
        // each further link of a chain.
        return "link to " + fs::read_symlink(pfad).string() + ": " +
               beschreibung(pfad.parent_path() / fs::read_symlink(pfad));
    case fs::file_type::fifo:
        return "FIFO";
    case fs::file_type::socket:
        return "socket";
    case fs::file_type::character:
        return "character device";
    case fs::file_type::directory:
        return "directory";
    case fs::file_type::regular:
        return inhalt(leseDatei(pfad.string()));
    default:
        return "other";
    }
}

// A table of one valid line, filled up with empty lines (which the check drops) to the size.
std::string tabelleVon(std::size_t groesse) {
    // The size must be at least 14: 12 bytes of anna, 2 of CR LF and groesse - 14 line feeds add
    // up to it exactly. A smaller one would wrap around in the unsigned subtraction.
    return anna + "\r\n" + std::string(groesse - anna.size() - 2, '\n');
}

// The age of the path itself: a link is aged, not the file it leads to.
void setzeAlter(const std::string& pfad, std::chrono::minutes alter) {
    const timespec damals{
        ::time(nullptr) - static_cast<time_t>(std::chrono::seconds(alter).count()), 0};
    const timespec zeiten[2] = {damals, damals};
    // A failed ASSERT leaves only this helper; the caller carries on, though the test counts as
    // failed.
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, AT_SYMLINK_NOFOLLOW), 0) << pfad;
}

// Files in system/ of the given age, as a player or a killed save left them beside the table.
void legeAnInSystem(const std::vector<std::string>& namen, std::chrono::minutes alter) {
    for (const std::string& name : namen) {
        schreibeDatei("system/" + name, "alt");
        setzeAlter("system/" + name, alter);
    }
}

void legeSocketAn(const std::string& pfad) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // At most one byte less than the field holds is copied into the zeroed address, so a closing
    // NUL remains.
    pfad.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
    // bind creates the entry in the file system, and it stays there after the close. The result is
    // kept until the descriptor is closed, because ASSERT_EQ returns from the function on failure.
    const int gebunden = ::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse);
    ::close(fd);
    ASSERT_EQ(gebunden, 0);
}

// What WebAssembly on Node's file system (emscripten's NODERAWFS) cannot set up.
const std::string keinFifo = "NODERAWFS makes no FIFO";
const std::string keinSocket = "WebAssembly has no Unix domain sockets";
const std::string keinAlter = "emscripten 3.1.6 under NODERAWFS takes utimensat's seconds for "
                              "milliseconds, so no file gets old";

// The expected names in systemOrdner are compared in order too, so they are written in ascending
// byte order: '.' before '_' before 'h', capitals before small letters.
struct Pfadfall {
    std::string name;
    std::function<void()> anlegen;
    std::string fehler;                    // empty: the save goes through
    std::string danach;                    // beschreibung() of the path after the save
    std::vector<std::string> systemOrdner; // the names in system/ after the save
    std::string nichtInWasm = {};          // why WebAssembly skips the case, empty if it runs
};

// What the game does when a table is entered: load, validate and write back, then insert.
std::string speichereWieDasSpiel() {
    // The first step to raise an error ends the sequence, so a refused load never reaches the two
    // writing steps.
    try {
        Highscore tabelle;
        tabelle.laden();
        tabelle.pruefenUndSpeichern();
        tabelle.eintragen(5, "Anna");
    } catch (const Fehler& fehler) {
        return fehler.what();
    }
    return "";
}

TEST(FeindlichePfadeTest, AnythingButARegularFileWithinTheBoundIsRefusedAndLeftAsItWas) {
    const std::vector<std::string> nurDatei = {"highscore.fa"};
    const std::vector<Pfadfall> faelle = {
        {"FIFO, which must not block the read", [] { ASSERT_EQ(::mkfifo(datei.c_str(), 0644), 0); },
         fehlerOeffnen, "FIFO", nurDatei, keinFifo},
        {"socket", [] { legeSocketAn(datei); }, fehlerOeffnen, "socket", nurDatei, keinSocket},
        {"character device behind a link", [] { fs::create_symlink("/dev/zero", datei); },
         fehlerOeffnen, "link to /dev/zero: character device", nurDatei},
        {"directory", [] { fs::create_directory(datei); }, fehlerOeffnen, "directory", nurDatei},
        {"dangling link", [] { fs::create_symlink("weg.fa", datei); }, fehlerOeffnen,
         "link to weg.fa: nothing", nurDatei},
        {"link to a regular file is written through",
         [] {
             // The link lies in system/, so its target has to climb out with "../" although the
             // folder is created from the working directory. The target starts with a lone LF and
             // must end with CR LF, which shows that the write reached it.
             fs::create_directory("anderswo");
             schreibeDatei("anderswo/tabelle.fa", anna + "\n");
             fs::create_symlink("../anderswo/tabelle.fa", datei);
         },
         "", "link to ../anderswo/tabelle.fa: file \"" + nachDemSpeichern + '"', nurDatei},
        {"one byte over the bound",
         [] { schreibeDatei(datei, tabelleVon(Zeilendatei::hoechstgroesse + 1)); }, fehlerOeffnen,
         inhalt(tabelleVon(Zeilendatei::hoechstgroesse + 1)), nurDatei},
        {"exactly at the bound",
         [] { schreibeDatei(datei, tabelleVon(Zeilendatei::hoechstgroesse)); }, "",
         "file \"" + nachDemSpeichern + '"', nurDatei},
        {"the player's copies of the table stay, however old, even of a draft's old length",
         [] {
             schreibeDatei(datei, anna + "\r\n");
             legeAnInSystem(spielersKopien, std::chrono::hours(1));
         },
         "",
         "file \"" + nachDemSpeichern + '"',
         {"highscore.fa", "highscore.fa.alt123", "highscore.fa.backup", "highscore.fa.kopie1"},
         keinAlter},
        {"names of a draft's length and letters but another beginning stay",
         [] {
             // Each name differs from a draft's in one place only: the first character, the
             // capital E, or fb in place of fa. A comparison that ignores case or looks only at
             // length and ending would remove one of them.
             schreibeDatei(datei, anna + "\r\n");
             legeAnInSystem({"_highscore.fa.entwurf-Ab3xY9", ".highscore.fa.Entwurf-Ab3xY9",
                             ".highscore.fb.entwurf-Ab3xY9"},
                            std::chrono::hours(1));
         },
         "",
         "file \"" + nachDemSpeichern + '"',
         {".highscore.fa.Entwurf-Ab3xY9", ".highscore.fb.entwurf-Ab3xY9",
          "_highscore.fa.entwurf-Ab3xY9", "highscore.fa"},
         keinAlter},
        {"a link or a folder named like a draft stays, however old it and its target are",
         [] {
             schreibeDatei(datei, anna + "\r\n");
             // The target is aged as well: a check that followed the link would find an old
             // regular file and take the link for a leftover draft.
             legeAnInSystem({"highscore.fa.backup"}, std::chrono::hours(1));
             // "linkxy" and "ordner" are six letters each, so both names have exactly a draft's
             // form and only the kind of entry can save them.
             fs::create_symlink("highscore.fa.backup", "system/" + entwurf + "linkxy");
             setzeAlter("system/" + entwurf + "linkxy", std::chrono::hours(1));
             fs::create_directory("system/" + entwurf + "ordner");
             setzeAlter("system/" + entwurf + "ordner", std::chrono::hours(1));
         },
         "",
         "file \"" + nachDemSpeichern + '"',
         {entwurf + "linkxy", entwurf + "ordner", "highscore.fa", "highscore.fa.backup"},
         keinAlter},
        {"drafts older than ten minutes are removed, names of exactly their form only",
         [] {
             schreibeDatei(datei, anna + "\r\n");
             // Only the first name may go. The others have five characters, seven characters, a
             // hyphen among the six, or the name of another table in front.
             legeAnInSystem({entwurf + "Ab3xY9", entwurf + "abc12", entwurf + "abc1234",
                             entwurf + "ab-123", ".andere.fa.entwurf-Ab3xY9"},
                            std::chrono::minutes(11));
         },
         "",
         "file \"" + nachDemSpeichern + '"',
         {".andere.fa.entwurf-Ab3xY9", entwurf + "ab-123", entwurf + "abc12", entwurf + "abc1234",
          "highscore.fa"},
         keinAlter},
        {"a fresh draft may be a save under way in a second game and stays",
         [] {
             schreibeDatei(datei, anna + "\r\n");
             // Nine minutes leaves a minute of room below the limit of ten, so a slow run does not
             // push the draft over it.
             legeAnInSystem({entwurf + "Ab3xY9"}, std::chrono::minutes(9));
         },
         "",
         "file \"" + nachDemSpeichern + '"',
         {entwurf + "Ab3xY9", "highscore.fa"},
         keinAlter},
    };
    std::string uebersprungen;
    for (const auto& fall : faelle) {
#ifdef __EMSCRIPTEN__
        if (!fall.nichtInWasm.empty()) {
            uebersprungen += "\n  " + fall.name + ": " + fall.nichtInWasm;
            continue;
        }
#endif
        // Made anew in each pass and destroyed at its end, so the next case does not build on this
        // one's files.
        const Arbeitsverzeichnis verzeichnis;
        fall.anlegen();
        // The save must run before the two checks below, which look at what it left behind.
        EXPECT_EQ(speichereWieDasSpiel(), fall.fehler) << fall.name;
        EXPECT_EQ(beschreibung(datei), fall.danach) << fall.name;
        EXPECT_EQ(namenIn("system"), fall.systemOrdner) << fall.name;
    }
    if (!uebersprungen.empty()) {
        // GTEST_SKIP returns from the test, so it may come only after the loop; inside it the
        // remaining cases would be lost.
        GTEST_SKIP() << "the other cases ran; skipped in WebAssembly:" << uebersprungen;
    }
}

TEST(FeindlichePfadeTest, ALinkedTableKeepsItsTargetsModeAndLeavesNoDraftBesideIt) {
    const Arbeitsverzeichnis verzeichnis;
    fs::create_directory("anderswo");
    schreibeDatei("anderswo/tabelle.fa", anna + "\r\n");
    // 0600 is narrower than the 0644 a newly created table gets, so a replacement that forgot to
    // take over the mode would show.
    fs::permissions("anderswo/tabelle.fa", fs::perms(0600));
    // A chain of two links ends at the same file.
    fs::create_symlink("../anderswo/tabelle.fa", "system/zwischen.fa");
    // Counted from system/, where this link lies, not from the working directory.
    fs::create_symlink("zwischen.fa", datei);

    EXPECT_EQ(speichereWieDasSpiel(), "");
    EXPECT_EQ(leseDatei("anderswo/tabelle.fa"), nachDemSpeichern);
    EXPECT_EQ(fs::status("anderswo/tabelle.fa").permissions() & fs::perms::all, fs::perms(0600));
    // A rename onto the path of either link would put a regular file in its place, and the table
    // in anderswo/ would stay old.
    EXPECT_TRUE(fs::is_symlink(datei));
    EXPECT_TRUE(fs::is_symlink("system/zwischen.fa"));
    EXPECT_EQ(namenIn("anderswo"), std::vector<std::string>{"tabelle.fa"});
}

} // namespace
