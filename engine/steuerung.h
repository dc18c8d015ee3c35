#pragma once

#include "anzeige.h"
#include "highscore.h"
#include "spielfeld.h"
#include "zufall.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

// What Steuerung::zustand reports; the values are fixed.
enum class Spielzustand { keinSpiel = 0, pausiert = 1, laeuft = 2 };

// The game controller: the falling piece, the counters and every rule of play. It owns the
// playfield and the highscore table and shows everything through the Anzeige it is given.
class Steuerung {
public:
    explicit Steuerung(Anzeige& anzeige,
                       std::unique_ptr<Zufallsquelle> zufall = std::make_unique<UhrZufall>());

    Spielzustand zustand() const;

    void neuesSpiel();
    void schritt();
    void links();
    void rechts();
    void drehen();
    void pauseUmschalten();
    void spielEnde();

    bool istBelegt(int x, int y) const;
    /* typ 0..6, or anything else for a random type */
    void neuerStein(int typ);
    void steinAblegen();
    /* 0 <= reihe <= 19 */
    void reiheEntfernen(int reihe);
    void feldNeuZeichnen();
    /* n >= 0; returns 0..n-1, or 0 for n == 0 */
    int zufallszahl(int n);

    void highscoresLaden();
    std::string highscoreName(int i) const;
    int highscorePunkte(int i) const;
    void highscoreEintragen(const std::string& name);

    // Read access for the window and for tests.
    int typ() const { return typ_; }
    int naechsterTyp() const { return naechsterTyp_; }
    int reihen() const { return reihen_; }
    int level() const { return level_; }
    int drehung() const { return drehung_; }
    /* i 0..3: the cells of the falling piece, numbered as they were spawned */
    int x(int i) const { return x_[static_cast<std::size_t>(i)]; }
    int y(int i) const { return y_[static_cast<std::size_t>(i)]; }
    Spielfeld& spielfeld() { return spielfeld_; }
    const Spielfeld& spielfeld() const { return spielfeld_; }

private:
    void zeichneStein();
    void verschiebeStein(int dx, int dy);
    bool kannVerschieben(int dx) const;
    void beschleunigen();
    void highscoresGeordnetLaden();
    bool schlaegtEinenPlatz(int punkte) const;
    void spielEndeNachurteilen();

    Anzeige& anzeige_;
    std::unique_ptr<Zufallsquelle> zufall_;

    bool pausiert_ = true;
    bool keinSpiel_ = true;
    int typ_ = 0;
    int naechsterTyp_ = 0;
    int reihen_ = 0;
    int level_ = 1;
    int drehung_ = 0;
    std::array<int, 4> x_{};
    std::array<int, 4> y_{};
    Spielfeld spielfeld_;
    Highscore highscore_;

    // The last game end's verdict: the score it judged and whether a place was offered.
    struct Urteil {
        int punkte = 0;
        bool angeboten = false;
    };
    Urteil urteil_;
};
