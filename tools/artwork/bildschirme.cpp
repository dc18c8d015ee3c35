#include "bildschirme.h"

#include "lage.h"
#include "steine.h"
#include "stil.h"
#include "zeichnen.h"

#include <QFontMetrics>
#include <array>
#include <cstring>
#include <tuple>

namespace {

// A game in progress; letters are piece types (I J L O S T Z), dots empty squares.
constexpr std::array<const char*, 20> spielstand = {
    "..........", "..........", "..........", "..........", "..........",
    "....L.....", "....L.....", "....LL....", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
    "I.........", "I......T..", "I.JJ..TTZ.", "IOOJ.SSTZZ", "IOOJSS.LLZ",
};
constexpr const char* steinbuchstaben = "IJLOSTZ";

// The client area of the window, painted in the order the window stacks its components.
class Fenster {
public:
    explicit Fenster(const Bildsatz& satz)
        : satz_(satz), bild_(zeichnen::leinwand(361, 511, Qt::magenta, satz.dichte())) {
        // magenta shows any place that no picture covers
        p_.begin(&bild_);
        p_.setRenderHint(QPainter::TextAntialiasing);
    }

    // Shows at the layout place of 'bauteil' its own picture or, given 'name', a file's.
    // 'sichtbar' is the part its panel lets through, if that is smaller than the picture.
    void bild(const QString& bauteil, const QString& name = {}, QSize sichtbar = {}) {
        const QImage& pixel = satz_[name.isEmpty() ? bauteil : name];
        const QSize teil = sichtbar.isValid() ? sichtbar : zeichnen::flaeche(pixel).size();
        p_.drawImage(lage(bauteil).topLeft(), pixel, QRect(QPoint(0, 0), teil * satz_.dichte()));
    }

    void text(int x, int y, const QString& inhalt, const QFont& schrift, const QColor& farbe,
              bool rechtsbuendig = false) {
        const QFontMetrics masse(schrift);
        const int links = rechtsbuendig ? x - masse.horizontalAdvance(inhalt) : x;
        zeichnen::text(p_, QRect(links, y, 400, masse.height()), Qt::AlignLeft | Qt::AlignTop,
                       inhalt, schrift, farbe);
    }

    void stein(int x, int y, int typ) { p_.drawImage(QPoint(x, y), satz_[steinName(typ)]); }

    void flaeche(const QRect& feld, const QColor& farbe) { p_.fillRect(feld, farbe); }

    Bild fertig(const QString& name) {
        p_.end();
        return {name, mitDichte("vorschau-" + name + ".png", satz_.dichte()),
                bild_.convertToFormat(QImage::Format_RGB32)};
    }

private:
    const Bildsatz& satz_;
    QImage bild_;
    QPainter p_;
};

void menueGrund(Fenster& f) {
    f.bild("imgMenu");
    f.bild("imgEntwickler");
    f.bild("imgLogo");
}

void menueKnoepfe(Fenster& f, const QString& startKnopf = {}) {
    f.bild("imgSpielstarten", startKnopf);
    f.bild("imgHighscores");
    f.bild("imgCredits");
    f.bild("imgBeenden");
}

void zurueckKnopf(Fenster& f) {
    f.bild("imgZurueck", {}, QSize(100, 24));
}

void spiel(Fenster& f) {
    f.bild("imgBackground");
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
    f.bild("imgHilfeButton");
}

Bild menueBildschirm(const Bildsatz& satz) {
    Fenster f(satz);
    menueGrund(f);
    menueKnoepfe(f);
    return f.fertig("menue");
}

Bild menueGedrueckt(const Bildsatz& satz) {
    Fenster f(satz);
    menueGrund(f);
    menueKnoepfe(f, "menu_spiel_starten_on");
    return f.fertig("menue-gedrueckt");
}

Bild highscoreListe(const Bildsatz& satz) {
    Fenster f(satz);
    menueGrund(f);
    const std::pair<const char*, int> eintraege[] = {
        {"Anna", 4711}, {"Bernd", 2980},         {"Clara", 1342}, {"Dieter", 815}, {"Emil", 96},
        {"Frieda", 12}, {"Gustav Grossmann", 7}, {"Hanna", 1},    {"Ida", 0},      {"Jan", 0}};
    const QFont schrift = stil::textFett(16);
    // The score labels keep their right edge where an empty label (one blank) ended.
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
    f.bild("imgMenu");
    const int versatz = -300; // some 9 seconds into the scroll
    const std::tuple<int, const char*, QFont> zeilen[] = {
        {488, "FALBRIK CREDITS", stil::textFett(16)}, {568, "Programmierung", stil::textFett(16)},
        {592, "Erika Beispiel", stil::textFett(13)},  {608, "Max Muster", stil::textFett(13)},
        {640, "Grafiken", stil::textFett(16)},        {664, "Max Muster", stil::textFett(13)},
    };
    for (const auto& [oben, inhalt, schrift] : zeilen) {
        f.text(112, oben + versatz, inhalt, schrift, Qt::black);
    }
    // The strip and the banner lie above the credits lines.
    f.bild("imgEntwickler");
    f.bild("imgLogo");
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
    f.bild("imgPause");
    f.bild("imgPauseWeiter");
    f.bild("imgPauseBeenden");
    return f.fertig("pause");
}

Bild spielEnde(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    f.bild("imgGameover");
    return f.fertig("spielende");
}

Bild highscoreEingabe(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    f.bild("imgHighscore");
    // The name box in the system's hot-track blue with white text, as the window draws it.
    const QPoint tafel = lage("imgHighscore").topLeft();
    f.flaeche(QRect(tafel + QPoint(88, 86), QSize(129, 21)), QColor(0x00, 0x66, 0xcc));
    f.text(tafel.x() + 92, tafel.y() + 90, "Anna", stil::text(11), Qt::white);
    f.bild("imgHighscoreSpeichern");
    return f.fertig("highscore-eingabe");
}

Bild hilfeUeberMenue(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild("imgHilfe");
    zurueckKnopf(f);
    return f.fertig("hilfe");
}

Bild hilfeImSpiel(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild("imgHilfe");
    f.bild("imgHilfeButton");
    return f.fertig("hilfe-im-spiel");
}

} // namespace

std::vector<Bild> bildschirme(const Bildsatz& satz) {
    return {menueBildschirm(satz), menueGedrueckt(satz),   highscoreListe(satz),
            credits(satz),         spielBildschirm(satz),  pauseBildschirm(satz),
            spielEnde(satz),       highscoreEingabe(satz), hilfeUeberMenue(satz),
            hilfeImSpiel(satz)};
}
