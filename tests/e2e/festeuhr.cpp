// Loaded with LD_PRELOAD into the game, so that its random source, seeded from the clock, deals
// the same pieces on every run and an end-to-end run can play a known game to its end.
#include <ctime>

extern "C" std::time_t time(std::time_t* zeit) {
    constexpr std::time_t fest = 1000000;
    if (zeit != nullptr) {
        *zeit = fest;
    }
    return fest;
}
