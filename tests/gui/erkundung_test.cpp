#include "erkundung.h"

#include <QtGlobal>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Walks to the fixpoint unless FALBRIK_ERKUNDUNG_TIEFE caps the levels, and with
// FALBRIK_ERKUNDUNG_ZUSTAENDE set lists every state it found with the way there. Every rule
// broken fails the test with its shortest sequence; what the rules state plainly is printed.
void walke(Dateilage lage, bool tief) {
    const int kappe = qEnvironmentVariableIntValue("FALBRIK_ERKUNDUNG_TIEFE");
    const auto anfang = std::chrono::steady_clock::now();
    const regeln::Ergebnis ergebnis = erkundung::erkunde(lage, kappe, tief);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    if (qEnvironmentVariableIsSet("FALBRIK_ERKUNDUNG_ZUSTAENDE")) {
        for (const auto& [zustand, weg] : ergebnis.zustaende) {
            std::cout << zustand << "\n    " << erkundung::beschreibe(weg) << '\n';
        }
    }
    regeln::berichte(ergebnis, beschreibe(lage) + (tief ? ", deeper" : ""), erkundung::beschreibe,
                     dauer.count());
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
