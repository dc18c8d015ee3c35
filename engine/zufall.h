#pragma once

#include <ctime>
#include <random>

// Where the controller gets its chance from; tests hand in a scripted source.
class Zufallsquelle {
public:
    virtual ~Zufallsquelle() = default;
    /* a non-negative, uniformly distributed integer */
    virtual unsigned int naechste() = 0;
};

// The game's own source: a standard generator seeded once from the clock.
class UhrZufall : public Zufallsquelle {
public:
    UhrZufall();
    // As seeded at that second of the clock: the same pieces as a game started then.
    explicit UhrZufall(std::time_t sekunde);
    unsigned int naechste() override;

private:
    std::mt19937 generator_;
};
