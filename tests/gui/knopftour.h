#pragma once

#include "bildschirm.h"
#include "tdiegui.h"

#include <QString>
#include <array>

// A tour from the main menu through every screen that presses each of the nine buttons, over an
// empty table: before each press the keys typed, after it the screen.
struct Tourschritt {
    Bild* TdieGUI::*knopf;
    QString vorher;
    Bildschirm nach;
};

inline const std::array<Tourschritt, 12> knopftour = {{
    {&TdieGUI::imgHighscores, "", bildschirme::leereListe},
    {&TdieGUI::imgZurueck, "", bildschirme::menue},
    {&TdieGUI::imgCredits, "", bildschirme::credits},
    {&TdieGUI::imgZurueck, "", bildschirme::menue},
    {&TdieGUI::imgSpielstarten, "", bildschirme::spiel},
    {&TdieGUI::imgHilfeButton, "", bildschirme::hilfeSpiel},
    {&TdieGUI::imgZurueck, "", bildschirme::spiel},
    {&TdieGUI::imgPauseWeiter, "\x1b", bildschirme::spiel},
    {&TdieGUI::imgPauseBeenden, "\x1b", bildschirme::eintrag},
    {&TdieGUI::imgHighscoreSpeichern, "", bildschirme::eintrag},
    {&TdieGUI::imgHighscoreSpeichern, "Anna", bildschirme::menue},
    {&TdieGUI::imgBeenden, "", bildschirme::menue},
}};
