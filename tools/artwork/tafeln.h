#pragma once

#include <QImage>

namespace artwork {

// The panels that lie over the well, each at its picture's size in the plan, in the window's
// pixels, at dichte 1 or 2.
QImage pausenTafel(int dichte); // its two buttons lie over it below the title
QImage spielEndeTafel(int dichte);
QImage eintragTafel(int dichte); // the name box and the save button lie over it

} // namespace artwork
