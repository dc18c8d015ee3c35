#include "highscore.h"

#include "eintragszeile.h"
#include "ganzzahl.h"
#include "pruefziffer.h"
#include "zeilendatei.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

constexpr std::size_t plaetze = 10;

bool liegtImBereich(const std::vector<std::string>& zeilen, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < zeilen.size();
}

// Past the end or for an empty field -1; a field that is no integer throws.
int zahlfeld(const std::vector<std::string>& zeilen, int i, Feld feld) {
    if (!liegtImBereich(zeilen, i)) {
        return -1;
    }
    const std::string_view text = feldText(zeilen[static_cast<std::size_t>(i)], feld);
    return text.empty() ? -1 : ganzzahl(text);
}

void speichern(const std::vector<std::string>& zeilen) {
    Zeilendatei(Highscore::dateiName).schreiben(zeilen);
}

} // namespace

void Highscore::laden() {
    // Emptied first, so that a file that cannot be read leaves no stale table behind.
    zeilen_.clear();
    zeilen_ = Zeilendatei(dateiName).lesen();
}

void Highscore::pruefenUndSpeichern() {
    std::erase_if(zeilen_, [](const std::string& zeile) { return !bestehtPruefung(zeile); });
    speichern(zeilen_);
}

// Sorts a permutation first, so that a conversion error leaves the table as it was.
void Highscore::sortieren() {
    if (zeilen_.size() < 2) {
        return;
    }
    std::vector<int> reihenfolge(zeilen_.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [this](int i1, int i2) { return vergleichePunkte(zeilen_, i1, i2) < 0; });
    std::vector<std::string> sortiert;
    sortiert.reserve(zeilen_.size());
    for (const int i : reihenfolge) {
        sortiert.push_back(std::move(zeilen_[static_cast<std::size_t>(i)]));
    }
    zeilen_ = std::move(sortiert);
}

// Written as it is, such a name would make its own line fail the check at the next load, or a
// NUL would end the file's text there and lose every line after it.
void Highscore::eintragen(int neuePunkte, const std::string& neuerName) {
    if (!istZeilenName(neuerName)) {
        return;
    }
    const int anzahl = static_cast<int>(zeilen_.size());
    const int letzte = anzahl > 0 ? punkte(anzahl - 1) : 0;
    if (neuePunkte <= letzte && zeilen_.size() >= plaetze) {
        return;
    }
    if (zeilen_.size() >= plaetze) {
        zeilen_.resize(plaetze - 1);
    }
    zeilen_.push_back(std::to_string(neuePunkte) + ';' + neuerName + ';' +
                      std::to_string(berechnePruefziffer(neuePunkte, neuerName)) + ';');
    sortieren();
    speichern(zeilen_);
}

std::string Highscore::name(int i) const {
    if (!liegtImBereich(zeilen_, i)) {
        return "error";
    }
    return std::string(feldText(zeilen_[static_cast<std::size_t>(i)], Feld::name));
}

int Highscore::punkte(int i) const {
    return zahlfeld(zeilen_, i, Feld::punkte);
}

int Highscore::pruefziffer(int i) const {
    return zahlfeld(zeilen_, i, Feld::pruefziffer);
}

int Highscore::berechnePruefziffer(int punkte, const std::string& name) {
    return pruefzifferFuer(punkte, name);
}

bool Highscore::istGueltig(int punkte, const std::string& name, int pruefziffer) {
    return berechnePruefziffer(punkte, name) == pruefziffer;
}

int Highscore::vergleichePunkte(const std::vector<std::string>& zeilen, int i1, int i2) {
    const int punkte1 = ganzzahl(feldText(zeilen.at(static_cast<std::size_t>(i1)), Feld::punkte));
    const int punkte2 = ganzzahl(feldText(zeilen.at(static_cast<std::size_t>(i2)), Feld::punkte));
    if (punkte1 == punkte2) {
        return 0;
    }
    return punkte1 > punkte2 ? -1 : 1;
}
