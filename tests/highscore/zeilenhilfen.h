#pragma once

#include "highscore.h"

#include <string>
#include <vector>

// A valid entry line; the check digits themselves are pinned by hand in their own test.
inline std::string eintrag(int punkte, const std::string& name) {
    return std::to_string(punkte) + ';' + name + ';' +
           std::to_string(Highscore::berechnePruefziffer(punkte, name)) + ';';
}

// File bytes: every line followed by ende.
inline std::string alsText(const std::vector<std::string>& zeilen, const std::string& ende) {
    std::string text;
    for (const auto& zeile : zeilen) {
        text += zeile + ende;
    }
    return text;
}
