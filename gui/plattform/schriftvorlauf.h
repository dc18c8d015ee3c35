#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own. Fontconfig parses dozens of
// files before the first text can be measured; started ahead of the application object, that
// work runs while the application waits for the display's answers instead of after it.
class Schriftvorlauf {
public:
    Schriftvorlauf();
    ~Schriftvorlauf();
    Schriftvorlauf(const Schriftvorlauf&) = delete;
    Schriftvorlauf& operator=(const Schriftvorlauf&) = delete;

    // Returns once the configuration is loaded; before the first font is used, so that Qt finds
    // it ready instead of loading a second one alongside.
    void abwarten();

private:
    std::thread faden_;
};
