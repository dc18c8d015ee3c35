#pragma once

#include "anzeige.h"
#include "fensterplan.h"
#include "steine.h"
#include "steuerung.h"
#include "zeitgeber.h"
#include "zufall.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The window's behaviour without a toolkit: which designed component shows where with what
// text or face, the board and the preview, the highscore list, the clocks and where the keys
// go. Every button, key and clock tick of the window comes here as a call, and the model decides
// what follows; a view shows what it holds and reports what the player did. It carries out the
// controller's display operations and owns the controller.
//
// The handlers keep the names the window's design gives them. An error of the highscore file
// leaves a handler as the exception it is, after the model has left a screen the player can
// go on from; the view shows the message.
//
// Its work is split by job: components, board and display operations (fenstermodell.cpp),
// picture buttons and screens (bildschirme.cpp), keys and the help toggle (tastatur.cpp), the
// highscore list and the name box (eintrag.cpp).
class Fenstermodell : public Anzeige {
public:
    static constexpr int feldBreite = Spielfeld::breite;
    static constexpr int feldHoehe = Spielfeld::hoehe;
    static constexpr int vorschauBreite = steine::vorschauBreite;
    static constexpr int vorschauHoehe = steine::vorschauHoehe;
    static constexpr int listenPlaetze = 10;
    static constexpr int leer = -1;

    explicit Fenstermodell(std::unique_ptr<Zufallsquelle> zufall);
    Fenstermodell(const Fenstermodell&) = delete;
    Fenstermodell& operator=(const Fenstermodell&) = delete;
    ~Fenstermodell() override;

    Steuerung& steuerung() { return *steuerung_; }
    const Steuerung& steuerung() const { return *steuerung_; }

    // --- What a view shows ---

    // A designed component's own flag; it shows only where every panel it lies in shows too.
    bool sichtbar(const fensterplan::Bauteil& bauteil) const;
    bool gezeigt(const fensterplan::Bauteil& bauteil) const;
    /* its place in its panel: the plan's, but for the credits' lines while they scroll */
    fensterplan::Rechteck ort(const fensterplan::Bauteil& bauteil) const;
    /* a label's text; empty for every other component */
    const std::string& text(const fensterplan::Bauteil& bauteil) const;

    // Which face a picture button shows: the one stored with the layout until the first press,
    // then the file of the last press or release. The count goes up with every change of face,
    // so a view reads the file again even when the same face comes back.
    enum class Gesicht { entwurf, gedrueckt, normal };
    Gesicht gesicht(const fensterplan::Bildknopf& knopf) const;
    /* the file of the face shown; nullptr for the one stored with the layout */
    const char* gesichtDatei(const fensterplan::Bildknopf& knopf) const;
    unsigned int gesichtWechsel(const fensterplan::Bildknopf& knopf) const;

    /* a piece type 0..6 or leer; nothing outside the board or the preview is stored */
    int feld(int x, int y) const;
    int vorschau(int spalte, int zeile) const;

    // One row of the highscore list: hidden rows hold no text.
    struct Listenzeile {
        bool sichtbar = false;
        std::string name;
        std::string punkte;
    };
    const std::array<Listenzeile, listenPlaetze>& liste() const { return liste_; }
    // Shown in the first row's place while the list shows no row.
    bool keineEintraegeSichtbar() const { return keineEintraege_; }
    static constexpr const char* keineEintraegeText = "Noch keine Einträge";

    Zeitgeber& Timer1() { return timer1_; }
    const Zeitgeber& Timer1() const { return timer1_; }
    const Zeitgeber& tmrCredits() const { return tmrCredits_; }
    const Zeitgeber& tmrGameover() const { return tmrGameover_; }

    // Where the keys go: the window, or the name box once the entry opens. The count goes up
    // with every request, which a view carries out even where the focus already is.
    enum class Fokus { fenster, name };
    Fokus fokus() const { return fokus_; }
    unsigned int fokusWechsel() const { return fokusWechsel_; }

    bool hilfePausiert() const { return hilfePausiert_; }

    // --- What the player did ---

