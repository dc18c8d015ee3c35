/*
 * Converts text strictly: alsGanzzahl reports a refusal as an empty optional, and ganzzahl turns
 * that into a Fehler quoting the text.
 */
#include "ganzzahl.h"

#include "fehler.h"

#include <charconv>
#include <string>
#include <system_error>

std::optional<int> alsGanzzahl(std::string_view text) {
    // from_chars takes a minus sign but no plus sign; "+-1" must still be refused.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int wert = 0;
    const char* ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data(), ende, wert);
    // Both tests are needed: "2147483648" sets fehler because it exceeds int, while "12a" converts
    // to 12 but leaves rest at the "a".
    if (fehler != std::errc{} || rest != ende) {
        return std::nullopt;
    }
    return wert;
}

int ganzzahl(std::string_view text) {
    const auto wert = alsGanzzahl(text);
    if (!wert) {
        throw Fehler("'" + std::string(text) + "' is not a valid integer value");
    }
    return *wert;
}
