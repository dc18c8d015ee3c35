#pragma once

// Stand-ins for the window, the random source and the working directory, shared by the
// controller's tests.

#include "anzeige.h"
#include "arbeitsverzeichnis.h"
#include "spielfeld.h"
#include "steine.h"
#include "steuerung.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace steine {
inline std::ostream& operator<<(std::ostream& aus, const Position& p) {
    return aus << "(" << p.x << "," << p.y << ")";
}
} // namespace steine

// Logs every call as text ("zeichneZelle(4,0,3)") and keeps a picture of the board as a real
// window would show it, honouring the contract that cells off the board and colours outside
// 0..6 are ignored.
class AufzeichnendeAnzeige : public Anzeige {
public:
    std::vector<std::string> protokoll;
    unsigned int intervall = 1000;
    bool timerAktiv = true;

    void zeichneZelle(int x, int y, int farbe) override {
        log("zeichneZelle", {x, y, farbe});
        if (farbe >= 0 && farbe <= 6) {
            setze(x, y, static_cast<char>('0' + farbe));
        }
    }
    void loescheZelle(int x, int y) override {
        log("loescheZelle", {x, y});
        setze(x, y, '.');
    }
    void leereFeld() override {
        log("leereFeld", {});
        for (auto& reihe : brett_) {
            reihe.assign(reihe.size(), '.');
        }
    }
    void leereReihe(int y) override {
        log("leereReihe", {y});
        for (int x = 0; x < Spielfeld::breite; ++x) {
            setze(x, y, '.');
        }
    }
    void zeigeVorschau(int typ) override { log("zeigeVorschau", {typ}); }
    void zeigeReihen(int reihen) override { log("zeigeReihen", {reihen}); }
    void zeigePunkte(int punkte) override { log("zeigePunkte", {punkte}); }
    void zeigeLevel(int level) override { log("zeigeLevel", {level}); }
    void zeigePause(bool pausiert) override { log("zeigePause", {pausiert ? 1 : 0}); }
    void zeigeSpielEnde(bool highscore) override { log("zeigeSpielEnde", {highscore ? 1 : 0}); }

    unsigned int timerIntervall() const override { return intervall; }
    void setzeTimerIntervall(unsigned int millisekunden) override {
        log("setzeTimerIntervall", {static_cast<int>(millisekunden)});
        intervall = millisekunden;
    }
    void setzeTimerAktiv(bool aktiv) override {
        log("setzeTimerAktiv", {aktiv ? 1 : 0});
        timerAktiv = aktiv;
    }

    /* the calls whose text starts with praefix, in order */
    std::vector<std::string> nur(const std::string& praefix) const {
        std::vector<std::string> treffer;
        std::copy_if(protokoll.begin(), protokoll.end(), std::back_inserter(treffer),
                     [&](const std::string& eintrag) { return eintrag.starts_with(praefix); });
        return treffer;
    }

    /* rows von..bis of the board as shown: '.' blank, '0'..'6' a brick of that colour */
    std::vector<std::string> bild(int von, int bis) const {
        return {brett_.begin() + von, brett_.begin() + bis + 1};
    }

private:
    void log(const std::string& name, std::initializer_list<int> argumente) {
        std::string eintrag = name + "(";
        for (const int argument : argumente) {
            if (eintrag.back() != '(') {
                eintrag += ',';
            }
            eintrag += std::to_string(argument);
        }
        protokoll.push_back(eintrag + ")");
    }
    void setze(int x, int y, char zeichen) {
        if (Spielfeld::imGitter(x, y)) {
            brett_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = zeichen;
        }
    }

    std::array<std::string, Spielfeld::hoehe> brett_ = [] {
        std::array<std::string, Spielfeld::hoehe> leer;
        leer.fill(std::string(Spielfeld::breite, '.'));
        return leer;
    }();
};

// Hands out the values of `folge` in turn, starting over at its end.
class GeskripteterZufall : public Zufallsquelle {
public:
    std::vector<unsigned int> folge{0};

    unsigned int naechste() override { return folge[naechster_++ % folge.size()]; }
    void vonVorn(std::vector<unsigned int> neueFolge) {
        folge = std::move(neueFolge);
        naechster_ = 0;
    }

private:
    std::size_t naechster_ = 0;
};

/* rows von..bis of the playfield: '.' empty, '0'..'6' a locked square of that type */
inline std::vector<std::string> ausschnitt(const Spielfeld& feld, int von, int bis) {
    std::vector<std::string> reihen;
    for (int y = von; y <= bis; ++y) {
        std::string reihe;
        for (int x = 0; x < Spielfeld::breite; ++x) {
            const int code = feld.zelle(x, y);
            reihe += code == Spielfeld::leer ? '.' : static_cast<char>('0' + code);
        }
        reihen.push_back(reihe);
    }
    return reihen;
}

// A controller on a recording display, with a scripted random source, in its own working
// directory.
class SteuerungTest : public ::testing::Test {
protected:
    /* lays the rows onto the bottom of the playfield, the last one in row 19; '.' is empty,
       a digit the type of a locked square */
    void legeAn(const std::vector<std::string>& reihen) {
        int y = Spielfeld::hoehe - static_cast<int>(reihen.size());
        for (const auto& reihe : reihen) {
            for (int x = 0; x < Spielfeld::breite; ++x) {
                const char c = reihe[static_cast<std::size_t>(x)];
                steuerung.spielfeld().setzeZelle(x, y, c == '.' ? Spielfeld::leer : c - '0');
            }
            ++y;
        }
    }

    /* a new game whose first piece is `typ` and whose next one is `naechster`; further
       pieces alternate between the two */
    void starteMit(int typ, int naechster) {
        zufall.vonVorn({static_cast<unsigned int>(typ), static_cast<unsigned int>(naechster)});
        steuerung.neuesSpiel();
        anzeige.protokoll.clear();
    }

    /* steps until the falling piece is replaced, at most `grenze` steps */
    void fallenLassen(int grenze = Spielfeld::hoehe + 2) {
        const auto vorschauen = anzeige.nur("zeigeVorschau").size();
        for (int i = 0; i < grenze && anzeige.nur("zeigeVorschau").size() == vorschauen; ++i) {
            steuerung.schritt();
        }
    }

    void wiederhole(int mal, void (Steuerung::*operation)()) {
        for (int i = 0; i < mal; ++i) {
            (steuerung.*operation)();
        }
    }

    std::vector<steine::Position> zellen() const {
        std::vector<steine::Position> z;
        for (int i = 0; i < 4; ++i) {
            z.push_back({steuerung.x(i), steuerung.y(i)});
        }
        return z;
    }

    Arbeitsverzeichnis arbeitsverzeichnis;
    AufzeichnendeAnzeige anzeige;
    std::unique_ptr<GeskripteterZufall> zufallBesitz = std::make_unique<GeskripteterZufall>();
    GeskripteterZufall& zufall = *zufallBesitz;
    Steuerung steuerung{anzeige, std::move(zufallBesitz)};
};
