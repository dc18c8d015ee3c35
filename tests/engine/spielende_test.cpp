#include "attrappen.h"
#include "fehler.h"
#include "highscore.h"
#include "tabellenzeile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class SpielEndeTest : public SteuerungTest {
protected:
    static void schreibeDatei(const std::string& inhalt) {
        std::ofstream(Highscore::dateiName, std::ios::binary) << inhalt;
    }

    static void schreibeTabelle(const std::vector<int>& punkte) {
        std::vector<std::pair<int, std::string>> eintraege;
        for (const int p : punkte) {
            eintraege.emplace_back(p, "Anna");
        }
        schreibeDatei(tabellendatei(eintraege));
    }

    static std::string leseDatei() {
        std::ifstream datei(Highscore::dateiName, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    }

    void beendeMitPunkten(int punkte) {
        starteMit(3, 3);
        steuerung.spielfeld().setzePunkte(punkte);
        steuerung.spielEnde();
    }
};

struct PlatzFall {
    std::string name;
    std::vector<int> tabelle;
    int punkte;
    bool highscore;
};

TEST_F(SpielEndeTest, AScoreQualifiesWhenItBeatsAtLeastOneOfTenPlaces) {
    const std::vector<int> zehnMal50(10, 50);
    const std::vector<int> absteigend = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    const std::vector<PlatzFall> faelle = {
        {"ten times 50, a tie", zehnMal50, 50, false},
        {"ten times 50, one more", zehnMal50, 51, true},
        {"ten places, equal to the last", absteigend, 10, false},
        {"ten places, above the last only", absteigend, 11, true},
        {"three places take any score", {90, 80, 70}, 0, true},
        {"no file at all", {}, 0, true},
    };
    for (const auto& fall : faelle) {
        std::filesystem::remove(Highscore::dateiName);
        if (!fall.tabelle.empty()) {
            schreibeTabelle(fall.tabelle);
        }
        anzeige.protokoll.clear();

        beendeMitPunkten(fall.punkte);

        EXPECT_EQ(anzeige.nur("zeigeSpielEnde"),
                  std::vector<std::string>{"zeigeSpielEnde(" +
                                           std::to_string(fall.highscore ? 1 : 0) + ")"})
            << fall.name;
        EXPECT_EQ(steuerung.zustand(), Spielzustand::keinSpiel) << fall.name;
    }
}

using Tabelle = std::vector<std::pair<int, std::string>>;

Tabelle mitNamen(const std::vector<int>& punkte) {
    Tabelle tabelle;
    for (const int p : punkte) {
        tabelle.emplace_back(p, "Anna");
    }
    return tabelle;
}

struct AngebotFall {
    std::string name;
    std::vector<int> tabelle;
    int punkte;
    /* the table after "Zed" was saved; empty when no entry is offered */
    Tabelle danach;
};

