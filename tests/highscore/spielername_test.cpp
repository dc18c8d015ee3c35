/*
 * Checks the rule for names against one list of cases, then sends the names it accepts through the
 * highscore file and back. Both tests read the same list, so a case added there is tried as typed
 * text and, if an empty box would take it, as a stored entry too.
 */
#include "arbeitsverzeichnis.h"
#include "highscore.h"
#include "spielername.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// leer says whether the box is still empty when ankommend arrives, which decides about a leading
// blank: " " is refused first but taken after a name.
struct Namensfall {
    std::string name;
    std::string ankommend;
    bool leer;
    bool angenommen;
};

// Every way text reaches the name box asks the same rule: a key with one character, a paste or
// a screen reader with the whole text it adds.
const std::vector<Namensfall> namensfaelle = {
    {"letters and digits", "Jo42", true, true},
    {"inner blanks", "Jo Bo 7", true, true},
    {"a trailing blank", "Jo ", true, true},
    {"a single letter", "Z", true, true},
    {"nothing arrives, as when a character is deleted", "", true, true},
    {"a blank first", " Jo", true, false},
    {"only blanks", "   ", true, false},
    {"a blank after a name", " Zed", false, true},
    {"one blank after a name", " ", false, true},
    {"a semicolon", "Jo;7;", false, false},
    {"CR LF", "Jo\r\nBo", false, false},
    {"a NUL", std::string("Jo\0Bo", 5), false, false},
    {"a tab", "Jo\tBo", false, false},
    {"backspace, which the box takes as an edit", "\b", false, false},
    {"a punctuation mark", "Jo-Bo", false, false},
    {"the '?' that a character beyond Latin-1 arrives as", "?", false, false},
    {"a Latin-1 umlaut", "J\xF6rg", true, false},
    {"a UTF-8 umlaut", "J\xC3\xB6rg", true, false},
    {"a byte above 127 first", "\x80x", true, false},
};

TEST(Spielername, OneRuleForTypedPastedAndSetNames) {
    for (const auto& fall : namensfaelle) {
        EXPECT_EQ(spielername::istTippbar(fall.ankommend, fall.leer), fall.angenommen) << fall.name;
        // darfHinein judges one character, so a one-byte case such as "Z" or "\b" must get the
        // same answer from both functions.
        if (fall.ankommend.size() == 1) {
            EXPECT_EQ(spielername::darfHinein(fall.ankommend[0], fall.leer), fall.angenommen)
                << fall.name;
        }
    }
}

TEST(Spielername, TheRangesOfLettersAndDigitsEndWhereTheyShould) {
    for (const char zeichen : std::string("09AZaz")) {
        EXPECT_TRUE(spielername::darfHinein(zeichen, true)) << zeichen;
    }
    // The direct neighbours of the three ranges in ASCII: '/' precedes '0' and ':' follows '9',
    // and likewise for the letters.
    for (const char zeichen : std::string("/:@[`{")) {
        EXPECT_FALSE(spielername::darfHinein(zeichen, false)) << zeichen;
    }
}

// Whatever the entry takes, the table stores and gives back as it was given.
TEST(Spielername, EveryNameTheEntryTakesComesBackFromTheFile) {
    const Arbeitsverzeichnis verzeichnis;
    for (const auto& fall : namensfaelle) {
        // " Zed" is accepted only behind existing text, so it is no whole name and is left out, as
        // is the empty text.
        if (!fall.angenommen || !fall.leer || fall.ankommend.empty()) {
            continue;
        }
        // An empty table for each case puts the new entry in row 0.
        schreibeDatei(Highscore::dateiName, "");
        Highscore tabelle;
        tabelle.laden();
        tabelle.eintragen(10, fall.ankommend);
        tabelle.laden();
        tabelle.pruefenUndSpeichern();
        EXPECT_EQ(tabelle.name(0), fall.ankommend) << fall.name;
    }
}

} // namespace
