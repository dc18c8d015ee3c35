#include "rundgang.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

// Every rule broken fails the test with its shortest sequence; what the rules state plainly is
// printed.
class Rundgang : public testing::TestWithParam<Dateilage> {};

TEST_P(Rundgang, EverySequenceOfEventsKeepsThePlayersScreensAndScores) {
    const auto anfang = std::chrono::steady_clock::now();
    const regeln::Ergebnis ergebnis = rundgang::gehe(GetParam());
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    regeln::berichte(ergebnis, beschreibe(GetParam()), rundgang::beschreibe, dauer.count());
    EXPECT_TRUE(ergebnis.fixpunkt);
}

INSTANTIATE_TEST_SUITE_P(Dateien, Rundgang, testing::ValuesIn(tabellenlagen),
                         [](const testing::TestParamInfo<Dateilage>& lauf) {
                             return kennung(lauf.param);
                         });

} // namespace
