#pragma once

#include <QImage>

namespace artwork {

// The panels that lie over the well, in the window's pixels, at dichte 1 or 2.
QImage pausenTafel(int dichte);    // 190 x 150; its two buttons cover y 60 to 133
QImage spielEndeTafel(int dichte); // 300 x 100
QImage eintragTafel(int dichte);   // 300 x 150; the name box and the save button lie over it

} // namespace artwork
