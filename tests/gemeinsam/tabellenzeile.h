#pragma once

#include <string>
#include <utility>
#include <vector>

// One entry of the highscore table as a line of its file, with its right check digit and no
// line end. The check digits themselves are pinned by hand in their own test.
std::string eintrag(int punkte, const std::string& name);

// The bytes of a table file: every entry a line ended by CR LF, as the game writes them.
std::string tabellendatei(const std::vector<std::pair<int, std::string>>& eintraege);
