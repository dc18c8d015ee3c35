#pragma once

#include "anzeige.h"
#include "beschriftung.h"
#include "bild.h"
#include "eingabefeld.h"
#include "fensterplan.h"
#include "steine.h"
#include "steuerung.h"
#include "zufall.h"

#include <QAccessibleInterface>
#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <future>
#include <memory>

// The one main window: every screen of the game is a group of its components, shown and hidden
// by its handlers. It carries out the controller's display operations and owns the controller.
// Its work is split by job: construction and layout (tdiegui.cpp), the board with its squares
// and bricks (brettansicht.cpp), keyboard and help toggle (tastatur.cpp), picture buttons and
// screens (bildschirme.cpp), highscore list and name box (highscoreansicht.cpp), what screen
// readers are told (zugang.cpp).
class TdieGUI : public QWidget, public Anzeige {
    Q_OBJECT
public:
    static constexpr int feldBreite = Spielfeld::breite;
    static constexpr int feldHoehe = Spielfeld::hoehe;
    static constexpr int vorschauBreite = steine::vorschauBreite;
    static constexpr int vorschauHoehe = steine::vorschauHoehe;
    // A square of the board and of the preview, and the brick pictures that fill it.
    static constexpr QSize steinGroesse{fensterplan::steinKante, fensterplan::steinKante};

    // Aufbau::nachErstemBild leaves what the first frame does without (the labels' sizes and
    // the name box, which need the fonts, and the board's squares, which lie beneath the menu)
    // until that frame is drawn or an input event comes, whichever is first. The fonts alone
    // would delay the frame by a third.
    enum class Aufbau { sofort, nachErstemBild };

    // A missing brick file is reported and ends the program once the event loop starts; a
    // brick file that is no JPEG, or not of 25 x 25 pixels, throws out of the constructor.
    explicit TdieGUI(std::unique_ptr<Zufallsquelle> zufall = std::make_unique<UhrZufall>(),
                     Aufbau aufbau = Aufbau::sofort);
    ~TdieGUI() override;

    // The designed components, in creation order; the window owns them through Qt.
    Bild* imgBackground;
    Beschriftung* lblReihen;
    Beschriftung* lblScore;
    Beschriftung* lblLevel;
    QWidget* pnlPause;
    Bild* imgPause;
    QWidget* pnlPauseBeenden;
    Bild* imgPauseBeenden;
    QWidget* pnlPauseWeiter;
    Bild* imgPauseWeiter;
    QWidget* pnlMenu;
    Bild* imgMenu;
    Beschriftung* Label1;
    Beschriftung* Label2;
    Beschriftung* Label3;
    Beschriftung* Label4;
    Beschriftung* Label5;
    Beschriftung* Label6;
    Bild* imgEntwickler;
    Bild* imgLogo;
    QWidget* pnlSpielstarten;
    Bild* imgSpielstarten;
    QWidget* pnlHighscores;
    Bild* imgHighscores;
    QWidget* pnlCredits;
    Bild* imgCredits;
    QWidget* pnlBeenden;
    Bild* imgBeenden;
    QWidget* pnlGameover;
    Bild* imgGameover;
    QWidget* pnlHighscore;
    Bild* imgHighscore;
    /* made last, stacked in its designed place: nullptr until the construction is complete */
    Eingabefeld* edtName = nullptr;
    QWidget* pnlHighscoreSpeichern;
    Bild* imgHighscoreSpeichern;
    QWidget* pnlHilfe;
    Bild* imgHilfe;
    QWidget* pnlZurueck;
    Bild* imgZurueck;
    QWidget* pnlHilfeButton;
    Bild* imgHilfeButton;
    QTimer* Timer1;
    QTimer* tmrCredits;
    QTimer* tmrGameover;

    /* index: piece type 0..6; an entry stays empty when its file is missing */
    std::array<QImage, steine::anzahl> steinBilder;
    /* index: piece type 0..6; shared by every square, so each is decoded once at most */
    std::array<Zwilling, steine::anzahl> steinZwillinge;
    /* [x 0..9][y 0..19] */
    std::array<std::array<Bild*, feldHoehe>, feldBreite> imgFeld{};
    /* [column 0..1][row 0..3] */
    std::array<std::array<Bild*, vorschauHoehe>, vorschauBreite> imgVorschau{};
    /* [place 0..9][0 name, 1 score] */
    std::array<std::array<Beschriftung*, 2>, 10> lblHighscoreListe{};
    // Takes the first row's place while the list shows no row.
    Beschriftung* lblKeineEintraege = nullptr;
    // Set while a game paused by the help toggle waits for the toggle to resume it.
    bool hilfePausiert = false;
    /* the preview cells of the piece last shown by zeigeVorschau */
    std::array<int, 4> vorschauSpalte{};
    std::array<int, 4> vorschauZeile{};

    // Its display operations need the squares, which come with the end of the construction,
    // before any input can start a game.
    std::unique_ptr<Steuerung> dieSteuerung;

    // The display operations the controller calls; out-of-range arguments change nothing.
    void zeichneZelle(int x, int y, int farbe) override;
    void loescheZelle(int x, int y) override;
    void zeichneVorschauZelle(int spalte, int zeile, int farbe);
    void loescheVorschauZelle(int spalte, int zeile);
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

    void Timer1Timer();

    // Keyboard: taste is a code from tastencode.h.
    void CMDialogKey(int taste);
    void FormKeyDown(int taste);
    void FormKeyPress(char taste);
    void hilfeUmschalten();

    // What the picture buttons do once released (the button's face is already back).
    void spielStarten();
    void highscoresZeigen();
    void creditsStarten();
    void programmBeenden();
    void zurueck();
    void pauseBeenden();
    void pauseWeiter();
    void highscoreSpeichern();

    void tmrCreditsTimer();
    // The game-over banner's timer tick and a click on the banner.
    void gameoverSchliessen();
    // Sees each character typed into the name box first; true lets it in.
    bool edtNameKeyPress(char zeichen);

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // How screen readers see the window, installed before its first component.
    static QAccessibleInterface* fensterzugang(const QString& klasse, QObject* objekt);

    void erzeugeKomponenten();
    void verbindeBildschirme();
    void fuehreAus(fensterplan::Aktion aktion);
    /* the designed picture of that name; throws when the window has none */
    Bild* bildVon(const fensterplan::Bauteil& plan) const;
    void richteZugangEin();
    void erzeugeNamensfeld();
    void richteNamensfeldEin();
    void erzeugeHighscoreListe();
    void ladeSteinBilder();
    void erzeugeFeld();
    void vollendeAufbau();

    Bild* zelle(int spalte, int zeile, bool vorschau) const;
    void zeichne(int spalte, int zeile, int farbe, bool vorschau);
    void loesche(int spalte, int zeile, bool vorschau);

    void fuelleHighscoreListe();
    void leereHighscoreListe();
    void highscoreUebernehmen();

    /* the worker decoding the menu's pictures: waited for when the window goes, before them */
    std::future<void> menueVorlauf_;
};
