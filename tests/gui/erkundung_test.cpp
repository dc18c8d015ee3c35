#include "erkundung.h"

#include <QtGlobal>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

// The walk goes on to its fixpoint unless FALBRIK_ERKUNDUNG_TIEFE caps its levels; with
// FALBRIK_ERKUNDUNG_TIEF set it adds the events of the deeper run, and with
// FALBRIK_ERKUNDUNG_ZUSTAENDE set it lists every state it found with the way there.
TEST(Erkundung, EverySequenceOfEventsKeepsThePlayersScreensAndScores) {
    const int kappe = qEnvironmentVariableIntValue("FALBRIK_ERKUNDUNG_TIEFE");
    const bool tief = qEnvironmentVariableIsSet("FALBRIK_ERKUNDUNG_TIEF");
    const auto anfang = std::chrono::steady_clock::now();
    const erkundung::Ergebnis ergebnis = erkundung::erkunde(kappe, tief);
    const auto sekunden =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - anfang);

    std::cout << (tief ? "deeper run, " : "") << ergebnis.tiefe << " levels, " << ergebnis.laeufe
              << " window runs, " << ergebnis.ereignisse << " events given, " << sekunden.count()
              << " s\n";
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
    if (ergebnis.fixpunkt) {
        std::cout << "fixpoint reached: ";
    } else {
        std::cout << "no fixpoint: " << (HasFailure() ? "a broken rule" : "the cap")
                  << " stopped the walk after " << ergebnis.tiefe << " levels, with ";
    }
    std::cout << ergebnis.zustaende.size() << " states, " << ergebnis.uebergaenge << " transitions"
              << std::endl;
}
