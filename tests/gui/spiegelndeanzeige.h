/*
 * Passes display calls to the window's model and then has the window mirror it, so a test can
 * drive the window through the Anzeige interface. Every changing operation goes through zeige();
 * the one query reads the model directly.
 */
#pragma once

#include "tdiegui.h"

// The controller's display operations on a window's model, each shown on the window at once.
class SpiegelndeAnzeige : public Anzeige {
public:
    // Keeps only a reference, so the window must outlive this object.
    explicit SpiegelndeAnzeige(TdieGUI& fenster) : fenster_(fenster) {}

    void zeichneZelle(int x, int y, int farbe) override {
        zeige([&](Anzeige& a) { a.zeichneZelle(x, y, farbe); });
    }
    void loescheZelle(int x, int y) override {
        zeige([&](Anzeige& a) { a.loescheZelle(x, y); });
    }
    void leereFeld() override {
        zeige([&](Anzeige& a) { a.leereFeld(); });
    }
    void leereReihe(int y) override {
        zeige([&](Anzeige& a) { a.leereReihe(y); });
    }
    void zeigeVorschau(int typ) override {
        zeige([&](Anzeige& a) { a.zeigeVorschau(typ); });
    }
    void zeigeReihen(int reihen) override {
        zeige([&](Anzeige& a) { a.zeigeReihen(reihen); });
    }
    void zeigePunkte(int punkte) override {
        zeige([&](Anzeige& a) { a.zeigePunkte(punkte); });
    }
    void zeigeLevel(int level) override {
        zeige([&](Anzeige& a) { a.zeigeLevel(level); });
    }
    void zeigePause(bool pausiert) override {
        zeige([&](Anzeige& a) { a.zeigePause(pausiert); });
    }
    void zeigeSpielEnde(bool highscore) override {
        zeige([&](Anzeige& a) { a.zeigeSpielEnde(highscore); });
    }
    // Changes nothing, so the window needs no mirroring.
    unsigned int timerIntervall() const override { return fenster_.modell().timerIntervall(); }
    void setzeTimerIntervall(unsigned int millisekunden) override {
        zeige([&](Anzeige& a) { a.setzeTimerIntervall(millisekunden); });
    }
    void setzeTimerAktiv(bool aktiv) override {
        zeige([&](Anzeige& a) { a.setzeTimerAktiv(aktiv); });
    }

private:
    // The order matters: zeigePunkte(40) must first reach the model, because spiegle() run before
    // it would show the old score.
    template <typename Aufruf>
    void zeige(Aufruf aufruf) {
        aufruf(fenster_.modell());
        fenster_.spiegle();
    }
    TdieGUI& fenster_;
};
