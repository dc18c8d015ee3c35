#pragma once

#include "meldung.h"

#include <QMessageBox>
#include <memory>

// The modal box that shows a Meldung. Qt sizes a message box to its text alone, so a long
// caption would be cut in the window frame's title bar; the box is made wide enough for it.
std::unique_ptr<QMessageBox> meldungsfenster(const Meldung& meldung);

// The width a title bar needs to show the caption whole, beside the frame's icon and buttons.
int titelleistenBreite(const QString& titel);
