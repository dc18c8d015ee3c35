#pragma once

#include "zufall.h"

// Deals the same piece type every time, so that moves and turns have a known effect.
class FesterZufall : public Zufallsquelle {
public:
    /* typ 0..6 */
    explicit FesterZufall(unsigned int typ) : typ_(typ) {}
    unsigned int naechste() override { return typ_; }

private:
    unsigned int typ_;
};
