// Any bytes as the content of the highscore file, taken through the reader's buffer seam, the
// line check and the writer's text, without touching the disk.

#include "eintragszeile.h"
#include "ganzzahl.h"
#include "highscore.h"
#include "zeilendatei.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void verlange(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "broken: %s\n", was);
        // The abort ends the process, which libFuzzer reports as a crash together with the input.
        std::abort();
    }
}

// What reading must preserve: the bytes before the first zero byte, less every CR and LF, so 5;A,
// CR, LF, 7 gives 5;A7. Without a zero byte find returns npos and substr takes the whole text.
std::string ohneZeilenenden(std::string_view text) {
    std::string rest(text.substr(0, text.find('\0')));
    std::erase_if(rest, [](char zeichen) { return zeichen == '\r' || zeichen == '\n'; });
    return rest;
}

// Joined without separators, so the comparison covers the bytes and their order, not where the
// lines were split.
std::string zusammen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& zeile : zeilen) {
        text += zeile;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::vector<std::string> zeilen = Zeilendatei::zerlegen(text);
    verlange(zusammen(zeilen) == ohneZeilenenden(text), "reading lost or invented a byte");

    std::vector<std::string> geprueft;
    std::copy_if(zeilen.begin(), zeilen.end(), std::back_inserter(geprueft),
                 [](const std::string& zeile) { return bestehtPruefung(zeile); });
    for (const auto& zeile : geprueft) {
        const std::optional<int> punkte = alsGanzzahl(feldText(zeile, Feld::punkte));
        const std::string_view pruefText = feldText(zeile, Feld::pruefziffer);
        // An empty check digit field counts as -1 and so passes the integer demand below;
        // istGueltig then decides on it.
        const std::optional<int> pruefziffer = pruefText.empty() ? -1 : alsGanzzahl(pruefText);
        verlange(punkte && pruefziffer, "a checked line has a field that is no integer");
        verlange(
            Highscore::istGueltig(*punkte, std::string(feldText(zeile, Feld::name)), *pruefziffer),
            "a checked line fails the check digit");
    }
    verlange(Zeilendatei::zerlegen(Zeilendatei::verbinden(geprueft)) == geprueft,
             "a checked table changed on its way through the file's text");

    // The sort's comparison must take every pair of a checked table without an error.
    const int anzahl = static_cast<int>(geprueft.size());
    for (int i = 0; i < anzahl; ++i) {
        // The last line is paired with the first: three lines give 0-1, 1-2 and 2-0. A single line
        // meets itself, where only a result of 0 equals its own negation. An empty table skips the
        // loop, so the modulo never divides by zero.
        const int naechste = (i + 1) % anzahl;
        verlange(Highscore::vergleichePunkte(geprueft, i, naechste) ==
                     -Highscore::vergleichePunkte(geprueft, naechste, i),
                 "the comparison is not antisymmetric");
    }
    return 0;
}
