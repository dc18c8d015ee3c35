#pragma once

#include "bild.h"

#include <vector>

// Lays pictures out in rows on a neutral ground, each at its own size with its name below,
// for reviewing a whole set at a glance.
QImage bogen(const std::vector<Bild>& bilder, int breite);
