#include "attrappen.h"
#include "highscore.h"
#include "tabellenzeile.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A seeded standard generator, so that a game can be played again piece for piece.
class GesaeterZufall : public Zufallsquelle {
public:
    explicit GesaeterZufall(unsigned int saat) : generator_(saat) {}
    unsigned int naechste() override { return static_cast<unsigned int>(generator_()); }

private:
    std::mt19937 generator_;
};

struct Partie {
    int punkte = 0;
    /* every verdict the game end gave, in order */
    std::vector<std::string> urteile;
    /* the table's file once "Zed" was entered where a place was offered last */
    std::string tabelle;
};

// One game of seed `saat` against a table of ten lines of `tabellenPunkte` in the working
// directory, its pieces never steered: they fall until the stack reaches the top.
Partie lasseFallen(unsigned int saat, int tabellenPunkte) {
    schreibeDatei(Highscore::dateiName,
                  tabellendatei(std::vector<std::pair<int, std::string>>(10, {tabellenPunkte, "Anna"})));
    AufzeichnendeAnzeige anzeige;
    Steuerung steuerung(anzeige, std::make_unique<GesaeterZufall>(saat));
    steuerung.neuesSpiel();
    for (int schritte = 0; steuerung.zustand() != Spielzustand::keinSpiel; ++schritte) {
        if (schritte == 10000) {
            ADD_FAILURE() << "seed " << saat << ": the game does not end";
            return {};
        }
        steuerung.schritt();
    }
    Partie partie{steuerung.spielfeld().punkte(), anzeige.nur("zeigeSpielEnde"), {}};
    if (partie.urteile.back() == "zeigeSpielEnde(1)") {
        steuerung.highscoreEintragen("Zed");
    }
    partie.tabelle = leseDatei(Highscore::dateiName);
    return partie;
}

// Played through, a game's final score is judged: a table of ten equal lines that it beats by
// one offers the place and stores that score, one that it ties never does. The seeds include
// games whose last points came after the first verdict.
TEST(Fallenlassen, EveryUnsteeredGameIsJudgedByItsFinalScore) {
    const Arbeitsverzeichnis verzeichnis;
    int nachDemUrteil = 0;
    for (unsigned int saat = 1; saat <= 1000; ++saat) {
        const int punkte = lasseFallen(saat, 1000).punkte;
        const std::string wo = "seed " + std::to_string(saat);

        const Partie geschlagen = lasseFallen(saat, punkte - 1);
        ASSERT_EQ(geschlagen.punkte, punkte) << wo;
        EXPECT_EQ(geschlagen.urteile.back(), "zeigeSpielEnde(1)") << wo;
        std::vector<std::pair<int, std::string>> danach(9, {punkte - 1, "Anna"});
        danach.insert(danach.begin(), {punkte, "Zed"});
        EXPECT_EQ(geschlagen.tabelle, tabellendatei(danach)) << wo;
        nachDemUrteil += geschlagen.urteile.front() == "zeigeSpielEnde(0)";

        const Partie gleich = lasseFallen(saat, punkte);
        EXPECT_EQ(gleich.urteile, std::vector<std::string>(gleich.urteile.size(),
                                                           "zeigeSpielEnde(0)"))
            << wo;
    }
    EXPECT_GT(nachDemUrteil, 0) << "no game scored after its first verdict";
}

} // namespace
