/*
 * Turns a Dateilage into its two names and into the highscore table a walk starts from. Both names
 * come from one switch, so a new value needs a single entry there.
 */
#include "dateilage.h"

#include <stdexcept>

namespace {

struct Namen {
    const char* beschreibung;
    const char* kennung;
};

Namen namen(Dateilage lage) {
    switch (lage) {
    case Dateilage::wieGeliefert:
        return {"as shipped", "WieGeliefert"};
    case Dateilage::kaputteGesichter:
        return {"broken faces", "KaputteGesichter"};
    case Dateilage::ungeordneteTabelle:
        return {"unordered table", "UngeordneteTabelle"};
    case Dateilage::unbeschreibbareTabelle:
        return {"unwritable table", "UnbeschreibbareTabelle"};
    }
    throw std::logic_error("no such Dateilage");
}

} // namespace

std::string beschreibe(Dateilage lage) {
    return namen(lage).beschreibung;
}

std::string kennung(Dateilage lage) {
    return namen(lage).kennung;
}

std::vector<std::pair<int, std::string>> starttabelle(Dateilage lage, int punkte) {
    // With punkte 100, ten entries of 100; the unordered table has 0 in front of nine of 100.
    std::vector<std::pair<int, std::string>> tabelle(10, {punkte, "Anna"});
    if (lage == Dateilage::ungeordneteTabelle) {
        tabelle.front() = {0, "Null"};
    }
    return tabelle;
}
