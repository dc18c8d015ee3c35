#include "bildschirm.h"

Bildschirm Bildschirm::von(const TdieGUI& f) {
    const auto gezeigt = [](const QWidget* komponente) { return !komponente->isHidden(); };
    bool liste = false;
    for (const auto& zeile : f.lblHighscoreListe) {
        for (const Beschriftung* beschriftung : zeile) {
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
        .gameover = gezeigt(f.pnlGameover) && f.tmrGameover->isActive(),
        .eintrag = gezeigt(f.pnlHighscore),
        .credits = f.tmrCredits->isActive(),
        .liste = liste,
        .zustand = f.dieSteuerung->zustand(),
        .hilfePausiert = f.hilfePausiert,
    };
}

void PrintTo(const Bildschirm& b, std::ostream* aus) {
    *aus << "{menu " << b.menue << ", buttons " << b.knoepfe << ", back " << b.zurueck << ", help "
         << b.hilfe << ", help button " << b.hilfeButton << ", pause " << b.pause << ", game over "
         << b.gameover << ", entry " << b.eintrag << ", credits " << b.credits << ", list "
         << b.liste << ", state " << static_cast<int>(b.zustand) << ", paused by help "
         << b.hilfePausiert << "}";
}
