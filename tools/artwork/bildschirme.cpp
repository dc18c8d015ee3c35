#include "bildschirme.h"

#include "stil.h"
#include "zeichnen.h"

#include <QFontMetrics>
#include <array>

namespace {

// A game in progress; letters are piece types (I J L O S T Z), dots empty squares.
constexpr std::array<const char*, 20> spielstand = {
    "..........", "..........", "..........", "..........", "..........",
    "....L.....", "....L.....", "....LL....", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
    "I.........", "I......T..", "I.JJ..TTZ.", "IOOJ.SSTZZ", "IOOJSS.LLZ",
};
constexpr const char* steinbuchstaben = "IJLOSTZ";
const char* const steinnamen[7] = {"hellblau", "blau", "orange", "gelb", "gruen", "lila", "rot"};

const QImage& steinbild(const Bildsatz& satz, int typ) {
    return satz[QStringLiteral("brick_25x25_") + steinnamen[typ]];
}

class Fenster {
public:
    explicit Fenster(const Bildsatz& satz) : satz_(satz), bild_(361, 511, QImage::Format_RGB32) {
        bild_.fill(Qt::magenta); // shows any place no picture covers
        p_.begin(&bild_);
        p_.setRenderHint(QPainter::TextAntialiasing);
    }

    void bild(const char* name, int x, int y, QSize sichtbar = {}) {
        const QImage& pixel = satz_[name];
        const QRect quelle(QPoint(0, 0), sichtbar.isValid() ? sichtbar : pixel.size());
        p_.drawImage(QPoint(x, y), pixel, quelle);
    }

    void text(int x, int y, const QString& inhalt, const QFont& schrift, const QColor& farbe,
              bool rechtsbuendig = false) {
        const QFontMetrics masse(schrift);
        const int links = rechtsbuendig ? x - masse.horizontalAdvance(inhalt) : x;
        zeichnen::text(p_, QRect(links, y, 400, masse.height()), Qt::AlignLeft | Qt::AlignTop,
                       inhalt, schrift, farbe);
    }

    void stein(int x, int y, int typ) { p_.drawImage(QPoint(x, y), steinbild(satz_, typ)); }
    void flaeche(const QRect& feld, const QColor& farbe) { p_.fillRect(feld, farbe); }

    Bild fertig(const QString& name) {
        p_.end();
        return {name, "vorschau-" + name + ".png", bild_};
    }

private:
    const Bildsatz& satz_;
    QImage bild_;
    QPainter p_;
};

void menueGrund(Fenster& f) {
    f.bild("imgMenu", 0, 105);
    f.bild("imgEntwickler", 0, 484);
    f.bild("imgLogo", 0, 0);
}

void menueKnoepfe(Fenster& f) {
    f.bild("imgSpielstarten", 60, 150);
    f.bild("imgHighscores", 60, 200);
    f.bild("imgCredits", 60, 250);
    f.bild("imgBeenden", 60, 300);
}

void zurueckKnopf(Fenster& f) {
    f.bild("imgZurueck", 0, 455, QSize(100, 24));
}

void spiel(Fenster& f) {
    f.bild("imgBackground", 0, 0);
    const QFont zaehler = stil::text(11);
    f.text(345, 214, "3", zaehler, Qt::white, true);
    f.text(345, 264, "27", zaehler, Qt::white, true);
    f.text(345, 314, "1342", zaehler, Qt::white, true);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x) {
            if (const char* typ = std::strchr(steinbuchstaben, spielstand[y][x])) {
                f.stein(10 + 25 * x, 25 * y, static_cast<int>(typ - steinbuchstaben));
            }
        }
    }
    // The next piece, a T: its preview squares as (column, row).
    for (auto [spalte, reihe] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 2}}) {
        f.stein(286 + 25 * spalte, 50 + 25 * reihe, 5);
    }
    f.bild("imgHilfeButton", 344, 0);
}

