#pragma once

#include "bildschirm.h"
#include "festerzufall.h"
#include "meldungsrekorder.h"
#include "spielordner.h"
#include "tdiegui.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The real window in a fresh working directory, shown and active, with message boxes recorded.
// Its timers run as the game starts and stops them, but tick only when the test ticks them, so
// that only the test moves the game. It deals one type of piece, upright bars unless told
// otherwise, which stack up in one column and end a game with the sixth. Mouse and keys go in
// through the window system, so they reach whatever lies on top at that place or holds the
// keyboard focus.
class Spielrunde {
public:
    static constexpr const char* highscoreDatei = "system/highscore.fa";

    /* stein 0..6; bilderQuelle as Spielordner's */
    explicit Spielrunde(unsigned int stein = 0,
                        Spielordner::Bilder bilder = Spielordner::Bilder::kopie,
                        const QString& bilderQuelle = {});
    // Dealing from another source.
    Spielrunde(std::unique_ptr<Zufallsquelle> zufall, Spielordner::Bilder bilder,
               const QString& bilderQuelle = {});

    Spielordner ordner;
    Meldungsrekorder rekorder;
    TdieGUI fenster;

    Bildschirm bildschirm() const { return Bildschirm::von(fenster.modell()); }
    Steuerung& steuerung() { return fenster.modell().steuerung(); }

    // Press at (5, 5) in the widget, release at loslassen (widget coordinates).
    void klicke(QWidget* ziel, Qt::MouseButton taste = Qt::LeftButton, QPoint loslassen = {5, 5});
    // A button at a place in the window, as a player's mouse: whatever lies on top there gets
    // the press, and the release goes where Qt sends it.
    void drueckeBei(QPoint ort, Qt::MouseButton taste = Qt::LeftButton);
    // Moves the pointer there first.
    void lasseLosBei(QPoint ort, Qt::MouseButton taste = Qt::LeftButton);
    void klickeBei(QPoint ort, Qt::MouseButton taste = Qt::LeftButton);
    // Two clicks in quick succession, so that Qt reports the second press as a double click.
    void doppelklickeBei(QPoint ort);
    /* the centre of komponente in window coordinates */
    QPoint mitte(const QWidget* komponente) const;

    void druecke(Qt::Key taste, const QString& text = {},
                 Qt::KeyboardModifiers umschalt = Qt::NoModifier);
    // Held down: the first press, auto-repeated presses up to anschlaege, then one release.
    void halte(Qt::Key taste, const QString& text, int anschlaege,
               Qt::KeyboardModifiers umschalt = Qt::NoModifier);
    // Types each character as a key press that carries it as text.
    void tippe(const QString& zeichen);
    // One tick of a running timer, delivered as the timer's own.
    void tick(QTimer* timer);

    // Another top-level window takes the activation, as when the player clicks elsewhere, and
    // gives it back.
    void verliereFokus();
    void holeFokus();
    void minimiere();
    void stelleWiederHer();

    // The ways from the main menu to each screen, by the player's clicks and keys.
    void zumSpiel();
    void zurPause();
    void zurHilfeImSpiel();
    void zurListe();
    void zuDenCredits();
    // Steps the falling pieces down with the Down key until the game has ended.
    void spieleBisZumEnde();
    // A game played to its end: the entry, or the banner over a table of ten better places.
    void zumEintrag();
    void zumBanner();
    // The entry after a game of 0 points, ended from the pause panel.
    void zumEintragAusDerPause();

    /* names free of ';', CR and LF */
    void schreibeTabelle(const std::vector<std::pair<int, std::string>>& eintraege);
    // Ten places of 1000 points, more than any test game scores.
    void schreibeVolleTabelle();

private:
    class Zeitsperre : public QObject {
    public:
        bool offen = false;

    protected:
        bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    };

    void aktiviere(QWidget& fenster);

    Zeitsperre sperre_;
    std::unique_ptr<QWidget> anderes_;
};
