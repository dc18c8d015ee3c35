/*
 * Turns the window's state into a plain value that tests can compare, name and print. von() takes
 * the snapshot from widgets, timers, the game state and the help flag; name() and PrintTo() then
 * work on that copy alone, so later changes in the window do not reach them.
 */
#include "bildschirm.h"

#include <sstream>

Bildschirm Bildschirm::von(const TdieGUI& f) {
    // isHidden() asks for the widget's own flag, so a widget inside a hidden parent still counts
    // as shown; isVisible() would be false there.
    const auto gezeigt = [](const QWidget* komponente) { return !komponente->isHidden(); };
    bool liste = false;
    for (const auto& zeile : f.lblHighscoreListe) {
        for (const Beschriftung* beschriftung : zeile) {
            // A single shown label in any row is enough to count as a list.
            liste = liste || gezeigt(beschriftung);
        }
    }
    return {
        .menue = gezeigt(f.pnlMenu),
        .knoepfe = gezeigt(f.pnlSpielstarten) && gezeigt(f.pnlHighscores) &&
                   gezeigt(f.pnlCredits) && gezeigt(f.pnlBeenden),
        .zurueck = gezeigt(f.pnlZurueck),
        .hilfe = gezeigt(f.pnlHilfe),
        .hilfeButton = gezeigt(f.pnlHilfeButton),
        .pause = gezeigt(f.pnlPause),
        .gameover = gezeigt(f.pnlGameover),
        .gameoverUhr = f.tmrGameover->isActive(),
        .eintrag = gezeigt(f.pnlHighscore),
        .credits = f.tmrCredits->isActive(),
        .liste = liste,
        .keineEintraege = gezeigt(f.lblKeineEintraege),
        .zustand = f.dieSteuerung->zustand(),
        .hilfePausiert = f.hilfePausiert,
    };
}

// Help, the back button and the banner's timer play no part in the name: help over the menu is
// still "main menu". A paused game without the pause panel fits no case and gets the description
// at the end.
std::string Bildschirm::name() const {
    const bool eineListe = liste || keineEintraege;
    const bool ueberMenue = pause || gameover || eintrag;
    if (menue && zustand == Spielzustand::keinSpiel && !ueberMenue) {
        if (knoepfe && !credits && !eineListe) {
            return "main menu";
        }
        if (!knoepfe && credits && !eineListe) {
            return "credits";
        }
        if (!knoepfe && !credits) {
            return "list";
        }
    }
    // Without the menu, the game state must agree with the panel on show: a pause panel over a
    // running game, for example, matches nothing here.
    if (!menue && !credits) {
        if (zustand == Spielzustand::laeuft && !ueberMenue) {
            return "game";
        }
        if (zustand == Spielzustand::pausiert && pause && !gameover && !eintrag) {
            return "pause";
        }
        if (zustand == Spielzustand::keinSpiel && gameover && !eintrag && !pause) {
            return "game over";
        }
        if (zustand == Spielzustand::keinSpiel && eintrag && !gameover && !pause) {
            return "entry";
        }
    }
    std::ostringstream s;
    s << "none of the screens: menu " << menue << ", buttons " << knoepfe << ", credits " << credits
      << ", list " << eineListe << ", pause " << pause << ", banner " << gameover << ", entry "
      << eintrag << ", game state " << static_cast<int>(zustand);
    return s.str();
}

// GoogleTest calls this when a comparison fails. It prints the fields name() ignores as well,
// since those may be the only difference.
void PrintTo(const Bildschirm& b, std::ostream* aus) {
    *aus << "{menu " << b.menue << ", buttons " << b.knoepfe << ", back " << b.zurueck << ", help "
         << b.hilfe << ", help button " << b.hilfeButton << ", pause " << b.pause << ", game over "
         << b.gameover << ", its timer " << b.gameoverUhr << ", entry " << b.eintrag << ", credits "
         << b.credits << ", list " << b.liste << ", no entries " << b.keineEintraege << ", state "
         << static_cast<int>(b.zustand) << ", paused by help " << b.hilfePausiert << "}";
}
