#pragma once

#include "anwendung.h"

#include <vector>

// Records the application's message boxes instead of showing them, for the lifetime of the
// object.
class Meldungsrekorder {
public:
    Meldungsrekorder() {
        Anwendung::instanz().setzeAusgabe(
            [this](const Meldung& meldung) { meldungen.push_back(meldung); });
    }
    ~Meldungsrekorder() {
        Anwendung::instanz().setzeAusgabe([](const Meldung&) {});
    }
    Meldungsrekorder(const Meldungsrekorder&) = delete;
    Meldungsrekorder& operator=(const Meldungsrekorder&) = delete;

    std::vector<Meldung> meldungen;
};

// Lets gtest print a Meldung in a failed comparison.
inline void PrintTo(const Meldung& meldung, std::ostream* aus) {
    *aus << "{" << meldung.titel.toStdString() << " | " << meldung.text.toStdString() << " | "
         << meldung.symbol << "}";
}
