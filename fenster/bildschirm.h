#pragma once

#include "fenstermodell.h"

#include <ostream>
#include <string>

// What tells the screens apart, as the window model holds it: the panels shown (each by its own
// flag, whether or not its parent shows), the running credits and game-over clocks, the
// highscore list and the game. The views' tests and the walks name screens by it.
struct Bildschirm {
    bool menue = false;
    /* all four menu buttons */
    bool knoepfe = false;
    bool zurueck = false;
    bool hilfe = false;
    bool hilfeButton = false;
    bool pause = false;
    /* the banner */
    bool gameover = false;
    /* its timer */
    bool gameoverUhr = false;
    bool eintrag = false;
    bool credits = false;
    /* any row of the highscore list */
    bool liste = false;
    /* the line of an empty list */
    bool keineEintraege = false;
    Spielzustand zustand = Spielzustand::keinSpiel;
    bool hilfePausiert = false;

    static Bildschirm von(const Fenstermodell& modell);
    bool operator==(const Bildschirm&) const = default;

    // Which of the screens the player may meet this is, help and the back and help buttons
    // aside: "main menu", "credits", "list", "game", "pause", "game over" or "entry", or
    // "none of the screens: " and what shows.
    std::string name() const;
    // The name and what the help toggle works on, as the walks tell states apart by them.
    std::string kennung() const;
};

void PrintTo(const Bildschirm& bildschirm, std::ostream* aus);

// The screens of the ordinary flows.
namespace bildschirme {

inline constexpr Bildschirm menue{.menue = true, .knoepfe = true};
inline constexpr Bildschirm credits{.menue = true, .zurueck = true, .credits = true};
inline constexpr Bildschirm liste{.menue = true, .zurueck = true, .liste = true};
inline constexpr Bildschirm leereListe{.menue = true, .zurueck = true, .keineEintraege = true};
inline constexpr Bildschirm spiel{
    .knoepfe = true, .hilfeButton = true, .zustand = Spielzustand::laeuft};
inline constexpr Bildschirm pause{
    .knoepfe = true, .hilfeButton = true, .pause = true, .zustand = Spielzustand::pausiert};
/* opened during a game, which it pauses */
inline constexpr Bildschirm hilfeSpiel{.knoepfe = true,
                                       .zurueck = true,
                                       .hilfe = true,
                                       .pause = true,
                                       .zustand = Spielzustand::pausiert,
                                       .hilfePausiert = true};
inline constexpr Bildschirm gameover{
    .knoepfe = true, .hilfeButton = true, .gameover = true, .gameoverUhr = true};
inline constexpr Bildschirm eintrag{.knoepfe = true, .hilfeButton = true, .eintrag = true};

} // namespace bildschirme
