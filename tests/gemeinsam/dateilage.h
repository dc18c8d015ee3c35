#pragma once

#include <string>
#include <utility>
#include <vector>

// The files a walk plays on: the game's pictures and its highscore table as shipped, or broken
// the ways a player who restyles the game or edits the table by hand can leave them. The model
// has no pictures: its walk plays on the table's states alone.
enum class Dateilage {
    wieGeliefert,
    // Both faces of every button a JPEG of the right size that the decoder refuses.
    kaputteGesichter,
    // The table's lines in another order than the game writes, the lowest score first.
    ungeordneteTabelle,
    // The table cannot be written from the moment an entry is offered, as on a disk that
    // turns read-only while the player types: the save fails, and so does every write after.
    unbeschreibbareTabelle,
};

inline constexpr Dateilage alleDateilagen[] = {Dateilage::wieGeliefert, Dateilage::kaputteGesichter,
                                               Dateilage::ungeordneteTabelle,
                                               Dateilage::unbeschreibbareTabelle};
inline constexpr Dateilage tabellenlagen[] = {
    Dateilage::wieGeliefert, Dateilage::ungeordneteTabelle, Dateilage::unbeschreibbareTabelle};

/* as the closing lines print it: "as shipped", "broken faces", ... */
std::string beschreibe(Dateilage lage);
/* an identifier, for the test's name */
std::string kennung(Dateilage lage);

// Every prepared game end starts from this table: a game of punkte - 1 points ties its lowest
// place, one of punkte makes the table.
std::vector<std::pair<int, std::string>> starttabelle(Dateilage lage, int punkte);
