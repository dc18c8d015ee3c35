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
