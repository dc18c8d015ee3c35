#pragma once

#include <optional>
#include <string_view>

// The text-to-integer conversion of the highscore fields: an optional sign followed by decimal
// digits, within the 32-bit signed range. Blanks, other bases and anything else are refused.
std::optional<int> alsGanzzahl(std::string_view text);

// As alsGanzzahl, but text that is no integer throws Fehler "'<text>' is not a valid integer
// value".
int ganzzahl(std::string_view text);
