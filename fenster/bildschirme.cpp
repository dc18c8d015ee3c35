#include "fenstermodell.h"
#include "mitabschluss.h"

#include <stdexcept>
#include <string>

namespace {

using fensterplan::Aktion;
using fensterplan::Bauteil;
using fensterplan::bildknoepfe;
using fensterplan::Bildknopf;
using fensterplan::Punkt;

namespace plan = fensterplan;

// The pass ends when the last line has wholly passed behind the logo.
constexpr int creditsEnde = plan::imgLogo.ort.unten() - plan::Label6.ort.hoehe;

/* nullptr for a picture that is no button */
const Bildknopf* knopfMit(const Bauteil& bild) {
    for (const Bildknopf& knopf : bildknoepfe) {
        if (&knopf.bild == &bild) {
            return &knopf;
        }
    }
    return nullptr;
}

} // namespace

Fenstermodell::Knopfzustand& Fenstermodell::knopfzustand(const Bildknopf& knopf) {
    return knoepfe_[static_cast<std::size_t>(&knopf - bildknoepfe.data())];
}

Fenstermodell::Gesicht Fenstermodell::gesicht(const Bildknopf& knopf) const {
    return knoepfe_[static_cast<std::size_t>(&knopf - bildknoepfe.data())].gesicht;
}

const char* Fenstermodell::gesichtDatei(const Bildknopf& knopf) const {
    switch (gesicht(knopf)) {
    case Gesicht::gedrueckt:
        return knopf.gedruecktDatei;
    case Gesicht::normal:
        return knopf.normalDatei;
    case Gesicht::entwurf:
        break;
    }
    return nullptr;
}

unsigned int Fenstermodell::gesichtWechsel(const Bildknopf& knopf) const {
    return knoepfe_[static_cast<std::size_t>(&knopf - bildknoepfe.data())].wechsel;
}

void Fenstermodell::zeigeGesicht(const Bildknopf& knopf, Gesicht neu) {
    Knopfzustand& zustand = knopfzustand(knopf);
    zustand.gesicht = neu;
    ++zustand.wechsel;
}

// Every button follows one pattern: the pressed face on the press, the normal face on the
// release, then the action if the release happened on the button as the player sees it. A
// release reaches the picture that got the press even after a key has hidden or covered it
// meanwhile, so the model asks what lies on top at the point.
void Fenstermodell::druecke(const Bauteil& bild, Maustaste taste) {
    if (taste == Maustaste::links) {
        sicht(bild).linksGedrueckt = true;
    }
    if (const Bildknopf* knopf = knopfMit(bild)) {
        zeigeGesicht(*knopf, Gesicht::gedrueckt);
    }
}

// The game-over banner is no button: a left click on it closes it.
void Fenstermodell::lasseLos(const Bauteil& bild, Maustaste taste, Punkt imFenster) {
    const bool darauf = obenBei(imFenster) == &bild;
    if (taste == Maustaste::links) {
        const bool geklickt = sicht(bild).linksGedrueckt && darauf;
        sicht(bild).linksGedrueckt = false;
        if (geklickt && &bild == &plan::imgGameover) {
            gameoverSchliessen();
        }
    } else if (!darauf) {
        return;
    }
    const Bildknopf* knopf = knopfMit(bild);
    if (!knopf) {
        return;
    }
    zeigeGesicht(*knopf, Gesicht::normal);
    if (darauf) {
        fuehreAus(knopf->aktion);
    }
}

std::optional<Punkt> Fenstermodell::klickpunkt(const Bauteil& bild) const {
    const Punkt mitte = plan::imFenster(bild).mitte();
    if (obenBei(mitte) != &bild) {
        return std::nullopt;
    }
    return mitte;
}

