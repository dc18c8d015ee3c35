#pragma once

#include "bild.h"

#include <vector>

// The program icon as PNG with transparent corners, at 32, 48, 64, 128 and 256 pixels.
std::vector<Bild> symbole();
