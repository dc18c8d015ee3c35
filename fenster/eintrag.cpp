#include "fenstermodell.h"
#include "mitabschluss.h"
#include "spielername.h"

#include <cstddef>

namespace plan = fensterplan;

// Rows whose score reads negative (past the end of the table, or a negative score written by
// hand) stay hidden; the rows below still show their own places.
void Fenstermodell::fuelleHighscoreListe() {
    steuerung_->highscoresLaden();
    bool eineZeile = false;
    for (std::size_t platz = 0; platz < liste_.size(); ++platz) {
        const int punkte = steuerung_->highscorePunkte(static_cast<int>(platz));
        if (punkte < 0) {
            continue;
        }
        liste_[platz] = {true, steuerung_->highscoreName(static_cast<int>(platz)),
                         std::to_string(punkte)};
        eineZeile = true;
    }
    keineEintraege_ = !eineZeile;
}

void Fenstermodell::leereHighscoreListe() {
    liste_.fill({});
    keineEintraege_ = false;
}

// Backspace edits; a blank may not begin the name. Any other character is dropped and hands in
// a name already typed, so Enter, Escape or a punctuation mark all save it.
bool Fenstermodell::edtNameKeyPress(char zeichen) {
    const bool ohneName = name_.empty();
    const bool erlaubt = zeichen == '\b' || spielername::darfHinein(zeichen, ohneName);
    if (!erlaubt && !ohneName) {
        highscoreUebernehmen();
    }
    return erlaubt;
}

void Fenstermodell::highscoreSpeichern() {
    if (!name_.empty()) {
        highscoreUebernehmen();
    }
}

// The panel closes whether or not the entry was stored; a failing file would otherwise keep the
// player on it for good. The name stays in the box for the next game; the keys go back to the
// window.
void Fenstermodell::highscoreUebernehmen() {
    mitAbschluss([this] { steuerung_->highscoreEintragen(name_); },
                 [this] {
                     zeige(plan::pnlHighscore, false);
                     fokussiere(Fokus::fenster);
                     zeige(plan::pnlHilfeButton, false);
                     zeige(plan::pnlMenu, true);
                 });
}
