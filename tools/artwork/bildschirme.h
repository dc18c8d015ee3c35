#pragma once

#include "bildsatz.h"

#include <vector>

namespace artwork {

// The main screens composed from the pictures at the places the window gives them, with the
// window's own squares, counters, labels and name box drawn in, for judging the set as the
// player will see it. The screens have the density of the set.
std::vector<Bild> bildschirme(const Bildsatz& satz);

} // namespace artwork
