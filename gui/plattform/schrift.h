#pragma once

#include <QFont>
#include <QString>

// The layout's fonts by their designed names, followed by the free look-alikes of a Linux
// desktop. Sizes are character heights in pixels, as the layout gives them.
QFont schrift(const QString& familie, int pixelHoehe, bool fett = false);
