#pragma once

#include "bildschirm.h"
#include "festerzufall.h"
#include "meldungsrekorder.h"
#include "spielordner.h"
#include "tdiegui.h"

#include <QString>
#include <string>
#include <utility>
#include <vector>

// The real window in a fresh working directory, shown and active, with message boxes recorded
// and the gravity timer stopped so that only the test moves the game. It deals only upright
// bars, which stack up in one column and end a game with the sixth. Mouse and keys go in
// through the window system, so they reach whatever lies on top at that place or holds the
// keyboard focus.
class Spielrunde {
public:
    static constexpr const char* highscoreDatei = "system/highscore.fa";

    Spielrunde();

    Spielordner ordner;
    Meldungsrekorder rekorder;
    TdieGUI fenster{std::make_unique<FesterZufall>(0)};

    Bildschirm bildschirm() const { return Bildschirm::von(fenster); }
    Steuerung& steuerung() { return *fenster.dieSteuerung; }

    // Press at (5, 5) in the widget, release at loslassen (widget coordinates).
    void klicke(QWidget* ziel, Qt::MouseButton taste = Qt::LeftButton, QPoint loslassen = {5, 5});
    // The left button at a place in the window, as a player's mouse: whatever lies on top there
    // gets the press, and the release goes where Qt sends it.
    void drueckeBei(QPoint ort);
    // Moves the pointer there first.
    void lasseLosBei(QPoint ort);
    /* the centre of komponente in window coordinates */
    QPoint mitte(const QWidget* komponente) const;
    void druecke(Qt::Key taste, const QString& text = {},
                 Qt::KeyboardModifiers umschalt = Qt::NoModifier);
    // Types each character as a key press that carries it as text.
    void tippe(const QString& zeichen);
    // One tick of a running timer, delivered as the timer's own.
    void tick(QTimer* timer);
    // A new game from the main menu, by its button; pausiere pauses it with Escape.
    void starte();
    void pausiere();
    // Steps the falling pieces down with the Down key until the game has ended.
    void spieleBisZumEnde();

    /* names free of ';', CR and LF */
    void schreibeTabelle(const std::vector<std::pair<int, std::string>>& eintraege);
    // Ten places of 1000 points, more than any test game scores.
    void schreibeVolleTabelle();
};
