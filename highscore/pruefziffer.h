#pragma once

#include <string_view>

// The check digit of an entry: it binds the score to the name's first character. Shared by the
// table, which writes it, and the line check, which compares it.
int pruefzifferFuer(int punkte, std::string_view name);
