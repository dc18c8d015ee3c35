#include "modellrundgang.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

// Every rule broken fails the test with its shortest sequence; what the rules state plainly is
// printed.
class Modellrundgang : public testing::TestWithParam<Dateilage> {};

TEST_P(Modellrundgang, EverySequenceOfEventsKeepsThePlayersScreensAndScores) {
    const auto anfang = std::chrono::steady_clock::now();
    const regeln::Ergebnis ergebnis = modellrundgang::gehe(GetParam());
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    regeln::berichte(ergebnis, beschreibe(GetParam()), modellrundgang::beschreibe, dauer.count());
    EXPECT_TRUE(ergebnis.fixpunkt);
}

INSTANTIATE_TEST_SUITE_P(Dateien, Modellrundgang, testing::ValuesIn(tabellenlagen),
                         [](const testing::TestParamInfo<Dateilage>& lauf) {
                             return kennung(lauf.param);
                         });

} // namespace
