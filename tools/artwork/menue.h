#pragma once

#include <QImage>

namespace artwork {

// The main menu: banner on top, plain backdrop for the buttons, the highscore list and the
// credits, and the strip along the bottom edge. Sizes in the window's pixels, at dichte 1 or 2.
QImage logo(int dichte);       // 361 x 105
QImage menue(int dichte);      // 361 x 379, at y 105 of the window
QImage entwickler(int dichte); // 361 x 27, at y 484

} // namespace artwork
