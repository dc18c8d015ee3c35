#include "fenstermodell.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using fensterplan::Bauteil;
using fensterplan::Punkt;
using fensterplan::Rechteck;

namespace plan = fensterplan;

std::size_t index(const Bauteil& bauteil) {
    const auto* wo = std::find(plan::bauteile.begin(), plan::bauteile.end(), &bauteil);
    if (wo == plan::bauteile.end()) {
        throw std::logic_error(std::string("no designed component ") + bauteil.name);
    }
    return static_cast<std::size_t>(std::distance(plan::bauteile.begin(), wo));
}

// A panel holds other components and lies above every picture and label beside it.
bool istPanel(const Bauteil& bauteil) {
    return std::any_of(plan::bauteile.begin(), plan::bauteile.end(),
                       [&](const Bauteil* kind) { return kind->eltern == &bauteil; });
}

bool enthaelt(const Rechteck& r, Punkt p) {
    return p.x >= r.links() && p.x < r.rechts() && p.y >= r.oben() && p.y < r.unten();
}

// The words of the window's labels as designed; the counters start at their first values.
std::string anfangstext(const Bauteil& bauteil) {
    const std::pair<const Bauteil*, const char*> texte[] = {
        {&plan::lblReihen, "0"},
        {&plan::lblScore, "0"},
        {&plan::lblLevel, "1"},
        {&plan::Label1, "FALBRIK CREDITS"},
        {&plan::Label2, "Programmierung"},
        {&plan::Label3, "Matthias Krummbach"},
        {&plan::Label4, "Lukas Ebner"},
        {&plan::Label5, "Grafiken"},
        {&plan::Label6, "Lukas Ebner"},
    };
    for (const auto& [wer, text] : texte) {
        if (wer == &bauteil) {
            return text;
        }
    }
    return {};
}

// The screens hidden when the window opens: the menu is the first.
bool anfangsSichtbar(const Bauteil& bauteil) {
    for (const Bauteil* verborgen : {&plan::pnlPause, &plan::pnlGameover, &plan::pnlHighscore,
                                     &plan::pnlHilfe, &plan::pnlZurueck, &plan::pnlHilfeButton}) {
        if (verborgen == &bauteil) {
            return false;
        }
    }
    return true;
}

} // namespace

Fenstermodell::Fenstermodell(std::unique_ptr<Zufallsquelle> zufall) {
    for (std::size_t i = 0; i < plan::bauteile.size(); ++i) {
        const Bauteil& bauteil = *plan::bauteile[i];
        sichten_[i] = {anfangsSichtbar(bauteil), bauteil.ort, anfangstext(bauteil)};
    }
    feld_.fill(leer);
    vorschau_.fill(leer);
    timer1_.starte();
    steuerung_ = std::make_unique<Steuerung>(*this, std::move(zufall));
}

Fenstermodell::~Fenstermodell() = default;

Fenstermodell::Sicht& Fenstermodell::sicht(const Bauteil& bauteil) {
    return sichten_[index(bauteil)];
}

const Fenstermodell::Sicht& Fenstermodell::sicht(const Bauteil& bauteil) const {
    return sichten_[index(bauteil)];
}

bool Fenstermodell::sichtbar(const Bauteil& bauteil) const {
    return sicht(bauteil).sichtbar;
}

bool Fenstermodell::gezeigt(const Bauteil& bauteil) const {
    return sichtbar(bauteil) && (!bauteil.eltern || gezeigt(*bauteil.eltern));
}

Rechteck Fenstermodell::ort(const Bauteil& bauteil) const {
    return sicht(bauteil).ort;
}

const std::string& Fenstermodell::text(const Bauteil& bauteil) const {
    return sicht(bauteil).text;
}

void Fenstermodell::zeige(const Bauteil& bauteil, bool sichtbar) {
    sicht(bauteil).sichtbar = sichtbar;
}

void Fenstermodell::umschalten(const Bauteil& bauteil) {
    zeige(bauteil, !sichtbar(bauteil));
}

void Fenstermodell::fokussiere(Fokus ziel) {
    fokus_ = ziel;
    ++fokusWechsel_;
}

