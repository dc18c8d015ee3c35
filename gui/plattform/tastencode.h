#pragma once

// The key codes the game's handlers work with, in the numbering of the desktop platform the
// game was designed for; Qt's key codes are translated into it.
namespace Taste {

constexpr int tab = 9;
constexpr int eingabe = 13;
constexpr int escape = 27;
constexpr int links = 37;
constexpr int hoch = 38;
constexpr int rechts = 39;
constexpr int runter = 40;
constexpr int f1 = 112;

/* 0 for every key that no handler of the game looks at */
int ausQt(int qtTaste);

// Tab, Return, Escape and the arrow keys, which the window sees before its key-down handler.
bool istDialogTaste(int taste);

} // namespace Taste
