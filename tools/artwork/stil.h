#pragma once

#include "aussehen.h"

#include <QColor>
#include <QFont>

namespace artwork {

// The whole look in one place: every picture takes its colours and fonts from here, so a
// restyle means editing this file (and stil.cpp for the font files) and remaking the set. The
// window's own labels and name box, which the previews show, look as the window's plan says
// (fenster/aussehen.h).
namespace stil {

// Surfaces
inline const QColor nacht{0x14, 0x1c, 0x2e};     // sidebar, banners, strips
inline const QColor tafel{0x1f, 0x2a, 0x40};     // panels laid over the well
inline const QColor kasten{0x0b, 0x11, 0x1e};    // counter and preview boxes
inline const QColor linie{0x3a, 0x4a, 0x68};     // frames on dark surfaces
inline const QColor hell{0xee, 0xf2, 0xf7};      // menu and help backdrop
inline const QColor hellLinie{0xd3, 0xdb, 0xe6}; // rules and frames on the backdrop

// Text
inline const QColor schriftHell{0xff, 0xff, 0xff};
inline const QColor schriftGedaempft{0x9a, 0xa8, 0xc0};
inline const QColor schriftDunkel{0x14, 0x1c, 0x2e};
inline const QColor akzent{0xff, 0xb3, 0x2e}; // headings on dark surfaces

// Buttons
inline const QColor knopfOben{0x4a, 0x8a, 0xe8};
inline const QColor knopfUnten{0x2a, 0x62, 0xc4};
inline const QColor knopfKante{0x1a, 0x42, 0x8c};
inline const QColor knopfGedruecktOben{0x1d, 0x49, 0x96};
inline const QColor knopfGedruecktUnten{0x24, 0x55, 0xa8};

// The well, shaded from top to bottom
inline const QColor brunnenOben{0xd4, 0xeb, 0xfa};
inline const QColor brunnenUnten{0xb6, 0xbc, 0xc5};
inline const QColor gitter{0x10, 0x20, 0x40, 0x26};

// Piece colours in type order: light blue, blue, orange, yellow, green, purple, red
inline const QColor steinFarben[7] = {
    {0x2e, 0xc8, 0xf0}, {0x2f, 0x5f, 0xe0}, {0xf5, 0x86, 0x1f}, {0xf5, 0xcc, 0x1f},
    {0x45, 0xbf, 0x4a}, {0x9b, 0x4f, 0xd6}, {0xe5, 0x3e, 0x3e},
};

// Fonts; the files are loaded by path so that fontconfig's choice plays no part.
void schriftenLaden();
QFont ueberschrift(int pixel); // headings and the wordmark
QFont text(int pixel);         // body text
QFont textFett(int pixel);     // button labels, captions
// A font of the window's plan (the window's labels in the previews): its size and weight in the
// loaded body family, which stands in for the families the window asks for.
QFont planSchrift(const fensterplan::Schrift& schrift);

} // namespace stil

} // namespace artwork
