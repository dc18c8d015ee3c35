/*
 * Condenses the window model into a flat snapshot of flags and names the screen they add up to.
 * von() copies visibility, running timers and game state out of the model, and name() matches them
 * against the combinations that make a screen. One that fits none is spelled out flag by flag.
 * kennung() appends flags that play no part in that match.
 */
#include "bildschirm.h"

#include <ostream>
#include <string>
#include <utility>

Bildschirm Bildschirm::von(const Fenstermodell& m) {
    namespace plan = fensterplan;
    bool liste = false;
    for (const auto& zeile : m.liste()) {
        liste = liste || zeile.sichtbar;
    }
    // The buttons count as shown only when all four panels are. credits and gameoverUhr follow
    // their timers, not a panel.
    return {
        .menue = m.sichtbar(plan::pnlMenu),
        .knoepfe = m.sichtbar(plan::pnlSpielstarten) && m.sichtbar(plan::pnlHighscores) &&
                   m.sichtbar(plan::pnlCredits) && m.sichtbar(plan::pnlBeenden),
        .zurueck = m.sichtbar(plan::pnlZurueck),
        .hilfe = m.sichtbar(plan::pnlHilfe),
        .hilfeButton = m.sichtbar(plan::pnlHilfeButton),
        .pause = m.sichtbar(plan::pnlPause),
        .gameover = m.sichtbar(plan::pnlGameover),
        .gameoverUhr = m.tmrGameover().laeuft,
        .eintrag = m.sichtbar(plan::pnlHighscore),
        .credits = m.tmrCredits().laeuft,
        .liste = liste,
        .keineEintraege = m.keineEintraegeSichtbar(),
        .zustand = m.steuerung().zustand(),
        .hilfePausiert = m.hilfePausiert(),
    };
}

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
        // eineListe is not asked for, so this holds even while neither a row nor the empty-list
        // line shows.
        if (!knoepfe && !credits) {
            return "list";
        }
    }
    // Game state and panel must agree: a paused game without its panel, or two panels at once,
    // falls through to the text below.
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
    // Put together by hand: a string stream would bring all of the streams and their locales
    // into the browser edition's code, a quarter of it.
    const auto zahl = [](auto wert) { return std::to_string(static_cast<int>(wert)); };
    // The state appears as its number: a menu open over a running game starts with "menu 1" and
    // ends with "game state 2".
    return "none of the screens: menu " + zahl(menue) + ", buttons " + zahl(knoepfe) +
           ", credits " + zahl(credits) + ", list " + zahl(eineListe) + ", pause " + zahl(pause) +
           ", banner " + zahl(gameover) + ", entry " + zahl(eintrag) + ", game state " +
           zahl(zustand);
}

// The bar stays even when no word follows. A running game with the back and help buttons showing
// gives "game | back ?".
std::string Bildschirm::kennung() const {
    std::string kennung = name() + " |";
    for (const auto& [gilt, wort] : {std::pair{hilfe, "help"},
                                     {zurueck, "back"},
                                     {hilfeButton, "?"},
                                     {hilfePausiert, "paused-by-help"}}) {
        if (gilt) {
            kennung += std::string(" ") + wort;
        }
    }
    return kennung;
}

// Shows gameoverUhr, which the other two texts omit, and keeps liste and keineEintraege apart
// where name() merges them.
void PrintTo(const Bildschirm& b, std::ostream* aus) {
    *aus << "{menu " << b.menue << ", buttons " << b.knoepfe << ", back " << b.zurueck << ", help "
         << b.hilfe << ", help button " << b.hilfeButton << ", pause " << b.pause << ", game over "
         << b.gameover << ", its timer " << b.gameoverUhr << ", entry " << b.eintrag << ", credits "
         << b.credits << ", list " << b.liste << ", no entries " << b.keineEintraege << ", state "
         << static_cast<int>(b.zustand) << ", paused by help " << b.hilfePausiert << "}";
}
