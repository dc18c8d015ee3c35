#pragma once

// The key codes the window's handlers work with, in the numbering of the desktop platform the
// game was designed for; each view translates its toolkit's keys into it.
namespace Taste {

constexpr int tab = 9;
constexpr int eingabe = 13;
constexpr int escape = 27;
constexpr int links = 37;
constexpr int hoch = 38;
constexpr int rechts = 39;
constexpr int runter = 40;
constexpr int f1 = 112;

// Tab, Return, Escape and the arrow keys, which the window sees before its key-down handler.
constexpr bool istDialogTaste(int taste) {
    switch (taste) {
    case tab:
    case eingabe:
    case escape:
    case links:
    case hoch:
    case rechts:
    case runter:
        return true;
    default:
        return false;
    }
}

// Escape, Tab and Return: an edit box with the focus keeps every key it gets, and reports these
// to its window as dialog keys too (Tab only that way: it types nothing and moves no focus).
constexpr bool reichtEingabefeldWeiter(int taste) {
    return taste == escape || taste == tab || taste == eingabe;
}

} // namespace Taste
