#pragma once

#include "bildsatz.h"

#include <vector>

namespace artwork {

// The nine picture buttons: for each a normal and a pressed file under system/gfx/ and the
// face stored with the layout, which is the normal picture. Each face is drawn over the part
// of the picture that lies behind its button, so its corners blend in; 'hintergruende' must
// already hold imgMenu, imgPause, imgHighscore and imgBackground; the buttons take its density.
std::vector<Bild> knoepfe(const Bildsatz& hintergruende);

} // namespace artwork
