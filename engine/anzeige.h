#pragma once

// What the controller needs of the window: drawing the board, the preview and the counters,
// the pause and game-end panels, and the gravity timer. Implementations ignore cells outside
// the 10 x 20 board and colours outside 0..6 on their own, because the controller relies on it.
class Anzeige {
public:
    virtual ~Anzeige() = default;

    virtual void zeichneZelle(int x, int y, int farbe) = 0;
    virtual void loescheZelle(int x, int y) = 0;
    virtual void leereFeld() = 0;
    virtual void leereReihe(int y) = 0;
    virtual void zeigeVorschau(int typ) = 0;
    virtual void zeigeReihen(int reihen) = 0;
    virtual void zeigePunkte(int punkte) = 0;
    virtual void zeigeLevel(int level) = 0;
    virtual void zeigePause(bool pausiert) = 0;
    virtual void zeigeSpielEnde(bool highscore) = 0;

    // The gravity timer. Switching it off and on restarts its count.
    virtual unsigned int timerIntervall() const = 0;
    virtual void setzeTimerIntervall(unsigned int millisekunden) = 0;
    virtual void setzeTimerAktiv(bool aktiv) = 0;
};