// Within each panel, from the window down: the last panel there that shows at the point, or,
// where none does, the last picture or label.
const Bauteil* Fenstermodell::obenBei(Punkt imFenster) const {
    const Bauteil* eltern = nullptr;
    Punkt punkt = imFenster;
    for (;;) {
        const Bauteil* oben = nullptr;
        bool obenIstPanel = false;
        for (const Bauteil* kind : plan::bauteile) {
            if (kind->eltern != eltern || !sichtbar(*kind) || !enthaelt(ort(*kind), punkt)) {
                continue;
            }
            const bool panel = istPanel(*kind);
            if (panel || !obenIstPanel) {
                oben = kind;
                obenIstPanel = panel;
            }
        }
        if (!oben || !obenIstPanel) {
            return oben ? oben : eltern;
        }
        eltern = oben;
        punkt = {punkt.x - ort(*oben).x, punkt.y - ort(*oben).y};
    }
}

// --- The board, the preview and the counters ---

int Fenstermodell::feld(int x, int y) const {
    if (x < 0 || x >= feldBreite || y < 0 || y >= feldHoehe) {
        return leer;
    }
    return feld_[static_cast<std::size_t>(y * feldBreite + x)];
}

int Fenstermodell::vorschau(int spalte, int zeile) const {
    if (spalte < 0 || spalte >= vorschauBreite || zeile < 0 || zeile >= vorschauHoehe) {
        return leer;
    }
    return vorschau_[static_cast<std::size_t>(zeile * vorschauBreite + spalte)];
}

// The controller draws cells above the well and passes -1 for empty ones, so a colour or a
// square out of range is ignored rather than an error.
void Fenstermodell::zeichneZelle(int x, int y, int farbe) {
    if (steine::istTyp(farbe) && x >= 0 && x < feldBreite && y >= 0 && y < feldHoehe) {
        feld_[static_cast<std::size_t>(y * feldBreite + x)] = farbe;
    }
}

void Fenstermodell::loescheZelle(int x, int y) {
    if (x >= 0 && x < feldBreite && y >= 0 && y < feldHoehe) {
        feld_[static_cast<std::size_t>(y * feldBreite + x)] = leer;
    }
}

void Fenstermodell::leereFeld() {
    feld_.fill(leer);
}

void Fenstermodell::leereReihe(int y) {
    for (int x = 0; x < feldBreite; ++x) {
        loescheZelle(x, y);
    }
}

// An unknown type keeps the stored cells, and the colour test then draws none of them.
void Fenstermodell::zeigeVorschau(int typ) {
    if (steine::istTyp(typ)) {
        vorschauZellen_ = steine::vorschauZellen[static_cast<std::size_t>(typ)];
    }
    vorschau_.fill(leer);
    if (!steine::istTyp(typ)) {
        return;
    }
    for (const steine::Position& zelle : vorschauZellen_) {
        if (zelle.x >= 0 && zelle.x < vorschauBreite && zelle.y >= 0 && zelle.y < vorschauHoehe) {
            vorschau_[static_cast<std::size_t>(zelle.y * vorschauBreite + zelle.x)] = typ;
        }
    }
}

void Fenstermodell::zeigeReihen(int reihen) {
    sicht(plan::lblReihen).text = std::to_string(reihen);
}

void Fenstermodell::zeigePunkte(int punkte) {
    sicht(plan::lblScore).text = std::to_string(punkte);
}

void Fenstermodell::zeigeLevel(int level) {
    sicht(plan::lblLevel).text = std::to_string(level);
}

void Fenstermodell::zeigePause(bool pausiert) {
    zeige(plan::pnlPause, pausiert);
}

// A lock ends the game once for each of its squares above the well, and the locks of one step
// may end it at a tie and then at a place: the entry then replaces the banner of the same game,
// whose clock would otherwise bring up the menu beneath the entry. A game that ends is no longer
// waiting for the help toggle, however it ended.
void Fenstermodell::zeigeSpielEnde(bool highscore) {
    hilfePausiert_ = false;
    if (highscore) {
        zeige(plan::pnlGameover, false);
        tmrGameover_.stoppe();
        zeige(plan::pnlHighscore, true);
        fokussiere(Fokus::name);
    } else {
        zeige(plan::pnlGameover, true);
        tmrGameover_.einschalten();
    }
}

unsigned int Fenstermodell::timerIntervall() const {
    return timer1_.intervall;
}

void Fenstermodell::setzeTimerIntervall(unsigned int millisekunden) {
    timer1_.setzeIntervall(millisekunden);
}

void Fenstermodell::setzeTimerAktiv(bool aktiv) {
    if (aktiv) {
        timer1_.einschalten();
    } else {
        timer1_.stoppe();
    }
}

// A game that ends here reads the highscore file, which may fail.
void Fenstermodell::Timer1Timer() {
    steuerung_->schritt();
}
