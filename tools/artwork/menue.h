#pragma once

#include <QImage>

namespace artwork {

// The main menu: banner on top, plain backdrop for the buttons, the highscore list and the
// credits, and the strip along the bottom edge. Sizes in the window's pixels, at dichte 1 or 2.
QImage logo(int dichte);
QImage menue(int dichte);
QImage entwickler(int dichte);

} // namespace artwork
