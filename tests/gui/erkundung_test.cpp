#include "erkundung.h"

#include <QtGlobal>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace {

// Walks to the fixpoint unless FALBRIK_ERKUNDUNG_TIEFE caps the levels, and with
// FALBRIK_ERKUNDUNG_ZUSTAENDE set lists every state it found with the way there. Every rule
// broken fails the test with its shortest sequence; what the rules state plainly is printed.
void walke(Dateilage lage, bool tief) {
    const int kappe = qEnvironmentVariableIntValue("FALBRIK_ERKUNDUNG_TIEFE");
    const auto anfang = std::chrono::steady_clock::now();
    const erkundung::Ergebnis ergebnis = erkundung::erkunde(lage, kappe, tief);
    const auto sekunden =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - anfang);
    const std::string lauf = beschreibe(lage) + (tief ? ", deeper" : "");

    std::cout << lauf << ": " << ergebnis.tiefe << " levels, " << ergebnis.laeufe
              << " window runs, " << ergebnis.ereignisse << " events given, " << sekunden.count()
              << " s\n";
    if (qEnvironmentVariableIsSet("FALBRIK_ERKUNDUNG_ZUSTAENDE")) {
        for (const auto& [zustand, weg] : ergebnis.zustaende) {
            std::cout << zustand << "\n    " << erkundung::beschreibe(weg) << '\n';
        }
    }
    std::ostringstream gewollt;
    for (const erkundung::Verstoss& verstoss : ergebnis.verstoesse) {
        std::ostringstream text;
        text << "rule " << erkundung::beschreibe(verstoss.regel) << ": " << verstoss.was
             << "\n    after: " << erkundung::beschreibe(verstoss.folge);
        if (verstoss.gewollt) {
            gewollt << "kept, as the rules say: " << text.str() << '\n';
        } else {
            ADD_FAILURE() << text.str();
        }
    }
    if (ergebnis.fixpunkt) {
        std::cout << "fixpoint reached (" << lauf << "): ";
    } else {
        std::cout << "no fixpoint (" << lauf
                  << "): " << (::testing::Test::HasFailure() ? "a broken rule" : "the cap")
                  << " stopped the walk after " << ergebnis.tiefe << " levels, with ";
    }
    std::cout << ergebnis.zustaende.size() << " states, " << ergebnis.uebergaenge
              << " transitions\n"
              << gewollt.str() << std::flush;
}

class Erkundung : public testing::TestWithParam<Dateilage> {};

TEST_P(Erkundung, EverySequenceOfEventsKeepsThePlayersScreensAndScores) {
    walke(GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(Dateien, Erkundung, testing::ValuesIn(alleDateilagen),
                         [](const testing::TestParamInfo<Dateilage>& lauf) {
                             return kennung(lauf.param);
                         });

// The right button held down, and minimising from any state, over the files as shipped: a walk
// of its own, as its states are three times as many.
TEST(ErkundungTief, EverySequenceWithTheRightButtonHeldAndMinimisingAnywhere) {
    walke(Dateilage::wieGeliefert, true);
}

} // namespace