// The plan names what each button does; here is which handler does it.
void Fenstermodell::fuehreAus(Aktion aktion) {
    switch (aktion) {
    case Aktion::spielStarten:
        return spielStarten();
    case Aktion::highscoresZeigen:
        return highscoresZeigen();
    case Aktion::creditsStarten:
        return creditsStarten();
    case Aktion::programmBeenden:
        return programmBeenden();
    case Aktion::zurueck:
        return zurueck();
    case Aktion::pauseBeenden:
        return pauseBeenden();
    case Aktion::pauseWeiter:
        return pauseWeiter();
    case Aktion::hilfeUmschalten:
        return hilfeUmschalten();
    case Aktion::highscoreSpeichern:
        return highscoreSpeichern();
    }
}

void Fenstermodell::zeigeMenueKnoepfe(bool sichtbar) {
    for (const Bauteil* knopf :
         {&plan::pnlSpielstarten, &plan::pnlHighscores, &plan::pnlCredits, &plan::pnlBeenden}) {
        zeige(*knopf, sichtbar);
    }
}

void Fenstermodell::setzeCreditsZurueck() {
    for (const Bauteil* zeile : plan::creditsZeilen) {
        sicht(*zeile).ort = zeile->ort;
    }
}

void Fenstermodell::spielStarten() {
    zeige(plan::pnlMenu, false);
    zeige(plan::pnlHilfeButton, true);
    steuerung_->neuesSpiel();
}

// The buttons are hidden and the back button shown before the table is read, so a file error
// still leaves a way back to the menu.
void Fenstermodell::highscoresZeigen() {
    zeigeMenueKnoepfe(false);
    zeige(plan::pnlZurueck, true);
    fuelleHighscoreListe();
}

void Fenstermodell::creditsStarten() {
    zeigeMenueKnoepfe(false);
    zeige(plan::pnlZurueck, true);
    tmrCredits_.starte();
}

// No prompt and nothing saved.
void Fenstermodell::programmBeenden() {
    if (beenden_) {
        beenden_();
    }
}

// Leaves help, the credits and the highscore list alike, and resumes a game however it was
// paused. A resumed game no longer waits for the help toggle: left set, the flag would make the
// next help open over a game that runs on unseen beneath it.
void Fenstermodell::zurueck() {
    const Spielzustand zustand = steuerung_->zustand();
    if (zustand != Spielzustand::keinSpiel) {
        zeige(plan::pnlMenu, false);
        if (zustand == Spielzustand::pausiert) {
            steuerung_->pauseUmschalten();
        }
        hilfePausiert_ = false;
    } else {
        zeigeMenueKnoepfe(true);
    }
    if (steuerung_->zustand() != Spielzustand::keinSpiel) {
        umschalten(plan::pnlHilfeButton);
    }
    zeige(plan::pnlHilfe, false);
    zeige(plan::pnlZurueck, false);
    setzeCreditsZurueck();
    leereHighscoreListe();
    tmrCredits_.stoppe();
}

// The end panel opens first. The pause panel goes even when the highscore file fails, or it
// would turn up again over the next game.
void Fenstermodell::pauseBeenden() {
    mitAbschluss([this] { steuerung_->spielEnde(); }, [this] { zeige(plan::pnlPause, false); });
}

void Fenstermodell::pauseWeiter() {
    zeige(plan::pnlPause, false);
    steuerung_->pauseUmschalten();
}

void Fenstermodell::tmrCreditsTimer() {
    for (const Bauteil* zeile : plan::creditsZeilen) {
        --sicht(*zeile).ort.y;
    }
    if (ort(plan::Label6).y > creditsEnde) {
        return;
    }
    setzeCreditsZurueck();
    zeigeMenueKnoepfe(true);
    zeige(plan::pnlZurueck, false);
    tmrCredits_.stoppe();
}

// The menu's buttons stayed visible inside the hidden menu panel during the game.
void Fenstermodell::gameoverSchliessen() {
    zeige(plan::pnlGameover, false);
    zeige(plan::pnlHilfeButton, false);
    zeige(plan::pnlMenu, true);
    tmrGameover_.stoppe();
}
