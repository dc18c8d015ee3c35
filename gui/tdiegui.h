#pragma once

#include "beschriftung.h"
#include "bild.h"
#include "eingabefeld.h"
#include "fenstermodell.h"
#include "fensterplan.h"
#include "steine.h"
#include "zufall.h"

#include <QAccessibleInterface>
#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <future>
#include <memory>

// The one main window, a view of the window model: it builds its components from the layout
// plan, shows on them what the model holds, and reports the mouse, the keys and its clocks'
// ticks to the model, which decides what follows. What only the toolkit knows stays here:
// painting, fonts, the keyboard focus, the name box's editing, screen readers, message boxes.
// Its work is split by job: construction and layout (tdiegui.cpp), what the model holds shown
// on the components (spiegel.cpp), the board with its squares and bricks (brettansicht.cpp),
// the keyboard (tastatur.cpp), the mouse, the clocks and the button faces (bildschirme.cpp),
// highscore list and name box (highscoreansicht.cpp), what screen readers are told
// (zugang.cpp).
class TdieGUI : public QWidget {
    Q_OBJECT
public:
    static constexpr int feldBreite = Fenstermodell::feldBreite;
    static constexpr int feldHoehe = Fenstermodell::feldHoehe;
    static constexpr int vorschauBreite = Fenstermodell::vorschauBreite;
    static constexpr int vorschauHoehe = Fenstermodell::vorschauHoehe;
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

    Fenstermodell& modell() { return modell_; }
    const Fenstermodell& modell() const { return modell_; }
    // Shows what the model holds on the components: after every event the window passes on,
    // and after a test changed the model itself.
    void spiegle();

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
    // The model's clocks, run by Qt's.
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

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // What the components show now, so that a mirror touches only what the model changed.
    struct Gezeigt {
        /* the designed components, found once made; the name box comes last */
        std::array<QWidget*, fensterplan::bauteile.size()> komponenten{};
        /* whether each shows and where, as the model last had it */
        std::array<bool, fensterplan::bauteile.size()> sichtbar{};
        std::array<fensterplan::Punkt, fensterplan::bauteile.size()> orte{};
        std::array<unsigned int, fensterplan::bildknoepfe.size()> gesichter{};
        std::array<std::array<int, feldHoehe>, feldBreite> feld;
        std::array<std::array<int, vorschauHoehe>, vorschauBreite> vorschau;
        std::array<Fenstermodell::Listenzeile, Fenstermodell::listenPlaetze> liste;
        std::array<unsigned int, 3> starts{};
        unsigned int fokusWechsel = 0;
    };

    // How screen readers see the window, installed before its first component.
    static QAccessibleInterface* fensterzugang(const QString& klasse, QObject* objekt);

    void erzeugeKomponenten();
    void verbindeEreignisse();
    /* every event the window passes on goes through here: the error of a handler goes to the
       error box once the components show what the model left */
    void gib(const std::function<void()>& handler);
    /* the designed component of that name; throws when the window has none */
    Bild* bildVon(const fensterplan::Bauteil& plan) const;
    void richteZugangEin();
    void erzeugeNamensfeld();
    void richteNamensfeldEin();
    void erzeugeHighscoreListe();
    void ladeSteinBilder();
    void erzeugeFeld();
    void vollendeAufbau();

    void spiegleKomponenten();
    void spiegleGesichter();
    void spiegleFeld();
    void spiegleListe();
    void spiegleUhren();
    void spiegleFokus();

    Fenstermodell modell_;
    Gezeigt gezeigt_;
    /* the worker decoding the menu's pictures: waited for when the window goes, before them */
    std::future<void> menueVorlauf_;
};
