#pragma once

#include "tabellenzeile.h"

#include <string>
#include <vector>

// File bytes: every line followed by ende.
inline std::string alsText(const std::vector<std::string>& zeilen, const std::string& ende) {
    std::string text;
    for (const auto& zeile : zeilen) {
        text += zeile + ende;
    }
    return text;
}
