#include "anwendung.h"
#include "bildzugang.h"
#include "jpegbild.h"
#include "mitabschluss.h"
#include "tdiegui.h"

#include <array>
#include <exception>
#include <set>
#include <string>

namespace {

// Every button follows one pattern: the pressed face on the press, the normal face on the
// release, then the action if the release happened on the button. The faces come from files
// beside the program; a file that is missing or cannot be used leaves the face as it is, and the
// action runs all the same.
struct Bildknopf {
    Bild* TdieGUI::*bild;
    const char* gedruecktDatei;
    const char* normalDatei;
    // What a screen reader announces: the word on the button's face.
    const char* name;
    void (TdieGUI::*aktion)();
};

const std::array<Bildknopf, 9> bildknoepfe = {{
    {&TdieGUI::imgSpielstarten, "system/gfx/menu_spiel_starten_on.jpg",
     "system/gfx/menu_spiel_starten.jpg", "Spiel starten", &TdieGUI::spielStarten},
    {&TdieGUI::imgHighscores, "system/gfx/menu_highscores_on.jpg", "system/gfx/menu_highscores.jpg",
     "Highscores", &TdieGUI::highscoresZeigen},
    {&TdieGUI::imgCredits, "system/gfx/menu_credits_on.jpg", "system/gfx/menu_credits.jpg",
     "Credits", &TdieGUI::creditsStarten},
    {&TdieGUI::imgBeenden, "system/gfx/menu_beenden_on.jpg", "system/gfx/menu_beenden.jpg",
     "Beenden", &TdieGUI::programmBeenden},
    {&TdieGUI::imgZurueck, "system/gfx/menu_zurueck_on.jpg", "system/gfx/menu_zurueck.jpg",
     "Zurück", &TdieGUI::zurueck},
    {&TdieGUI::imgPauseBeenden, "system/gfx/pause_beenden_on.jpg", "system/gfx/pause_beenden.jpg",
     "Beenden", &TdieGUI::pauseBeenden},
    {&TdieGUI::imgPauseWeiter, "system/gfx/pause_weiter_on.jpg", "system/gfx/pause_weiter.jpg",
     "Weiter", &TdieGUI::pauseWeiter},
    {&TdieGUI::imgHilfeButton, "system/gfx/background_help_on.jpg",
     "system/gfx/background_help.jpg", "Hilfe", &TdieGUI::hilfeUmschalten},
    {&TdieGUI::imgHighscoreSpeichern, "system/gfx/highscore_speichern_on.jpg",
     "system/gfx/highscore_speichern.jpg", "Speichern", &TdieGUI::highscoreSpeichern},
}};

// A message box would open while the mouse button is held, swallow its release and so the
// button's action, or stand over a game that runs on beneath it. Whoever restyles the game reads
// on the terminal why a face of theirs is not shown, once for each file.
void meldeUnbrauchbar(const char* datei, const char* grund) {
    static std::set<std::string> gemeldet;
    if (gemeldet.insert(datei).second) {
        qWarning("%s; the button keeps the face it has.", grund);
    }
}

void ladeFallsVorhanden(Bild* bild, const char* datei) {
    const QString pfad = QString::fromLatin1(datei);
    try {
        if (const auto gesicht = JpegBild::ausDatei(pfad, bild->size())) {
            bild->setzeBild(*gesicht, Zwilling::neben(pfad, bild->size()));
        }
    } catch (const std::exception& fehler) {
        meldeUnbrauchbar(datei, fehler.what());
    }
}

auto zeigeGesicht(Bild* bild, const char* datei) {
    return [bild, datei] { ladeFallsVorhanden(bild, datei); };
}

// The pass ends when Label6, 16 pixels high, has wholly passed behind the logo.
constexpr int creditsEndeHoehe = 89;

std::array<Beschriftung*, 6> creditsZeilen(const TdieGUI& gui) {
    return {gui.Label1, gui.Label2, gui.Label3, gui.Label4, gui.Label5, gui.Label6};
}

void setzeCreditsZurueck(const TdieGUI& gui) {
    const auto zeilen = creditsZeilen(gui);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        zeilen[i]->move(zeilen[i]->x(), TdieGUI::creditsStartHoehen[i]);
    }
}

void zeigeMenueKnoepfe(const TdieGUI& gui, bool sichtbar) {
    for (QWidget* knopf :
         {gui.pnlSpielstarten, gui.pnlHighscores, gui.pnlCredits, gui.pnlBeenden}) {
        knopf->setVisible(sichtbar);
    }
}

} // namespace

void TdieGUI::verbindeBildschirme() {
    for (const Bildknopf& knopf : bildknoepfe) {
        Bild* bild = this->*knopf.bild;
        Bildzugang::setzeRolle(bild, QAccessible::PushButton);
        bild->setAccessibleName(QString::fromUtf8(knopf.name));
        connect(bild, &Bild::gedrueckt, this, zeigeGesicht(bild, knopf.gedruecktDatei));
        connect(bild, &Bild::losgelassen, this, zeigeGesicht(bild, knopf.normalDatei));
        connect(bild, &Bild::ausgeloest, this,
                [this, aktion = knopf.aktion] { Anwendung::bewacht([&] { (this->*aktion)(); }); });
    }
    connect(tmrCredits, &QTimer::timeout, this, &TdieGUI::tmrCreditsTimer);
    connect(tmrGameover, &QTimer::timeout, this, &TdieGUI::gameoverSchliessen);
    connect(imgGameover, &Bild::geklickt, this, &TdieGUI::gameoverSchliessen);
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
