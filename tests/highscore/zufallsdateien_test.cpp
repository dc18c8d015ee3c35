#include "arbeitsverzeichnis.h"
#include "eintragszeile.h"
#include "highscore.h"
#include "zeilendatei.h"
#include "zeilenhilfen.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Hand-edited files as they might come: mostly the bytes of the entry format, line ends of
// every kind, NUL, bytes above 127, and now and then a valid entry line.
class Dateigenerator {
public:
    explicit Dateigenerator(unsigned saat) : zufall_(saat) {}

    std::string text() {
        std::string bytes;
        const int teile = zahl(0, 6);
        for (int teil = 0; teil < teile; ++teil) {
            if (zahl(0, 3) == 0) {
                bytes += eintrag(punkte(), name()) + zeilenende(zahl(0, 3));
            } else {
                const int laenge = zahl(0, 16);
                for (int i = 0; i < laenge; ++i) {
                    bytes += zeichen();
                }
            }
        }
        return bytes;
    }

    // Up to fourteen valid lines with generated text between them, so that long tables and
    // insertions into them come up often.
    std::string tabelle() {
        std::string bytes;
        const int eintraege = zahl(0, 14);
        for (int i = 0; i < eintraege; ++i) {
            if (zahl(0, 2) == 0) {
                bytes += text() + zeilenende(zahl(0, 2));
            }
            bytes += eintrag(punkte(), name()) + zeilenende(zahl(0, 2));
        }
        return bytes;
    }

    int punkte() {
        switch (zahl(0, 9)) {
        case 0:
            return zahl(-2147483647 - 1, 2147483647);
        case 1:
            return zahl(-20, 0);
        default:
            return zahl(0, 5000);
        }
    }

    // What the name entry lets through: letters, digits and blanks, 1 to 20 of them.
    std::string name() {
        static constexpr std::string_view erlaubt =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";
        std::string ergebnis;
        const int laenge = zahl(1, 20);
        for (int i = 0; i < laenge; ++i) {
            ergebnis += erlaubt[static_cast<std::size_t>(zahl(0, erlaubt.size() - 1))];
        }
        return ergebnis;
    }

private:
    // Modulo bias does not matter here, and a distribution object per byte is slow without
    // optimisation.
    int zahl(int von, int bis) {
        const auto spanne = static_cast<std::uint64_t>(static_cast<std::int64_t>(bis) - von) + 1;
        return static_cast<int>(von + static_cast<std::int64_t>(zufall_() % spanne));
    }

    // 3 is no line end at all.
    static std::string zeilenende(int art) {
        static const std::vector<std::string> enden = {"\r\n", "\r", "\n", ""};
        return enden[static_cast<std::size_t>(art)];
    }

    char zeichen() {
        static constexpr std::string_view haeufig = "0123456789;;;;--+\r\n\r\nAaZ\xE9\xFF";
        if (zahl(0, 19) == 0) {
            return static_cast<char>(zahl(0, 255));
        }
        return haeufig[static_cast<std::size_t>(zahl(0, haeufig.size() - 1))];
    }

    std::mt19937_64 zufall_;
};

std::string ohneZeilenenden(std::string_view text) {
    std::string rest(text.substr(0, text.find('\0')));
    std::erase_if(rest, [](char c) { return c == '\r' || c == '\n'; });
    return rest;
}

std::vector<std::string> bestandene(const std::vector<std::string>& zeilen) {
    std::vector<std::string> ergebnis;
    std::copy_if(zeilen.begin(), zeilen.end(), std::back_inserter(ergebnis),
                 [](const std::string& zeile) { return bestehtPruefung(zeile); });
    return ergebnis;
}

TEST(ZufallsdateienTest, ReadingLosesNoByteAndValidatedLinesSurviveAWriteAndReadUnchanged) {
    Dateigenerator generator(20261216);
    for (int fall = 0; fall < 200000; ++fall) {
        const std::string text = generator.text();
        const std::vector<std::string> zeilen = Zeilendatei::zerlegen(text);

        std::string zusammen;
        for (const auto& zeile : zeilen) {
            zusammen += zeile;
        }
        // No line end or NUL inside a line, and no other byte lost or invented.
        ASSERT_EQ(zusammen, ohneZeilenenden(text)) << "case " << fall;

        const std::vector<std::string> geprueft = bestandene(zeilen);
        const std::vector<std::string> wiedergelesen =
            Zeilendatei::zerlegen(Zeilendatei::verbinden(geprueft));
        ASSERT_EQ(wiedergelesen, geprueft) << "case " << fall;
    }
}

bool absteigend(const Highscore& tabelle) {
    const int anzahl = static_cast<int>(tabelle.zeilen().size());
    for (int i = 1; i < anzahl; ++i) {
        if (tabelle.punkte(i - 1) < tabelle.punkte(i)) {
            return false;
        }
    }
    return true;
}

// The same through the real file, fewer cases because every write is flushed to the disk.
TEST(ZufallsdateienTest, LoadValidateWriteLoadIsStableAndAnInsertionKeepsTheTableInOrder) {
    const Arbeitsverzeichnis verzeichnis;
    const std::string datei = Highscore::dateiName;
    Dateigenerator generator(4711);
    for (int fall = 0; fall < 100; ++fall) {
        schreibeDatei(datei, generator.tabelle());
        Highscore tabelle;
        tabelle.laden();
        tabelle.pruefenUndSpeichern();
        const std::vector<std::string> geprueft = tabelle.zeilen();
        const std::string geschrieben = leseDatei(datei);
        ASSERT_EQ(geschrieben, alsText(geprueft, "\r\n")) << "case " << fall;

        tabelle.laden();
        tabelle.pruefenUndSpeichern();
        ASSERT_EQ(tabelle.zeilen(), geprueft) << "case " << fall;
        ASSERT_EQ(leseDatei(datei), geschrieben) << "case " << fall;

        const int punkte = generator.punkte();
        const std::string name = generator.name();
        tabelle.eintragen(punkte, name);
        if (tabelle.zeilen() != geprueft) {
            const auto& zeilen = tabelle.zeilen();
            ASSERT_LE(zeilen.size(), 10u) << "case " << fall;
            ASSERT_TRUE(absteigend(tabelle)) << "case " << fall;
            ASSERT_NE(std::find(zeilen.begin(), zeilen.end(), eintrag(punkte, name)), zeilen.end())
                << "case " << fall;
        }
        const std::vector<std::string> eingetragen = tabelle.zeilen();
        tabelle.laden();
        tabelle.pruefenUndSpeichern();
        ASSERT_EQ(tabelle.zeilen(), eingetragen) << "case " << fall;
    }
}

} // namespace