// A table edited by hand may hold more than ten lines, in any order. Whatever it holds, a name
// given for an offered place goes in with the game's score, and lines better than it stay; the
// file keeps its order until then.
TEST_F(SpielEndeTest, AnOfferedPlaceIsAStoredPlaceInATableOfAnyOrder) {
    const std::vector<int> neunMal1000(9, 1000);
    std::vector<int> niedrigsteZuerst = {0};
    niedrigsteZuerst.insert(niedrigsteZuerst.end(), neunMal1000.begin(), neunMal1000.end());
    std::vector<int> gleichMitDerNiedrigsten = niedrigsteZuerst;
    gleichMitDerNiedrigsten[0] = 13;
    const std::vector<int> zwoelfAbsteigend = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 1};
    const std::vector<int> zwoelfUngeordnet = {1, 5, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    const std::vector<int> zwoelfNiedrigsteZuerst = {1, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5};

    Tabelle neunMal1000Und13 = mitNamen(neunMal1000);
    neunMal1000Und13.emplace_back(13, "Zed");
    Tabelle zwoelfMit55 = mitNamen({100, 90, 80, 70, 60, 55});
    zwoelfMit55[5].second = "Zed";
    const Tabelle rest = mitNamen({50, 40, 30, 20});
    zwoelfMit55.insert(zwoelfMit55.end(), rest.begin(), rest.end());

    const std::vector<AngebotFall> faelle = {
        {"lowest first, then nine of 1000", niedrigsteZuerst, 13, neunMal1000Und13},
        {"lowest first, a tie with it", gleichMitDerNiedrigsten, 13, {}},
        {"twelve in order, beating only the two past the tenth", zwoelfAbsteigend, 7, {}},
        {"twelve, the two lowest first", zwoelfUngeordnet, 55, zwoelfMit55},
        {"twelve, the lowest first, beating only two past the tenth",
         zwoelfNiedrigsteZuerst,
         7,
         {}},
    };
    for (const auto& fall : faelle) {
        const std::string vorher = tabellendatei(mitNamen(fall.tabelle));
        schreibeDatei(vorher);
        anzeige.protokoll.clear();

        beendeMitPunkten(fall.punkte);
        const bool angeboten =
            anzeige.nur("zeigeSpielEnde") == std::vector<std::string>{"zeigeSpielEnde(1)"};
        EXPECT_EQ(leseDatei(), vorher) << fall.name << ": the game end keeps the file's order";
        EXPECT_EQ(angeboten, !fall.danach.empty()) << fall.name;
        if (angeboten) {
            steuerung.highscoreEintragen("Zed");
        }

        EXPECT_EQ(leseDatei(), angeboten ? tabellendatei(fall.danach) : vorher) << fall.name;
    }
}

struct NachDemEndeFall {
    std::string name;
    /* the random source's values: the first piece, then every next one */
    std::vector<unsigned int> steine;
    /* rows 0.. of the playfield before the step; '.' empty, a digit a locked square */
    std::vector<std::string> oben;
    int enden;
    int punkte;
};

// The step that ends a game goes on with the next piece, which may lock at once or complete
// rows; the game ends with those points. Against ten equal lines that the final score beats by
// one, the place is offered and stores the final score; against ten that it ties, it is not.
TEST_F(SpielEndeTest, TheScoreTheStepEndsWithIsTheScoreJudged) {
    const std::vector<NachDemEndeFall> faelle = {
        // The J locks on (5,2) with a cell above the well; the O spawned over it locks at once.
        {"an O locks after the end", {1, 3, 1}, {"..........", "..........", ".....6...."}, 1, 2},
        // The J's lock fills row 1, which the spawn of the next J removes.
        {"a row is removed after the end",
         {1, 1},
         {"..........", "1111..1111", ".....6...."},
         1,
         11},
        // The bar ends the game twice, the J spawned into it a third time and fills row 1.
        {"a piece ends the game three times, then a row goes",
         {0, 1, 3},
         {"..........", "11116.1111", "....6....."},
         3,
         12},
    };
    for (const auto& fall : faelle) {
        for (const bool geschlagen : {true, false}) {
            const std::string wo = fall.name + (geschlagen ? ", beaten by one" : ", a tie");
            const std::vector<int> tabelle(10, geschlagen ? fall.punkte - 1 : fall.punkte);
            schreibeTabelle(tabelle);
            const std::string vorher = leseDatei();
            zufall.vonVorn(fall.steine);
            steuerung.neuesSpiel();
            for (std::size_t y = 0; y < fall.oben.size(); ++y) {
                for (int x = 0; x < Spielfeld::breite; ++x) {
                    const char c = fall.oben[y][static_cast<std::size_t>(x)];
                    steuerung.spielfeld().setzeZelle(x, static_cast<int>(y),
                                                     c == '.' ? Spielfeld::leer : c - '0');
                }
            }
            anzeige.protokoll.clear();

            steuerung.schritt();

            // Every end in the step judged a score below the table's; the final one alone
            // wins the place, in a verdict of its own.
            std::vector<std::string> urteile(static_cast<std::size_t>(fall.enden),
                                             "zeigeSpielEnde(0)");
            if (geschlagen) {
                urteile.emplace_back("zeigeSpielEnde(1)");
            }
            ASSERT_EQ(steuerung.zustand(), Spielzustand::keinSpiel) << wo;
            EXPECT_EQ(steuerung.spielfeld().punkte(), fall.punkte) << wo;
            EXPECT_EQ(anzeige.nur("zeigePunkte").back(),
                      "zeigePunkte(" + std::to_string(fall.punkte) + ")")
                << wo;
            EXPECT_EQ(anzeige.nur("zeigeSpielEnde"), urteile) << wo;
            if (!geschlagen) {
                EXPECT_EQ(leseDatei(), vorher) << wo;
                continue;
            }
            steuerung.highscoreEintragen("Zed");
            Tabelle danach = mitNamen(std::vector<int>(9, fall.punkte - 1));
            danach.insert(danach.begin(), {fall.punkte, "Zed"});
            EXPECT_EQ(leseDatei(), tabellendatei(danach)) << wo << ": the final score is stored";
        }
    }
}

