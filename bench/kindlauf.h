#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

// One run of a measured program as a child process: its standard output as lines, the moment
// just before it was forked, and its peak resident memory and processor time as the kernel
// counted them.
struct Kindlauf {
    using Umgebung = std::vector<std::pair<std::string, std::string>>;

    std::chrono::steady_clock::time_point beginn;
    std::vector<std::string> zeilen;
    long spitzenSpeicherKb = 0;
    /* user and system time together */
    std::chrono::microseconds rechenzeit{0};

    /* throws std::runtime_error when the child cannot start or does not end with code 0 */
    static Kindlauf starte(const std::string& programm, const std::vector<std::string>& argumente,
                           const std::string& ordner, const Umgebung& umgebung = {});

    // The numbers of the lines that start with schluessel and a blank, in order.
    std::vector<long long> werte(const std::string& schluessel) const;
};
