#pragma once

#include "tdiegui.h"

#include <QString>
#include <array>
#include <stdexcept>

// The window's nine buttons: the name a test gives each, the word a screen reader says, and the
// faces it loads from the game's folder while pressed and after the release.
struct Knopf {
    Bild* TdieGUI::*bild;
    const char* name;
    QString wort;
    QString gedrueckt;
    QString normal;
};

inline const std::array<Knopf, 9> knoepfe = {{
    {&TdieGUI::imgSpielstarten, "Spiel starten", "Spiel starten",
     "system/gfx/menu_spiel_starten_on.jpg", "system/gfx/menu_spiel_starten.jpg"},
    {&TdieGUI::imgHighscores, "Highscores", "Highscores", "system/gfx/menu_highscores_on.jpg",
     "system/gfx/menu_highscores.jpg"},
    {&TdieGUI::imgCredits, "Credits", "Credits", "system/gfx/menu_credits_on.jpg",
     "system/gfx/menu_credits.jpg"},
    {&TdieGUI::imgBeenden, "Beenden", "Beenden", "system/gfx/menu_beenden_on.jpg",
     "system/gfx/menu_beenden.jpg"},
    {&TdieGUI::imgZurueck, "Zurück", "Zurück", "system/gfx/menu_zurueck_on.jpg",
     "system/gfx/menu_zurueck.jpg"},
    {&TdieGUI::imgPauseWeiter, "Weiter", "Weiter", "system/gfx/pause_weiter_on.jpg",
     "system/gfx/pause_weiter.jpg"},
    {&TdieGUI::imgPauseBeenden, "Pause-Beenden", "Beenden", "system/gfx/pause_beenden_on.jpg",
     "system/gfx/pause_beenden.jpg"},
    {&TdieGUI::imgHilfeButton, "?", "Hilfe", "system/gfx/background_help_on.jpg",
     "system/gfx/background_help.jpg"},
    {&TdieGUI::imgHighscoreSpeichern, "Speichern", "Speichern",
     "system/gfx/highscore_speichern_on.jpg", "system/gfx/highscore_speichern.jpg"},
}};

inline const Knopf& knopf(Bild* TdieGUI::*bild) {
    for (const Knopf& k : knoepfe) {
        if (k.bild == bild) {
            return k;
        }
    }
    throw std::logic_error("not a button");
}