TEST_F(SpielEndeTest, TheGameEndReloadsAndCleansTheFileBeforeDeciding) {
    // Nine good places and one whose check digit no longer fits, so one place is free.
    const std::string inhalt =
        tabellendatei(std::vector<std::pair<int, std::string>>(9, {50, "Anna"}));
    const int falsch = Highscore::berechnePruefziffer(99, "Anna") + 1;
    schreibeDatei(inhalt + "99;Anna;" + std::to_string(falsch) + ";\r\n");

    beendeMitPunkten(0);

    EXPECT_EQ(anzeige.nur("zeigeSpielEnde"), std::vector<std::string>{"zeigeSpielEnde(1)"});
    EXPECT_EQ(leseDatei(), inhalt) << "the bad line is dropped from the file at once";
}

TEST_F(SpielEndeTest, ANameIsEnteredWithTheScoreOfTheGameJustEnded) {
    beendeMitPunkten(42);
    schreibeDatei(
        tabellendatei({{70, "Bernd"}})); // changed since the game end: entering reloads first

    steuerung.highscoreEintragen("Carla");

    EXPECT_EQ(leseDatei(), tabellendatei({{70, "Bernd"}, {42, "Carla"}}));
    EXPECT_EQ(steuerung.highscoreName(1), "Carla");
    EXPECT_EQ(steuerung.highscorePunkte(1), 42);
    EXPECT_EQ(steuerung.highscoreName(2), "error");
    EXPECT_EQ(steuerung.highscorePunkte(2), -1);
}

TEST_F(SpielEndeTest, TheListReadsTheTableOnlyAfterItIsLoaded) {
    schreibeTabelle({80, 60});
    EXPECT_EQ(steuerung.highscoreName(0), "error") << "nothing is read at start-up";

    steuerung.highscoresLaden();

    EXPECT_EQ(steuerung.highscoreName(0), "Anna");
    EXPECT_EQ(steuerung.highscorePunkte(1), 60);
}

TEST_F(SpielEndeTest, AFileErrorStillShowsTheBannerAndTheNextGameStarts) {
    starteMit(3, 3);
    steuerung.pauseUmschalten(); // the pause panel's end button
    std::filesystem::remove_all("system");

    EXPECT_THROW(steuerung.spielEnde(), Fehler);

    EXPECT_EQ(anzeige.protokoll.back(), "zeigeSpielEnde(0)");
    EXPECT_EQ(steuerung.zustand(), Spielzustand::keinSpiel);
    steuerung.neuesSpiel();
    EXPECT_EQ(steuerung.zustand(), Spielzustand::laeuft);
}

} // namespace
