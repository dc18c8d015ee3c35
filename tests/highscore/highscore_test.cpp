/*
 * Checks the table's rules on lines, check digits, validation and insertion by writing chosen
 * bytes to the highscore file, loading them and comparing both the lines in memory and the bytes
 * on disk. Most tests walk through a list of cases within one working directory, and geladenAus
 * writes the file anew for each. Inputs often end their lines with a lone LF: the table writes CR
 * LF, so a file still holding its old bytes was not rewritten. Loading alone does not validate,
 * which lets tests hold lines that a validation would drop.
 */
#include "arbeitsverzeichnis.h"
#include "fehler.h"
#include "highscore.h"
#include "zeilenhilfen.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string datei = Highscore::dateiName;

class HighscoreTest : public ::testing::Test {
protected:
    // The returned table has only been loaded; a test that wants failing lines dropped calls
    // pruefenUndSpeichern itself.
    Highscore geladenAus(const std::string& bytes) {
        schreibeDatei(datei, bytes);
        Highscore tabelle;
        tabelle.laden();
        return tabelle;
    }

    // Built with the fixture, before a test body runs, since geladenAus writes to a relative path.
    // GoogleTest makes a new fixture for each test, not for each case in a loop.
    Arbeitsverzeichnis verzeichnis;
};

// The number as text, or the message of the error it raised.
std::string ergebnis(const std::function<int()>& abfrage) {
    try {
        return std::to_string(abfrage());
    } catch (const Fehler& fehler) {
        return fehler.what();
    }
}

struct Pruefziffernfall {
    std::string name;
    int punkte;
    std::string spieler;
    int pruefziffer;
};

TEST(PruefzifferTest, BindsTheDigitSumToTheFirstCharacter) {
    // The expected values add the last digit of the digit sum to the remainder of the first
    // character by 10. For 123 and "Anna" that is 6 + 5 (from 65) = 11; for 99 and "Bert" 18
    // counts as 8, plus 6 (from 66) gives 14. Bytes above 127 count as signed: 233 is -23 and
    // leaves -3, so a score of 5 gives 2.
    const std::vector<Pruefziffernfall> faelle = {
        {"digit sum 6, 'A' 65", 123, "Anna", 11},
        {"same first letter, same digit", 123, "Axel", 11},
        {"only the first character counts", 123, "A", 11},
        {"digit sum 18 reduced", 99, "Bert", 14},
        {"zero score", 0, "Bert", 6},
        {"negative score has no digit sum", -5, "Anna", 5},
        {"empty name", 45, "", 9},
        {"largest score", 2147483647, "Z", 6},
        {"first character 233 reads as -23", 0, "\xE9mil", -3},
        {"negative remainder plus digit sum", 5, "\xE9mil", 2},
        {"first character 255 reads as -1", 0, "\xFF", -1},
        {"first character 128 reads as -128", 19, "\x80x", -8},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Highscore::berechnePruefziffer(fall.punkte, fall.spieler), fall.pruefziffer)
            << fall.name;
        EXPECT_TRUE(Highscore::istGueltig(fall.punkte, fall.spieler, fall.pruefziffer))
            << fall.name;
        // The neighbouring value must fail, or a check that accepts everything would pass the
        // test.
        EXPECT_FALSE(Highscore::istGueltig(fall.punkte, fall.spieler, fall.pruefziffer + 1))
            << fall.name;
    }
}

struct Abfragefall {
    int i;
    std::string name;
    std::string punkte;
    std::string pruefziffer;
};

