#include "anwendung.h"
#include "jpegbild.h"
#include "mitabschluss.h"
#include "tdiegui.h"

#include <array>
#include <exception>
#include <set>
#include <string>

namespace {

using fensterplan::Aktion;
using fensterplan::bildknoepfe;
using fensterplan::Bildknopf;

// A message box would open while the mouse button is held, swallow its release and so the
// button's action, or stand over a game that runs on beneath it. Whoever restyles the game reads
// on the terminal why a face of theirs is not shown, once for each file; a twin's reason names
// the twin's file.
void meldeUnbrauchbar(const QString& datei, const char* grund, const char* folge) {
    static std::set<QString> gemeldet;
    if (gemeldet.insert(datei).second) {
        qWarning("%s; %s", grund, folge);
    }
}

void ladeFallsVorhanden(Bild* bild, const char* datei) {
    const QString pfad = QString::fromLatin1(datei);
    try {
        if (const auto gesicht = JpegBild::ausDatei(pfad, bild->size())) {
            bild->setzeBild(*gesicht,
                            Zwilling::neben(pfad, bild->size(), [zwilling = mitDichte(pfad, 2)](
                                                                    const char* grund) {
                                meldeUnbrauchbar(zwilling, grund,
                                                 "the button shows its face at single density.");
                            }));
        }
    } catch (const std::exception& fehler) {
        meldeUnbrauchbar(pfad, fehler.what(), "the button keeps the face it has.");
    }
}

auto zeigeGesicht(Bild* bild, const char* datei) {
    return [bild, datei] { ladeFallsVorhanden(bild, datei); };
}

// The pass ends when Label6 has wholly passed behind the logo.
constexpr int creditsEndeHoehe =
    fensterplan::imFenster(fensterplan::imgLogo).unten() - fensterplan::Label6.ort.hoehe;

std::array<Beschriftung*, 6> creditsZeilen(const TdieGUI& gui) {
    return {gui.Label1, gui.Label2, gui.Label3, gui.Label4, gui.Label5, gui.Label6};
}

void setzeCreditsZurueck(const TdieGUI& gui) {
    const auto zeilen = creditsZeilen(gui);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        zeilen[i]->move(zeilen[i]->x(), fensterplan::creditsZeilen[i]->ort.oben());
    }
}

void zeigeMenueKnoepfe(const TdieGUI& gui, bool sichtbar) {
    for (QWidget* knopf :
         {gui.pnlSpielstarten, gui.pnlHighscores, gui.pnlCredits, gui.pnlBeenden}) {
        knopf->setVisible(sichtbar);
    }
}

} // namespace

// Every button follows one pattern: the pressed face on the press, the normal face on the
// release, then the action if the release happened on the button. The faces come from files
// beside the program; a file that is missing or cannot be used leaves the face as it is, and the
// action runs all the same.
void TdieGUI::verbindeBildschirme() {
    for (const Bildknopf& knopf : bildknoepfe) {
        Bild* bild = bildVon(knopf.bild);
        connect(bild, &Bild::gedrueckt, this, zeigeGesicht(bild, knopf.gedruecktDatei));
        connect(bild, &Bild::losgelassen, this, zeigeGesicht(bild, knopf.normalDatei));
        connect(bild, &Bild::ausgeloest, this,
                [this, aktion = knopf.aktion] { Anwendung::bewacht([&] { fuehreAus(aktion); }); });
    }
    connect(tmrCredits, &QTimer::timeout, this, &TdieGUI::tmrCreditsTimer);
    connect(tmrGameover, &QTimer::timeout, this, &TdieGUI::gameoverSchliessen);
    connect(imgGameover, &Bild::geklickt, this, &TdieGUI::gameoverSchliessen);
}

// The plan names what each button does; here is which handler does it.
void TdieGUI::fuehreAus(Aktion aktion) {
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

void TdieGUI::spielStarten() {
    pnlMenu->setVisible(false);
    pnlHilfeButton->setVisible(true);
    dieSteuerung->neuesSpiel();
}

// The buttons are hidden and the back button shown before the table is read, so a file error
// still leaves a way back to the menu.
void TdieGUI::highscoresZeigen() {
    zeigeMenueKnoepfe(*this, false);
    pnlZurueck->setVisible(true);
    fuelleHighscoreListe();
}

void TdieGUI::creditsStarten() {
    zeigeMenueKnoepfe(*this, false);
    pnlZurueck->setVisible(true);
    tmrCredits->start();
}

// No prompt and nothing saved.
void TdieGUI::programmBeenden() {
    Anwendung::instanz().beenden();
}

// Leaves help, the credits and the highscore list alike, and resumes a game however it was
// paused. A resumed game no longer waits for the help toggle: left set, the flag would make the
// next help open over a game that runs on unseen beneath it.
void TdieGUI::zurueck() {
    const Spielzustand zustand = dieSteuerung->zustand();
    if (zustand != Spielzustand::keinSpiel) {
        pnlMenu->setVisible(false);
        if (zustand == Spielzustand::pausiert) {
            dieSteuerung->pauseUmschalten();
        }
        hilfePausiert = false;
    } else {
        zeigeMenueKnoepfe(*this, true);
    }
    if (dieSteuerung->zustand() != Spielzustand::keinSpiel) {
        pnlHilfeButton->setVisible(pnlHilfeButton->isHidden());
    }
    pnlHilfe->setVisible(false);
    pnlZurueck->setVisible(false);
    setzeCreditsZurueck(*this);
    leereHighscoreListe();
    tmrCredits->stop();
}

// The end panel opens first. The pause panel goes even when the highscore file fails, or it
// would turn up again over the next game.
void TdieGUI::pauseBeenden() {
    mitAbschluss([this] { dieSteuerung->spielEnde(); }, [this] { pnlPause->setVisible(false); });
}

void TdieGUI::pauseWeiter() {
    pnlPause->setVisible(false);
    dieSteuerung->pauseUmschalten();
}

void TdieGUI::tmrCreditsTimer() {
    for (Beschriftung* zeile : creditsZeilen(*this)) {
        zeile->move(zeile->x(), zeile->y() - 1);
    }
    if (Label6->y() > creditsEndeHoehe) {
        return;
    }
    setzeCreditsZurueck(*this);
    zeigeMenueKnoepfe(*this, true);
    pnlZurueck->setVisible(false);
    tmrCredits->stop();
}

// The menu's buttons stayed visible inside the hidden menu panel during the game.
void TdieGUI::gameoverSchliessen() {
    pnlGameover->setVisible(false);
    pnlHilfeButton->setVisible(false);
    pnlMenu->setVisible(true);
    tmrGameover->stop();
}
