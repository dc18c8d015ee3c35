#pragma once

#include "geometrie.h"

#include <array>
#include <stdexcept>
#include <string>

// The window's layout as designed: where each component lies and what each picture button
// shows, says and does. The window builds itself from it, the artwork generator draws every
// picture to fit it and composes its previews at its places, and the screen-reader text names
// the buttons from it, and the tests and the real-window scripts (through tools/plan) take
// their places and click points from it, so a component moved here moves everywhere. Its
// companion aussehen.h says how the labels and the name box look and what screen readers hear.
// Header only, and free of any toolkit, so that whatever reads it links nothing of the game.
namespace fensterplan {

// The client area, which the background, the menu and the help cover whole, and where on the
// screen its top-left corner opens.
inline constexpr Groesse fenstergroesse{361, 511};
inline constexpr Rechteck ganzesFenster{0, 0, fenstergroesse.breite, fenstergroesse.hoehe};
inline constexpr Punkt fensterort{253, 33};

// A designed component: its object name (for a picture also the name of its file under
// gui/bilder/), the panel it lies in, and its place there. A label's size is the designed one,
// which it changes to fit its text.
struct Bauteil {
    const char* name;
    const Bauteil* eltern; // nullptr: the window itself
    Rechteck ort;
};

/* the component's place in the window's client area */
constexpr Rechteck imFenster(const Bauteil& bauteil) {
    return bauteil.eltern ? bauteil.ort.verschoben(imFenster(*bauteil.eltern).ecke()) : bauteil.ort;
}

// In the window's creation order.
inline constexpr Bauteil imgBackground{"imgBackground", nullptr, ganzesFenster};
// The counters are right-aligned (aussehen.h): each keeps the right edge of its place.
inline constexpr Bauteil lblReihen{"lblReihen", nullptr, {339, 264, 6, 13}};
inline constexpr Bauteil lblScore{"lblScore", nullptr, {339, 314, 6, 13}};
inline constexpr Bauteil lblLevel{"lblLevel", nullptr, {339, 214, 6, 13}};

inline constexpr Bauteil pnlPause{"pnlPause", nullptr, {30, 170, 190, 150}};
inline constexpr Bauteil imgPause{"imgPause", &pnlPause, {0, 0, 190, 150}};
inline constexpr Bauteil pnlPauseBeenden{"pnlPauseBeenden", &pnlPause, {0, 100, 190, 34}};
inline constexpr Bauteil imgPauseBeenden{"imgPauseBeenden", &pnlPauseBeenden, {0, 0, 190, 34}};
inline constexpr Bauteil pnlPauseWeiter{"pnlPauseWeiter", &pnlPause, {0, 60, 190, 34}};
inline constexpr Bauteil imgPauseWeiter{"imgPauseWeiter", &pnlPauseWeiter, {0, 0, 190, 34}};

// The credits' lines stand below the menu before they scroll up over it, and again after.
inline constexpr Bauteil pnlMenu{"pnlMenu", nullptr, ganzesFenster};
inline constexpr Bauteil imgMenu{"imgMenu", &pnlMenu, {0, 105, 361, 379}};
inline constexpr Bauteil Label1{"Label1", &pnlMenu, {112, 488, 142, 19}};
inline constexpr Bauteil Label2{"Label2", &pnlMenu, {112, 568, 129, 19}};
inline constexpr Bauteil Label3{"Label3", &pnlMenu, {112, 592, 132, 16}};
inline constexpr Bauteil Label4{"Label4", &pnlMenu, {112, 608, 89, 16}};
inline constexpr Bauteil Label5{"Label5", &pnlMenu, {112, 640, 64, 19}};
inline constexpr Bauteil Label6{"Label6", &pnlMenu, {112, 664, 89, 16}};
inline constexpr std::array<const Bauteil*, 6> creditsZeilen = {&Label1, &Label2, &Label3,
                                                                &Label4, &Label5, &Label6};
inline constexpr Bauteil imgEntwickler{"imgEntwickler", &pnlMenu, {0, 484, 361, 27}};
inline constexpr Bauteil imgLogo{"imgLogo", &pnlMenu, {0, 0, 361, 105}};
inline constexpr Bauteil pnlSpielstarten{"pnlSpielstarten", &pnlMenu, {60, 150, 230, 34}};
inline constexpr Bauteil imgSpielstarten{"imgSpielstarten", &pnlSpielstarten, {0, 0, 230, 34}};
inline constexpr Bauteil pnlHighscores{"pnlHighscores", &pnlMenu, {60, 200, 230, 34}};
inline constexpr Bauteil imgHighscores{"imgHighscores", &pnlHighscores, {0, 0, 230, 34}};
inline constexpr Bauteil pnlCredits{"pnlCredits", &pnlMenu, {60, 250, 230, 34}};
inline constexpr Bauteil imgCredits{"imgCredits", &pnlCredits, {0, 0, 230, 34}};
inline constexpr Bauteil pnlBeenden{"pnlBeenden", &pnlMenu, {60, 300, 230, 34}};
inline constexpr Bauteil imgBeenden{"imgBeenden", &pnlBeenden, {0, 0, 230, 34}};

inline constexpr Bauteil pnlGameover{"pnlGameover", nullptr, {30, 176, 300, 100}};
inline constexpr Bauteil imgGameover{"imgGameover", &pnlGameover, {0, 0, 300, 100}};

inline constexpr Bauteil pnlHighscore{"pnlHighscore", nullptr, {30, 176, 300, 150}};
inline constexpr Bauteil imgHighscore{"imgHighscore", &pnlHighscore, {0, 0, 300, 150}};
inline constexpr Bauteil edtName{"edtName", &pnlHighscore, {88, 86, 129, 21}};
inline constexpr Bauteil pnlHighscoreSpeichern{
    "pnlHighscoreSpeichern", &pnlHighscore, {185, 113, 115, 23}};
inline constexpr Bauteil imgHighscoreSpeichern{
    "imgHighscoreSpeichern", &pnlHighscoreSpeichern, {0, 0, 115, 23}};

inline constexpr Bauteil pnlHilfe{"pnlHilfe", nullptr, ganzesFenster};
inline constexpr Bauteil imgHilfe{"imgHilfe", &pnlHilfe, ganzesFenster};
// The back button's picture is a row taller than its panel, which clips it.
inline constexpr Bauteil pnlZurueck{"pnlZurueck", nullptr, {0, 455, 100, 24}};
inline constexpr Bauteil imgZurueck{"imgZurueck", &pnlZurueck, {0, 0, 100, 25}};
inline constexpr Bauteil pnlHilfeButton{"pnlHilfeButton", nullptr, {344, 0, 17, 21}};
inline constexpr Bauteil imgHilfeButton{"imgHilfeButton", &pnlHilfeButton, {0, 0, 17, 21}};

// Every designed component, in the window's creation order.
// clang-format off
inline constexpr std::array<const Bauteil*, 41> bauteile = {
    &imgBackground, &lblReihen, &lblScore, &lblLevel,
    &pnlPause, &imgPause, &pnlPauseBeenden, &imgPauseBeenden, &pnlPauseWeiter, &imgPauseWeiter,
    &pnlMenu, &imgMenu, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6,
    &imgEntwickler, &imgLogo, &pnlSpielstarten, &imgSpielstarten, &pnlHighscores, &imgHighscores,
    &pnlCredits, &imgCredits, &pnlBeenden, &imgBeenden,
    &pnlGameover, &imgGameover,
    &pnlHighscore, &imgHighscore, &edtName, &pnlHighscoreSpeichern, &imgHighscoreSpeichern,
    &pnlHilfe, &imgHilfe, &pnlZurueck, &imgZurueck, &pnlHilfeButton, &imgHilfeButton,
};
// clang-format on

// Every picture stored with the layout, in the window's creation order.
inline constexpr std::array<const Bauteil*, 17> bilder = {
    &imgBackground, &imgPause,      &imgPauseBeenden, &imgPauseWeiter,        &imgMenu,
    &imgEntwickler, &imgLogo,       &imgSpielstarten, &imgHighscores,         &imgCredits,
    &imgBeenden,    &imgGameover,   &imgHighscore,    &imgHighscoreSpeichern, &imgHilfe,
    &imgZurueck,    &imgHilfeButton};

// The squares of the well (10 x 20) and of the next piece's preview (2 x 4), each 25 x 25,
// fill these places; they are made in code, not designed one by one.
inline constexpr int steinKante = 25;
inline constexpr Rechteck brett{10, 0, 10 * steinKante, 20 * steinKante};
inline constexpr Rechteck vorschau{286, 50, 2 * steinKante, 4 * steinKante};

// The highscore list: a row of 30 pixels per place from the first one's top, names from the
// left column, scores ending where a label of one blank in the right column ends.
inline constexpr int listeOben = 120;
inline constexpr int listeZeilenabstand = 30;
inline constexpr int namensSpalte = 40;
inline constexpr int punkteSpalte = 300;

// What each picture button does once released on it.
enum class Aktion {
    spielStarten,
    highscoresZeigen,
    creditsStarten,
    programmBeenden,
    zurueck,
    pauseBeenden,
    pauseWeiter,
    hilfeUmschalten,
    highscoreSpeichern,
};

// A button is a picture that shows a face read from the game's folder: the pressed one while
// the mouse button is held on it, the normal one after the release. The face stored with the
// layout is the normal one.
struct Bildknopf {
    const Bauteil& bild;
    const char* gedruecktDatei; // relative to the working directory
    const char* normalDatei;    // likewise
    const char* wort;           // on the face
    const char* name; // what a screen reader says: the word, or what a sign on the face means
    Aktion aktion;
};

inline constexpr std::array<Bildknopf, 9> bildknoepfe = {{
    {imgSpielstarten, "system/gfx/menu_spiel_starten_on.jpg", "system/gfx/menu_spiel_starten.jpg",
     "Spiel starten", "Spiel starten", Aktion::spielStarten},
    {imgHighscores, "system/gfx/menu_highscores_on.jpg", "system/gfx/menu_highscores.jpg",
     "Highscores", "Highscores", Aktion::highscoresZeigen},
    {imgCredits, "system/gfx/menu_credits_on.jpg", "system/gfx/menu_credits.jpg", "Credits",
     "Credits", Aktion::creditsStarten},
    {imgBeenden, "system/gfx/menu_beenden_on.jpg", "system/gfx/menu_beenden.jpg", "Beenden",
     "Beenden", Aktion::programmBeenden},
    {imgZurueck, "system/gfx/menu_zurueck_on.jpg", "system/gfx/menu_zurueck.jpg", "Zurück",
     "Zurück", Aktion::zurueck},
    {imgPauseWeiter, "system/gfx/pause_weiter_on.jpg", "system/gfx/pause_weiter.jpg", "Weiter",
     "Weiter", Aktion::pauseWeiter},
    {imgPauseBeenden, "system/gfx/pause_beenden_on.jpg", "system/gfx/pause_beenden.jpg", "Beenden",
     "Beenden", Aktion::pauseBeenden},
    {imgHilfeButton, "system/gfx/background_help_on.jpg", "system/gfx/background_help.jpg", "?",
     "Hilfe", Aktion::hilfeUmschalten},
    {imgHighscoreSpeichern, "system/gfx/highscore_speichern_on.jpg",
     "system/gfx/highscore_speichern.jpg", "Speichern", "Speichern", Aktion::highscoreSpeichern},
}};

/* throws when no button shows that picture */
inline const Bildknopf& knopfVon(const Bauteil& bild) {
    for (const Bildknopf& knopf : bildknoepfe) {
        if (&knopf.bild == &bild) {
            return knopf;
        }
    }
    throw std::logic_error(std::string("no button shows ") + bild.name);
}

} // namespace fensterplan
