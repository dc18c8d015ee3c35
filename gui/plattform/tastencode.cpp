/*
 * Translates Qt's key codes into the game's own, folding keys that differ only for Qt into one
 * code.
 */
#include "tastencode.h"

#include <QtCore/qnamespace.h>

namespace Taste {

int ausQt(int qtTaste) {
    switch (qtTaste) {
    // Qt reports Shift+Tab as Key_Backtab, which would otherwise fall through to 0.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return eingabe;
    case Qt::Key_Escape:
        return escape;
    case Qt::Key_Left:
        return links;
    case Qt::Key_Up:
        return hoch;
    case Qt::Key_Right:
        return rechts;
    case Qt::Key_Down:
        return runter;
    case Qt::Key_F1:
        return f1;
    default:
        return 0;
    }
}

} // namespace Taste
