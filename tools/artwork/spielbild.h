#pragma once

#include <QImage>

// The game screen behind the board: the well, the NEXT box, the three counter boxes and the
// emblem.
QImage spielbild();
