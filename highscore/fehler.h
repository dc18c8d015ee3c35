#pragma once

#include <stdexcept>
#include <string>

// An error of the highscore file that reaches the player: the message is shown as it
// stands in the window's error box, which adds the final period.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}
};
