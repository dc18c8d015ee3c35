#include "erkundung.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

// The walk's depth is 6 unless FALBRIK_ERKUNDUNG_TIEFE says otherwise; with
// FALBRIK_ERKUNDUNG_ZUSTAENDE set it lists every state it found with the way there.
TEST(Erkundung, EverySequenceOfEventsKeepsThePlayersScreensAndScores) {
    bool gesetzt = false;
    const int tiefe = qEnvironmentVariableIntValue("FALBRIK_ERKUNDUNG_TIEFE", &gesetzt);
    const erkundung::Ergebnis ergebnis = erkundung::erkunde(gesetzt ? tiefe : 6);

    std::cout << "depth " << ergebnis.tiefe << ": " << ergebnis.zustaende.size() << " states, "
              << ergebnis.laeufe << " window runs, " << ergebnis.ereignisse << " events tried\n";
    if (qEnvironmentVariableIsSet("FALBRIK_ERKUNDUNG_ZUSTAENDE")) {
        for (const auto& [zustand, weg] : ergebnis.zustaende) {
            std::cout << zustand << "\n    " << erkundung::beschreibe(weg) << '\n';
        }
    }
    for (const erkundung::Verstoss& verstoss : ergebnis.verstoesse) {
        std::ostringstream text;
        text << "rule " << verstoss.regel << ": " << verstoss.was
             << "\n    after: " << erkundung::beschreibe(verstoss.folge);
        if (verstoss.gewollt) {
            std::cout << "kept, as the rules say: " << text.str() << '\n';
        } else {
            ADD_FAILURE() << text.str();
        }
    }
}
