/*
 * Checks text for a name character by character, carrying along whether anything stands before the
 * current one.
 */
#include "spielername.h"

#include "zeichen.h"

#include <algorithm>

namespace spielername {

bool darfHinein(char zeichen, bool leer) {
    return istBuchstabeOderZiffer(zeichen) || (zeichen == ' ' && !leer);
}

bool istTippbar(std::string_view ankommend, bool leer) {
    return std::all_of(ankommend.begin(), ankommend.end(), [&leer](char zeichen) {
        const bool erlaubt = darfHinein(zeichen, leer);
        // From the second character on blanks pass: "a b" is accepted, " a" is not.
        leer = false;
        return erlaubt;
    });
}

} // namespace spielername
