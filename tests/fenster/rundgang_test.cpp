#include "rundgang.h"

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace {

// Every rule broken fails the test with its shortest sequence; what the rules state plainly is
// printed.
class Rundgang : public testing::TestWithParam<rundgang::Dateilage> {};

TEST_P(Rundgang, EverySequenceOfEventsKeepsThePlayersScreensAndScores) {
    const auto anfang = std::chrono::steady_clock::now();
    const rundgang::Ergebnis ergebnis = rundgang::gehe(GetParam());
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    const std::string lauf = rundgang::beschreibe(GetParam());

    std::ostringstream gewollt;
    for (const rundgang::Verstoss& verstoss : ergebnis.verstoesse) {
        std::ostringstream text;
        text << "rule " << rundgang::beschreibe(verstoss.regel) << ": " << verstoss.was
             << "\n    after: " << rundgang::beschreibe(verstoss.folge);
        if (verstoss.gewollt) {
            gewollt << "kept, as the rules say: " << text.str() << '\n';
        } else {
            ADD_FAILURE() << text.str();
        }
    }
    if (ergebnis.fixpunkt) {
        std::cout << "fixpoint reached (" << lauf << "): ";
    } else {
        std::cout << "no fixpoint (" << lauf << "): a broken rule stopped the walk after "
                  << ergebnis.tiefe << " levels, with ";
    }
    std::cout << ergebnis.zustaende << " states, " << ergebnis.uebergaenge << " transitions, "
              << ergebnis.tiefe << " levels, " << dauer.count() << " s\n"
              << gewollt.str() << std::flush;
    EXPECT_TRUE(ergebnis.fixpunkt);
}

INSTANTIATE_TEST_SUITE_P(Dateien, Rundgang, testing::ValuesIn(rundgang::alleDateilagen),
                         [](const testing::TestParamInfo<rundgang::Dateilage>& lauf) {
                             return rundgang::kennung(lauf.param);
                         });

} // namespace
