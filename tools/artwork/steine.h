#pragma once

#include "bild.h"

#include <vector>

// The seven 25 x 25 brick pictures, in piece-type order.
std::vector<Bild> steine();
