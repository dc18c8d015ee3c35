#pragma once

#include "bild.h"

#include <vector>

namespace artwork {

// The program icon as PNG with transparent corners, at 32, 48, 64, 96, 128, 256 and 512 pixels:
// the window takes the sizes up to 256, and a desktop at scale 2 asks for twice each of its
// sizes, 64 to 512.
std::vector<Bild> symbole();

} // namespace artwork
