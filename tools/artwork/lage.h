#pragma once

#include <QRect>
#include <QString>

// Where the window shows each picture of its layout, in client pixels, at the picture's own
// size. Pictures inside a panel are given at the panel's place plus their place in it.
/* throws for a name that is not a picture of the layout */
QRect lage(const QString& bild);
