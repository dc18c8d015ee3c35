#pragma once

#include <string_view>

// Which names the entry takes, however the text arrives: typed key by key, pasted, or set by a
// screen reader. A name holds ASCII letters, digits and blanks, never begins with a blank and
// has at most namenslaenge characters, so every name the entry takes is one a line of the table
// carries and gives back unchanged.
namespace spielername {

inline constexpr int namenslaenge = 20;

// One character arriving at its place; leer: nothing of the name stands before it.
bool darfHinein(char zeichen, bool leer);

// Text arriving at once goes in only if every character would, typed one after another.
bool istTippbar(std::string_view ankommend, bool leer);

} // namespace spielername