TEST_F(HighscoreTest, QueriesTakeTheLineApartAtItsSemicolons) {
    const Highscore tabelle = geladenAus("123;Anna;11;more;text\r\n"
                                         "\r\n"
                                         "abc;Bert;x7;\r\n"
                                         "5;Carl\r\n"
                                         ";;;\r\n"
                                         "-4;\r\n");
    // A name counts only when a semicolon closes it: "5;Carl" gives the score 5 but no name. A
    // number field that is empty or absent reads -1, while letters in it raise an error.
    const std::vector<Abfragefall> faelle = {
        {0, "Anna", "123", "11"},
        {1, "", "-1", "-1"},
        {2, "Bert", "'abc' is not a valid integer value", "'x7' is not a valid integer value"},
        {3, "", "5", "-1"},
        {4, "", "-1", "-1"},
        {5, "", "-4", "-1"},
        {6, "error", "-1", "-1"},
        {7, "error", "-1", "-1"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(tabelle.name(fall.i), fall.name) << "line " << fall.i;
        EXPECT_EQ(ergebnis([&] { return tabelle.punkte(fall.i); }), fall.punkte)
            << "line " << fall.i;
        EXPECT_EQ(ergebnis([&] { return tabelle.pruefziffer(fall.i); }), fall.pruefziffer)
            << "line " << fall.i;
    }
}

struct Ladefall {
    std::string name;
    std::string bytes;
    std::vector<std::string> zeilen;
};

TEST_F(HighscoreTest, ReadsEveryLineEndUpToANulByte) {
    // Texts with a NUL carry their length, because a string built from a bare literal would stop
    // at that byte. The text before the NUL still forms a line, as "b" does, but a NUL straight
    // after a line end adds no empty line.
    const std::vector<Ladefall> faelle = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"mixed ends", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF is two ends", "a\r\r\nb", {"a", "", "b"}},
        {"empty lines are lines", "\r\n\n\r", {"", "", ""}},
        {"empty file", "", {}},
        {"NUL ends the text", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
        {"NUL first", std::string("\0a\r\n", 4), {}},
        {"NUL right after a line end", std::string("a\r\n\0\r\n", 6), {"a"}},
        {"bytes from 128 up pass unchanged", "\xC4\xF6;\xFF\x80\r\n", {"\xC4\xF6;\xFF\x80"}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(geladenAus(fall.bytes).zeilen(), fall.zeilen) << fall.name;
    }
}

const std::string anna = "123;Anna;11;";
const std::string bert = "99;Bert;14;";

struct Pruefungsfall {
    std::string name;
    std::string bytes;
    std::vector<std::string> bleiben;
};

TEST_F(HighscoreTest, ValidationDropsFailingLinesAndWritesTheRestWithCrLf) {
    // The case ";Anna;5;" is a trap: punkte() reads an empty score as -1, and for -1 and "Anna"
    // the check digit is indeed 5, yet the line must go. An empty check field, in contrast, is
    // taken as -1, which fits 0 and the byte 255. Two bad lines in a row would catch a loop that
    // skips the line after a removed one.
    const std::vector<Pruefungsfall> faelle = {
        {"empty line between good lines", anna + "\r\n\r\n" + bert + "\r\n", {anna, bert}},
        {"two bad lines in a row", anna + "\n124;Anna;11;\n7;Zoe;0;\n" + bert, {anna, bert}},
        {"raised score with the old check digit", anna + "\n124;Anna;11;", {anna}},
        {"raised score with the same digit sum", anna + "\n213;Anna;11;", {anna, "213;Anna;11;"}},
        {"same first letter passes",
         "123;Axel;11;\n123;Anton;11;\n123;Bnna;11;",
         {"123;Axel;11;", "123;Anton;11;"}},
        {"negative check digit of a first character above 127",
         "0;\xE9mil;-3;\r\n5;\xE9mil;2;\r\n",
         {"0;\xE9mil;-3;", "5;\xE9mil;2;"}},
        {"text after the third semicolon is ignored and kept",
         anna + "ignored;x\n",
         {anna + "ignored;x"}},
        {"letters in the score field", "12a;Anna;11;\n" + anna, {anna}},
        {"letters in the check field", "123;Anna;elf;\n" + anna, {anna}},
        {"empty score field", ";Anna;5;\n" + anna, {anna}},
        {"score out of range", "2147483648;Anna;9;\n" + anna, {anna}},
        {"blank before the score", " 123;Anna;11;\n" + anna, {anna}},
        {"missing third semicolon reads an empty check field", "123;Anna;11\n" + anna, {anna}},
        {"an empty check field reads -1", "0;\xFF;;\r\n", {"0;\xFF;;"}},
        {"unordered lines stay in file order", bert + "\n" + anna, {bert, anna}},
        {"no line passes", "x\r\n\r\n", {}},
    };
    for (const auto& fall : faelle) {
        Highscore tabelle = geladenAus(fall.bytes);
        tabelle.pruefenUndSpeichern();
        EXPECT_EQ(tabelle.zeilen(), fall.bleiben) << fall.name;
        // The file must match the kept lines even when none is left: it is then empty, not left
        // with its old content.
        EXPECT_EQ(leseDatei(datei), alsText(fall.bleiben, "\r\n")) << fall.name;
    }
}

// The name of the entry with so many points. Not "P" + std::to_string(punkte): GCC 12 warns
// (-Wrestrict) on that at -O3, wrongly.
std::string spieler(int punkte) {
    std::string name = "P";
    name += std::to_string(punkte);
    return name;
}

TEST_F(HighscoreTest, ALoadNeitherSortsNorShortensTwelveValidLines) {
    std::vector<std::string> zwoelf;
    // Rising scores and twelve of them: sorting would reverse the lines, and a cut to ten would
    // drop the last two.
    for (int punkte = 10; punkte <= 120; punkte += 10) {
        zwoelf.push_back(eintrag(punkte, spieler(punkte)));
    }
    Highscore tabelle = geladenAus(alsText(zwoelf, "\n"));
    tabelle.pruefenUndSpeichern();
    EXPECT_EQ(tabelle.zeilen(), zwoelf);
    // Index 11 is the twelfth line, so the queries reach past the tenth as well.
    EXPECT_EQ(tabelle.punkte(11), 120);
}

// Both ends are included in steps of ten: absteigend(100, 10) gives ten lines, absteigend(90, 10)
// nine. The result is empty when von is below bis.
std::vector<std::string> absteigend(int von, int bis) {
    std::vector<std::string> zeilen;
    for (int punkte = von; punkte >= bis; punkte -= 10) {
        zeilen.push_back(eintrag(punkte, spieler(punkte)));
    }
    return zeilen;
}

// The first list is taken by value, so the caller's own stays as it was.
std::vector<std::string> plus(std::vector<std::string> zeilen,
                              const std::vector<std::string>& dazu) {
    zeilen.insert(zeilen.end(), dazu.begin(), dazu.end());
    return zeilen;
}

struct Eintragsfall {
    std::string name;
    std::vector<std::string> vorher;
    int punkte;
    std::string spieler;
    std::vector<std::string> nachher; // empty: nothing changes and the file is not written
};

TEST_F(HighscoreTest, InsertionKeepsTheBestTenInScoreOrder) {
    // With ten lines or more the new score is compared with the last line, not with the tenth. In
    // the table from 120 down to 10 the tenth score is 30, yet 15 enters because it beats 10; the
    // table is cut to the nine lines down to 40 and then takes the new one. A tie with the last
    // line is not enough. With fewer than ten lines any score enters.
    const std::vector<Eintragsfall> faelle = {
        {"empty table takes any score", {}, 0, "Anna", {"0;Anna;5;"}},
        {"short table takes a negative score",
         {eintrag(5, "Bert")},
         -3,
         "Anna",
         {eintrag(5, "Bert"), "-3;Anna;5;"}},
        {"nine lines take a score of 0", absteigend(90, 10), 0, "Zoe",
         plus(absteigend(90, 10), {eintrag(0, "Zoe")})},
        {"ten lines: a tie with the last does not enter", absteigend(100, 10), 10, "Zoe", {}},
        {"ten lines: one more than the last replaces it", absteigend(100, 10), 11, "Zoe",
         plus(absteigend(100, 20), {eintrag(11, "Zoe")})},
        {"ten lines: a new best goes to the top", absteigend(100, 10), 500, "Zoe",
         plus({eintrag(500, "Zoe")}, absteigend(100, 20))},
        {"twelve lines: the last three go before the new one is sorted in", absteigend(120, 10), 15,
         "Zoe", plus(absteigend(120, 40), {eintrag(15, "Zoe")})},
        {"twelve lines: the twelfth score does not enter", absteigend(120, 10), 10, "Zoe", {}},
        {"unordered lines are sorted by the insertion",
         {eintrag(30, "C"), eintrag(50, "A"), eintrag(40, "B")},
         45,
         "Zoe",
         {eintrag(50, "A"), eintrag(45, "Zoe"), eintrag(40, "B"), eintrag(30, "C")}},
        {"equal scores keep their order, the new one last",
         {eintrag(50, "Bert"), eintrag(50, "Anna")},
         50,
         "Carl",
         {eintrag(50, "Bert"), eintrag(50, "Anna"), eintrag(50, "Carl")}},
    };
    for (const auto& fall : faelle) {
        // LF line ends, so that any rewrite shows in the bytes.
        const std::string bytes = alsText(fall.vorher, "\n");
        Highscore tabelle = geladenAus(bytes);
        tabelle.eintragen(fall.punkte, fall.spieler);
        // An empty nachher means "unchanged", so no case here can expect an emptied table.
        const bool geschrieben = !fall.nachher.empty();
        EXPECT_EQ(tabelle.zeilen(), geschrieben ? fall.nachher : fall.vorher) << fall.name;
        EXPECT_EQ(leseDatei(datei), geschrieben ? alsText(fall.nachher, "\r\n") : bytes)
            << fall.name;
    }
}

// Such a name would make its own line fail the check at the next load, or a NUL would cut the
// file's text short and take the lines after it along; the entry is refused and nothing is
// written. Everything else goes in as it is: blanks, 7-bit marks and bytes above 127.
TEST_F(HighscoreTest, InsertionRefusesOnlyANameNoLineCouldCarry) {
    const std::vector<std::string> vorher = {eintrag(50, "Anna"), eintrag(20, "Bert")};
    struct Fall {
        std::string name;
        std::string spieler;
        bool angenommen;
    };
    const std::vector<Fall> faelle = {
        {"a semicolon", "Maus;99;x", false},
        {"a CR", "Jo\rBo", false},
        {"an LF", "Jo\nBo", false},
        {"a NUL", std::string("Jo\0Bo", 5), false},
        {"a Latin-1 umlaut", "Maus\xDC", true},
        {"a UTF-8 umlaut", "J\xC3\xB6rg", true},
        {"a byte above 127 first", "\x80x", true},
        {"blanks and 7-bit marks", " Jo-Bo ~!", true},
    };
    for (const auto& fall : faelle) {
        const std::string bytes = alsText(vorher, "\n");
        Highscore tabelle = geladenAus(bytes);
        // A score of 30 sorts between 50 and 20, so an accepted name always has a line after it
        // that a damaged entry could take along.
        tabelle.eintragen(30, fall.spieler);
        const std::vector<std::string> nachher =
            fall.angenommen
                ? std::vector<std::string>{vorher[0], eintrag(30, fall.spieler), vorher[1]}
                : vorher;
        EXPECT_EQ(tabelle.zeilen(), nachher) << fall.name;
        EXPECT_EQ(leseDatei(datei), fall.angenommen ? alsText(nachher, "\r\n") : bytes)
            << fall.name;
        // Reading back from disk shows that an accepted line passes its own check. After a refusal
        // it shows that the file still holds both old lines.
        tabelle.laden();
        tabelle.pruefenUndSpeichern();
        EXPECT_EQ(tabelle.zeilen(), nachher) << fall.name;
    }
}

// A first byte above 127 counts as a negative number in the check digit, so the line carries a
// minus sign there, and the next load must read it back as the same entry.
TEST_F(HighscoreTest, ANameBeginningAboveByte127RoundTripsWithItsNegativeCheckDigit) {
    Highscore tabelle = geladenAus("");
    // Byte 0xC9 is 201, as a signed number -55, with remainder -5; the score 0 adds nothing. Byte
    // 0xFF is -1, and with the score 5 it gives 4.
    tabelle.eintragen(0, "\xC9mil");
    tabelle.eintragen(5, "\xFF");
    EXPECT_EQ(leseDatei(datei), "5;\xFF;4;\r\n0;\xC9mil;-5;\r\n");

    // A second table, so that nothing the first one still holds in memory can hide a fault in the
    // file.
    Highscore gelesen;
    gelesen.laden();
    gelesen.pruefenUndSpeichern();
    EXPECT_EQ(gelesen.name(1), "\xC9mil");
    EXPECT_EQ(gelesen.pruefziffer(1), -5);
    EXPECT_EQ(gelesen.punkte(1), 0);
    EXPECT_EQ(gelesen.name(0), "\xFF");
    EXPECT_EQ(leseDatei(datei), "5;\xFF;4;\r\n0;\xC9mil;-5;\r\n");
}

// Here nachher is the table in memory after the error; the file must keep the bytes it had before.
struct Sortierfehlerfall {
    std::string name;
    std::vector<std::string> vorher;
    std::string fehler;
    std::vector<std::string> nachher;
};

// Only a table that skipped the validation can hold such lines; the error still must not be
// swallowed, and nothing may be written.
TEST_F(HighscoreTest, InsertionStopsAtAScoreThatIsNoInteger) {
    // The point of failure decides what memory holds. An empty last score reads as -1 in the first
    // comparison and passes, so the new line is already appended when the sort refuses the empty
    // field. The same holds for letters in a line that is not the last. Letters in the last line
    // stop the insertion at that comparison, before anything is added.
    const std::vector<Sortierfehlerfall> faelle = {
        {"the sort refuses an empty score field",
         {";B;1;"},
         "'' is not a valid integer value",
         {";B;1;", "5;Anna;10;"}},
        {"the sort refuses letters",
         {"x;B;1;", eintrag(50, "A")},
         "'x' is not a valid integer value",
         {"x;B;1;", eintrag(50, "A"), "5;Anna;10;"}},
        {"the last line's score is read first",
         {eintrag(50, "A"), "x;B;1;"},
         "'x' is not a valid integer value",
         {eintrag(50, "A"), "x;B;1;"}},
    };
    for (const auto& fall : faelle) {
        const std::string bytes = alsText(fall.vorher, "\n");
        Highscore tabelle = geladenAus(bytes);
        try {
            tabelle.eintragen(5, "Anna");
            ADD_FAILURE() << fall.name << ": no error";
        } catch (const Fehler& fehler) {
            EXPECT_EQ(std::string(fehler.what()), fall.fehler) << fall.name;
        }
        EXPECT_EQ(tabelle.zeilen(), fall.nachher) << fall.name;
        EXPECT_EQ(leseDatei(datei), bytes) << fall.name;
    }
}

} // namespace
