/*
 * Builds table text from points and names: one function forms a line with its check digit, the
 * other joins such lines, so no entries give an empty text.
 */
#include "tabellenzeile.h"

#include "highscore.h"

std::string eintrag(int punkte, const std::string& name) {
    return std::to_string(punkte) + ';' + name + ';' +
           std::to_string(Highscore::berechnePruefziffer(punkte, name)) + ';';
}

std::string tabellendatei(const std::vector<std::pair<int, std::string>>& eintraege) {
    std::string text;
    for (const auto& [punkte, name] : eintraege) {
        text += eintrag(punkte, name) + "\r\n";
    }
    return text;
}
