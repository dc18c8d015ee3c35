#pragma once

#include "taste.h"

namespace Taste {

/* 0 for every key that no handler of the game looks at */
int ausQt(int qtTaste);

} // namespace Taste
