#include "steuerung.h"

#include "drehregel.h"
#include "steine.h"

#include <utility>

namespace {

constexpr int punkteJeStein = 1;
constexpr int punkteJeReihe = 10;
constexpr int reihenJeLevel = 10;
constexpr unsigned int beschleunigung = 100;
constexpr unsigned int kuerzestesIntervall = 100;
constexpr int highscorePlaetze = 10;

} // namespace

Steuerung::Steuerung(Anzeige& anzeige, std::unique_ptr<Zufallsquelle> zufall)
    : anzeige_(anzeige), zufall_(std::move(zufall)) {}

Spielzustand Steuerung::zustand() const {
    if (keinSpiel_) {
        return Spielzustand::keinSpiel;
    }
    return pausiert_ ? Spielzustand::pausiert : Spielzustand::laeuft;
}

// Level and speed are left as the last game ended: a run of the program keeps getting faster.
void Steuerung::neuesSpiel() {
    spielfeld_.setzePunkte(0);
    keinSpiel_ = false;
    drehung_ = 0;
    reihen_ = 0;
    pausiert_ = false;
    spielfeld_.leeren();
    anzeige_.leereFeld();
    neuerStein(-1);
}

// The cells are examined in index order, and a spawn in the middle hands the remaining indices
// to the new piece; so one step can lock up to four pieces once the stack reaches the top.
void Steuerung::schritt() {
    if (pausiert_ || keinSpiel_) {
        return;
    }
    bool blockiert = false;
    for (std::size_t i = 0; i < x_.size(); ++i) {
        if (istBelegt(x_[i], y_[i] + 1)) {
            blockiert = true;
            // Blocked above the well, the piece is dropped without a lock and stays drawn.
            if (Spielfeld::imGitter(x_[i], y_[i])) {
                steinAblegen();
            }
            neuerStein(naechsterTyp_);
        }
    }
    if (!blockiert) {
        verschiebeStein(0, 1);
    } else if (keinSpiel_) {
        spielEndeNachurteilen();
    }
}

void Steuerung::links() {
    if (!pausiert_ && !keinSpiel_ && kannVerschieben(-1)) {
        verschiebeStein(-1, 0);
    }
}

void Steuerung::rechts() {
    if (!pausiert_ && !keinSpiel_ && kannVerschieben(1)) {
        verschiebeStein(1, 0);
    }
}

// A turn happens exactly as its rule says or not at all: no kick away from walls or stacks.
void Steuerung::drehen() {
    if (pausiert_ || keinSpiel_) {
        return;
    }
    if (drehung_ > 3) {
        drehung_ = 0;
    }
    const auto& regel = Drehregel::fuer(typ_, drehung_);
    const auto ziel = [this](const Drehregel::Zug& zug) {
        const auto bezug = static_cast<std::size_t>(zug.bezug);
        return steine::Position{x_[bezug] + zug.dx, y_[bezug] + zug.dy};
    };
    for (const auto& zug : regel.bewegungen()) {
        const auto p = ziel(zug);
        if (istBelegt(p.x, p.y)) {
            return;
        }
    }
    for (const auto& zug : regel.bewegungen()) {
        const auto p = ziel(zug);
        const auto i = static_cast<std::size_t>(zug.zelle);
        anzeige_.loescheZelle(x_[i], y_[i]);
        x_[i] = p.x;
        y_[i] = p.y;
        anzeige_.zeichneZelle(x_[i], y_[i], typ_);
    }
    ++drehung_;
}

void Steuerung::pauseUmschalten() {
    if (keinSpiel_) {
        return;
    }
    pausiert_ = !pausiert_;
    anzeige_.zeigePause(pausiert_);
}

void Steuerung::spielEnde() {
    keinSpiel_ = true;
    const int punkte = spielfeld_.punkte();
    bool highscore = false;
    try {
        highscoresGeordnetLaden();
        highscore = schlaegtEinenPlatz(punkte);
    } catch (...) {
        // Without an end panel the player would be stuck on the board with the menu hidden;
        // the game-over banner leads back to it. The error itself still goes to the window.
        anzeige_.zeigeSpielEnde(false);
        throw;
    }
    urteil_ = {punkte, highscore};
    anzeige_.zeigeSpielEnde(highscore);
}

// The step that ends a game goes on: the next piece spawns, may lock at once and may remove rows,
// all after the verdict. A game those points lift above the table is offered its place then; the
// banner it replaces is the entry's own case of several ends in one step. A verdict that offered
// a place stands, since the entry stores the final score anyway.
void Steuerung::spielEndeNachurteilen() {
    const int punkte = spielfeld_.punkte();
    if (urteil_.angeboten || punkte == urteil_.punkte) {
        return;
    }
    highscoresGeordnetLaden();
    urteil_.punkte = punkte;
    if (schlaegtEinenPlatz(punkte)) {
        urteil_.angeboten = true;
        anzeige_.zeigeSpielEnde(true);
    }
}

// Row -1 is open at every column, so a piece may hang above the well, even beyond a wall.
bool Steuerung::istBelegt(int x, int y) const {
    return spielfeld_.zelle(x, y) != Spielfeld::leer;
}

