#pragma once

#include "bild.h"

#include <vector>

namespace artwork {

// The seven brick pictures, a square of the board each, in piece-type order, at dichte 1 or 2.
std::vector<Bild> steine(int dichte);

/* 0 <= typ <= 6; the picture's name, which is also its file name without extension */
QString steinName(int typ);

} // namespace artwork
