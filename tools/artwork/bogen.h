#pragma once

#include "bild.h"

#include <vector>

namespace artwork {

// Lays pictures out in rows on a neutral ground, each at its own size with its name below,
// for reviewing a whole set at a glance. 'breite' is in the pictures' logical pixels; the sheet
// has the density 'dichte', so a set drawn at 2 shows as crisp as it is.
QImage bogen(const std::vector<Bild>& bilder, int breite, int dichte);

} // namespace artwork
