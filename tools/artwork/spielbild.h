#pragma once

#include <QImage>

namespace artwork {

// The game screen behind the board: the well, the NEXT box, the three counter boxes and the
// emblem.
/* dichte 1 or 2 */
QImage spielbild(int dichte);

} // namespace artwork