// The new piece is placed without a collision test, over locked squares if need be.
void Steuerung::neuerStein(int typ) {
    int entfernt = 0;
    for (int reihe = spielfeld_.volleReihe(); reihe != -1; reihe = spielfeld_.volleReihe()) {
        reiheEntfernen(reihe);
        ++entfernt;
    }
    spielfeld_.setzePunkte(spielfeld_.punkte() + entfernt * punkteJeReihe);
    anzeige_.zeigePunkte(spielfeld_.punkte());

    typ_ = steine::istTyp(typ) ? typ : zufallszahl(steine::anzahl);
    naechsterTyp_ = zufallszahl(steine::anzahl);
    anzeige_.zeigeVorschau(naechsterTyp_);
    drehung_ = 0;
    const auto& start = steine::startZellen[static_cast<std::size_t>(typ_)];
    for (std::size_t i = 0; i < start.size(); ++i) {
        x_[i] = start[i].x;
        y_[i] = start[i].y;
    }
    zeichneStein();
}

// Each cell above the well ends the game on its own, before the cells after it are written.
void Steuerung::steinAblegen() {
    spielfeld_.setzePunkte(spielfeld_.punkte() + punkteJeStein);
    anzeige_.zeigePunkte(spielfeld_.punkte());
    for (std::size_t i = 0; i < x_.size(); ++i) {
        if (y_[i] < 0) {
            spielEnde();
        }
        spielfeld_.setzeZelle(x_[i], y_[i], typ_);
    }
}

void Steuerung::reiheEntfernen(int reihe) {
    // The redraw below skips empty cells, so the rows that change are blanked first.
    for (int y = reihe; y >= 0; --y) {
        anzeige_.leereReihe(y);
    }
    // Row 0 takes row -1, which reads as empty.
    for (int y = reihe; y >= 0; --y) {
        for (int x = 0; x < Spielfeld::breite; ++x) {
            spielfeld_.setzeZelle(x, y, spielfeld_.zelle(x, y - 1));
        }
    }
    ++reihen_;
    anzeige_.zeigeReihen(reihen_);
    if (reihen_ % reihenJeLevel == 0 &&
        anzeige_.timerIntervall() >= kuerzestesIntervall + beschleunigung) {
        beschleunigen();
    }
    feldNeuZeichnen();
}

void Steuerung::feldNeuZeichnen() {
    for (int x = 0; x < Spielfeld::breite; ++x) {
        for (int y = 0; y < Spielfeld::hoehe; ++y) {
            anzeige_.zeichneZelle(x, y, spielfeld_.zelle(x, y));
        }
    }
}

int Steuerung::zufallszahl(int n) {
    if (n == 0) {
        return 0;
    }
    return static_cast<int>(zufall_->naechste() % static_cast<unsigned int>(n));
}

void Steuerung::highscoresLaden() {
    highscore_.laden();
    highscore_.pruefenUndSpeichern();
}

std::string Steuerung::highscoreName(int i) const {
    return highscore_.name(i);
}

int Steuerung::highscorePunkte(int i) const {
    return highscore_.punkte(i);
}

// A table edited by hand may stand in any order. The offer and the entry judge it alike in score
// order, so that a place offered is a place stored; the file keeps its order until an entry is
// written.
void Steuerung::highscoresGeordnetLaden() {
    highscoresLaden();
    highscore_.sortieren();
}

void Steuerung::highscoreEintragen(const std::string& name) {
    highscoresGeordnetLaden();
    highscore_.eintragen(spielfeld_.punkte(), name);
}

void Steuerung::zeichneStein() {
    for (std::size_t i = 0; i < x_.size(); ++i) {
        anzeige_.zeichneZelle(x_[i], y_[i], typ_);
    }
}

// Every old square is blanked before any new one is drawn, so the piece never erases itself.
void Steuerung::verschiebeStein(int dx, int dy) {
    for (std::size_t i = 0; i < x_.size(); ++i) {
        anzeige_.loescheZelle(x_[i], y_[i]);
        x_[i] += dx;
        y_[i] += dy;
    }
    zeichneStein();
}

bool Steuerung::kannVerschieben(int dx) const {
    for (std::size_t i = 0; i < x_.size(); ++i) {
        if (istBelegt(x_[i] + dx, y_[i])) {
            return false;
        }
    }
    return true;
}

// Switching the timer off and on restarts its count, so the next step comes one full new
// interval later.
void Steuerung::beschleunigen() {
    const unsigned int intervall = anzeige_.timerIntervall();
    anzeige_.setzeTimerAktiv(false);
    anzeige_.setzeTimerIntervall(intervall - beschleunigung);
    anzeige_.setzeTimerAktiv(true);
    ++level_;
    anzeige_.zeigeLevel(level_);
}

bool Steuerung::schlaegtEinenPlatz(int punkte) const {
    // A missing place reads -1, so a short table takes any score.
    for (int i = 0; i < highscorePlaetze; ++i) {
        if (punkte > highscore_.punkte(i)) {
            return true;
        }
    }
    return false;
}
