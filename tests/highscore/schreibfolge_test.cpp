#include "arbeitsverzeichnis.h"
#include "aufrufprotokoll.h"
#include "highscore.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string tabelle = "123;Anna;11;\r\n";

// The calls with the draft's random letters replaced by its placeholder; all of them must name
// one and the same draft.
std::vector<std::string> mitPlatzhalter(const std::vector<std::string>& aufrufe) {
    const std::regex zufall("entwurf-([A-Za-z0-9]{6})");
    std::string erster;
    std::vector<std::string> ergebnis;
    for (const std::string& aufruf : aufrufe) {
        for (auto treffer = std::sregex_iterator(aufruf.begin(), aufruf.end(), zufall);
             treffer != std::sregex_iterator(); ++treffer) {
            if (erster.empty()) {
                erster = (*treffer)[1];
            }
            EXPECT_EQ((*treffer)[1], erster) << aufruf;
        }
        ergebnis.push_back(std::regex_replace(aufruf, zufall, "entwurf-XXXXXX"));
    }
    return ergebnis;
}

} // namespace

// The draft is on the disk before it replaces the table, and the rename is on the disk before
// the save counts as done: a power loss at any moment leaves the old table or the new one.
TEST(SchreibfolgeTest, ASaveFlushesItsDraftRenamesItOntoTheTableAndThenFlushesTheFolder) {
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
        std::vector<std::string> aufrufe;
    };
    const std::vector<Fall> faelle = {
        {"the table in system/",
         [] { schreibeDatei(Highscore::dateiName, tabelle); },
         {"fsync system/.highscore.fa.entwurf-XXXXXX, 14 bytes",
          "rename system/.highscore.fa.entwurf-XXXXXX -> system/highscore.fa",
          "fsync system, folder"}},
        {"a linked table, in its target's folder",
         [] {
             fs::create_directory("anderswo");
             schreibeDatei("anderswo/tabelle.fa", tabelle);
             fs::create_symlink("../anderswo/tabelle.fa", Highscore::dateiName);
         },
         {"fsync anderswo/.tabelle.fa.entwurf-XXXXXX, 14 bytes",
          "rename anderswo/.tabelle.fa.entwurf-XXXXXX -> anderswo/tabelle.fa",
          "fsync anderswo, folder"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Arbeitsverzeichnis verzeichnis;
        fall.anlegen();
        Highscore tabelle;
        tabelle.laden();
        const Aufrufprotokoll protokoll;

        tabelle.pruefenUndSpeichern();

        EXPECT_EQ(mitPlatzhalter(protokoll.aufrufe()), fall.aufrufe);
    }
}
