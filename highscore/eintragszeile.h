#pragma once

#include <string_view>

// An entry line "score;name;check;" is taken apart by the position of ";" alone: a field is the
// text before its closing ";" and is empty when that ";" is missing. Whatever follows the third
// ";" belongs to no field.
enum class Feld { punkte = 0, name = 1, pruefziffer = 2 };

std::string_view feldText(std::string_view zeile, Feld feld);

// True for a line with an integer score, an empty (read as -1) or integer check field and a
// check digit that matches the score and the name.
bool bestehtPruefung(std::string_view zeile);

// True for a name that a line carries and gives back as it was written: no ";", which would end
// the field, and no CR, LF or NUL, which would end the line or the text. Any other byte, one
// above 127 too, is stored as it is.
bool istZeilenName(std::string_view name);
