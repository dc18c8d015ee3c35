#pragma once

#include <QImage>

// The panels that lie over the well.
QImage pausenTafel();    // 190 x 150; its two buttons cover y 60 to 133
QImage spielEndeTafel(); // 300 x 100
QImage eintragTafel();   // 300 x 150; the name box and the save button lie over it
