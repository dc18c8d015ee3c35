#include "tastencode.h"
#include "tdiegui.h"

#include <QKeyEvent>

// Dialog keys reach the model before the key-down handler. Tab is the one key that the dialog
// handling consumes; the others go on to keyPressEvent. Keys typed into the name box never
// arrive here: the box keeps them and reports its dialog keys itself.
bool TdieGUI::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = Taste::ausQt(static_cast<QKeyEvent*>(ereignis)->key());
        if (Taste::istDialogTaste(taste)) {
            gib([&] { modell_.CMDialogKey(taste); });
            if (taste == Taste::tab) {
                return true;
            }
        }
    }
    return QWidget::event(ereignis);
}

void TdieGUI::keyPressEvent(QKeyEvent* ereignis) {
    gib([&] { modell_.FormKeyDown(Taste::ausQt(ereignis->key())); });
    const QString text = ereignis->text();
    if (text.size() == 1 && text.front().unicode() <= 0xff) {
        gib([&] { modell_.FormKeyPress(static_cast<char>(text.front().unicode())); });
    }
}
