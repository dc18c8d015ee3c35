#pragma once

#include <QImage>

namespace artwork {

// The help screen, 361 x 511: the keys and the scoring in German. The back button covers its
// bottom-left corner and the help button its top-right corner, so both stay plain.
/* dichte 1 or 2 */
QImage hilfe(int dichte);

} // namespace artwork
