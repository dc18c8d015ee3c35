/*
 * Checks the conversion of text to a 32-bit integer in its two forms: alsGanzzahl gives an empty
 * optional for a refused text, ganzzahl raises a Fehler that quotes it.
 */
#include "fehler.h"
#include "ganzzahl.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Umwandlung {
    std::string text;
    std::optional<int> wert;
};

TEST(GanzzahlTest, TakesASignAndDecimalDigitsWithinThe32BitRangeOnly) {
    // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit an int
    // before the minus applies. The last text needs its explicit length, or the string would end
    // before the NUL and read as a valid "1".
    const std::vector<Umwandlung> faelle = {
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"007", 7},
        {"-15", -15},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"1e3", std::nullopt},
        {"1.0", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(alsGanzzahl(fall.text), fall.wert) << '"' << fall.text << '"';
    }
}

TEST(GanzzahlTest, ReportsTheRefusedTextInTheMessage) {
    for (const std::string text : {"abc", "", "2147483648", "\xE4"}) {
        try {
            ganzzahl(text);
            // Reached only when ganzzahl returned instead of raising the error.
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const Fehler& fehler) {
            EXPECT_EQ(std::string(fehler.what()), "'" + text + "' is not a valid integer value");
        }
    }
    EXPECT_EQ(ganzzahl("-42"), -42);
}

} // namespace
