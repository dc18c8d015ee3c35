#include "eintragszeile.h"

#include "ganzzahl.h"
#include "pruefziffer.h"

#include <algorithm>
#include <optional>

std::string_view feldText(std::string_view zeile, Feld feld) {
    for (int davor = static_cast<int>(feld);; --davor) {
        const std::size_t ende = zeile.find(';');
        if (ende == std::string_view::npos) {
            return {};
        }
        if (davor == 0) {
            return zeile.substr(0, ende);
        }
        zeile.remove_prefix(ende + 1);
    }
}

// A score or check field that is no integer fails the check instead of raising the conversion
// error, so one hand-edited line cannot lock the player out of the table for good.
bool bestehtPruefung(std::string_view zeile) {
    const std::optional<int> punkte = alsGanzzahl(feldText(zeile, Feld::punkte));
    const std::string_view pruefText = feldText(zeile, Feld::pruefziffer);
    const std::optional<int> pruefziffer = pruefText.empty() ? -1 : alsGanzzahl(pruefText);
    return punkte && pruefziffer &&
           pruefzifferFuer(*punkte, feldText(zeile, Feld::name)) == *pruefziffer;
}

bool istZeilenName(std::string_view name) {
    return std::none_of(name.begin(), name.end(), [](char zeichen) {
        return zeichen == ';' || zeichen == '\r' || zeichen == '\n' || zeichen == '\0';
    });
}