    // The mouse: a press on a designed picture, and its release at a point of the window's
    // client area. The release of the left button reaches the picture that got the press
    // wherever it happens; a view passes another button's release only over that picture.
    enum class Maustaste { links, rechts, mitte };
    void druecke(const fensterplan::Bauteil& bild, Maustaste taste);
    void lasseLos(const fensterplan::Bauteil& bild, Maustaste taste, fensterplan::Punkt imFenster);
    // Where a left click without the mouse, as a screen reader's press asks for, is pressed and
    // released: the picture's centre, or nowhere where a click there would reach another.
    std::optional<fensterplan::Punkt> klickpunkt(const fensterplan::Bauteil& bild) const;
    // The designed component a click at the point reaches: the topmost one that shows there,
    // panels above pictures and labels, a later panel above an earlier one.
    const fensterplan::Bauteil* obenBei(fensterplan::Punkt imFenster) const;

    // Keys: taste is a code from taste.h. Dialog keys come first, then the key-down handler,
    // then the character typed.
    void CMDialogKey(int taste);
    void FormKeyDown(int taste);
    void FormKeyPress(char taste);
    void hilfeUmschalten();

    // The clocks' ticks.
    void Timer1Timer();
    void tmrCreditsTimer();
    // The game-over banner's tick and a click on the banner.
    void gameoverSchliessen();

    // The name box: its text as the player edited it, and each character typed into it, which
    // the filter sees first; true lets it in.
    void setzeName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    bool edtNameKeyPress(char zeichen);

    // Asked once the quit button is released: the view ends the program, unprompted.
    void beimBeenden(std::function<void()> beenden) { beenden_ = std::move(beenden); }

    // What the picture buttons do once released on them (the face is already back).
    void spielStarten();
    void highscoresZeigen();
    void creditsStarten();
    void programmBeenden();
    void zurueck();
    void pauseBeenden();
    void pauseWeiter();
    void highscoreSpeichern();

    // --- The controller's display operations; out-of-range arguments change nothing ---
    void zeichneZelle(int x, int y, int farbe) override;
    void loescheZelle(int x, int y) override;
    void leereFeld() override;
    void leereReihe(int y) override;
    void zeigeVorschau(int typ) override;
    void zeigeReihen(int reihen) override;
    void zeigePunkte(int punkte) override;
    void zeigeLevel(int level) override;
    void zeigePause(bool pausiert) override;
    void zeigeSpielEnde(bool highscore) override;
    unsigned int timerIntervall() const override;
    void setzeTimerIntervall(unsigned int millisekunden) override;
    void setzeTimerAktiv(bool aktiv) override;

private:
    struct Sicht {
        bool sichtbar = true;
        fensterplan::Rechteck ort;
        std::string text;
        /* a picture pressed with the left button, until its release */
        bool linksGedrueckt = false;
    };
    struct Knopfzustand {
        Gesicht gesicht = Gesicht::entwurf;
        unsigned int wechsel = 0;
    };

    Sicht& sicht(const fensterplan::Bauteil& bauteil);
    const Sicht& sicht(const fensterplan::Bauteil& bauteil) const;
    void zeige(const fensterplan::Bauteil& bauteil, bool sichtbar);
    void umschalten(const fensterplan::Bauteil& bauteil);
    Knopfzustand& knopfzustand(const fensterplan::Bildknopf& knopf);
    void zeigeGesicht(const fensterplan::Bildknopf& knopf, Gesicht gesicht);
    void fuehreAus(fensterplan::Aktion aktion);
    void fokussiere(Fokus ziel);

    void zeigeMenueKnoepfe(bool sichtbar);
    void setzeCreditsZurueck();
    void fuelleHighscoreListe();
    void leereHighscoreListe();
    void highscoreUebernehmen();

    std::array<Sicht, fensterplan::bauteile.size()> sichten_;
    std::array<Knopfzustand, fensterplan::bildknoepfe.size()> knoepfe_;
    std::array<int, static_cast<std::size_t>(feldBreite * feldHoehe)> feld_;
    std::array<int, static_cast<std::size_t>(vorschauBreite * vorschauHoehe)> vorschau_;
    /* the preview cells of the piece last shown by zeigeVorschau */
    std::array<steine::Position, 4> vorschauZellen_{};
    std::array<Listenzeile, listenPlaetze> liste_;
    bool keineEintraege_ = false;
    Zeitgeber timer1_{1000};
    Zeitgeber tmrCredits_{30};
    Zeitgeber tmrGameover_{2000};
    Fokus fokus_ = Fokus::fenster;
    unsigned int fokusWechsel_ = 0;
    // Set while a game paused by the help toggle waits for the toggle to resume it.
    bool hilfePausiert_ = false;
    std::string name_;
    std::function<void()> beenden_;
    // Made last: its display operations are this model's.
    std::unique_ptr<Steuerung> steuerung_;
};