Bild menueBildschirm(const Bildsatz& satz) {
    Fenster f(satz);
    menueGrund(f);
    menueKnoepfe(f);
    return f.fertig("menue");
}

Bild highscoreListe(const Bildsatz& satz) {
    Fenster f(satz);
    menueGrund(f);
    const std::pair<const char*, int> eintraege[] = {
        {"Anna", 4711}, {"Bernd", 2980},         {"Clara", 1342}, {"Dieter", 815}, {"Emil", 96},
        {"Frieda", 12}, {"Gustav Grossmann", 7}, {"Hanna", 1},    {"Ida", 0},      {"Jan", 0}};
    const QFont schrift = stil::textFett(16);
    const int rechts = 300 + QFontMetrics(schrift).horizontalAdvance(' ');
    for (int i = 0; i < 10; ++i) {
        f.text(40, 120 + 30 * i, eintraege[i].first, schrift, Qt::black);
        f.text(rechts, 120 + 30 * i, QString::number(eintraege[i].second), schrift, Qt::black,
               true);
    }
    zurueckKnopf(f);
    return f.fertig("highscoreliste");
}

Bild credits(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild("imgMenu", 0, 105);
    const int versatz = -300; // a moment some 9 seconds into the scroll
    const std::tuple<int, const char*, QFont> zeilen[] = {
        {488, "FALBRIK CREDITS", stil::textFett(16)}, {568, "Programmierung", stil::textFett(16)},
        {592, "Erika Beispiel", stil::textFett(13)},  {608, "Max Muster", stil::textFett(13)},
        {640, "Grafiken", stil::textFett(16)},        {664, "Max Muster", stil::textFett(13)},
    };
    for (const auto& [oben, inhalt, schrift] : zeilen) {
        f.text(112, oben + versatz, inhalt, schrift, Qt::black);
    }
    f.bild("imgEntwickler", 0, 484);
    f.bild("imgLogo", 0, 0);
    zurueckKnopf(f);
    return f.fertig("credits");
}

Bild spielBildschirm(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    return f.fertig("spiel");
}

Bild pauseBildschirm(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    f.bild("imgPause", 30, 170);
    f.bild("imgPauseWeiter", 30, 230);
    f.bild("imgPauseBeenden", 30, 270);
    return f.fertig("pause");
}

Bild spielEnde(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    f.bild("imgGameover", 30, 176);
    return f.fertig("spielende");
}

Bild highscoreEingabe(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    f.bild("imgHighscore", 30, 176);
    // The name box in the system's hot-track blue with white text, as the window draws it.
    f.flaeche(QRect(118, 262, 129, 21), QColor(0x00, 0x66, 0xcc));
    f.text(122, 266, "Anna", stil::text(11), Qt::white);
    f.bild("imgHighscoreSpeichern", 215, 289);
    return f.fertig("highscore-eingabe");
}

Bild hilfeBildschirm(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild("imgHilfe", 0, 0);
    zurueckKnopf(f);
    return f.fertig("hilfe");
}

Bild hilfeImSpiel(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild("imgHilfe", 0, 0);
    f.bild("imgHilfeButton", 344, 0);
    return f.fertig("hilfe-im-spiel");
}

Bild gedrueckt(const Bildsatz& satz) {
    Fenster f(satz);
    menueGrund(f);
    f.bild("menu_spiel_starten_on", 60, 150);
    f.bild("imgHighscores", 60, 200);
    f.bild("imgCredits", 60, 250);
    f.bild("imgBeenden", 60, 300);
    return f.fertig("menue-gedrueckt");
}

} // namespace

std::vector<Bild> bildschirme(const Bildsatz& satz) {
    return {menueBildschirm(satz), gedrueckt(satz),        highscoreListe(satz),
            credits(satz),         spielBildschirm(satz),  pauseBildschirm(satz),
            spielEnde(satz),       highscoreEingabe(satz), hilfeBildschirm(satz),
            hilfeImSpiel(satz)};
}
