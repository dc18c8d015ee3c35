#pragma once

#include <QString>
#include <optional>

// Enters the folder the game plays in; its rules read system/gfx/... and keep
// system/highscore.fa relative to the working directory.
//
// Started where system/gfx exists (a checkout, a test's scratch folder), the game plays there.
// Otherwise it plays in the player's data folder ($XDG_DATA_HOME/falbrik, by default
// ~/.local/share/falbrik), made on first use with a real system/ folder, whose system/gfx is a
// symbolic link to installierteBilder; a link that leads elsewhere is renewed, a real folder the
// player put there is kept.
//
// Returns the message for the player when neither works; the working directory is then
// unchanged.
std::optional<QString> betreteArbeitsordner(const QString& installierteBilder);
