#pragma once

#include "dateilage.h"

#include <QString>

// The folder whose pictures the window loads: the game's own, or one made once per process in
// which the buttons' faces are CMYK JPEGs; libjpeg-turbo reads their header but converts no
// CMYK to the window's RGB.
QString bilderordner(Dateilage lage);
