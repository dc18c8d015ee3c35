/*
 * Composes preview pictures of the program's screens from the finished pictures in a Bildsatz and
 * the positions in the window plan. Each screen function creates a Fenster, paints components from
 * back to front and ends with fertig, which hands out the result. Later calls cover earlier ones,
 * so the order of the calls is part of each picture. The texts, scores and the board are fixed
 * samples.
 */
#include "bildschirme.h"

#include "steine.h"
#include "stil.h"
#include "zeichnen.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <array>
#include <cstring>
#include <utility>

namespace artwork {

namespace {

namespace plan = fensterplan;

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
    // The painter starts in the body, once bild_ exists, and stays active until fertig.
    explicit Fenster(const Bildsatz& satz)
        : satz_(satz), bild_(zeichnen::leinwand(plan::imgBackground, Qt::magenta, satz.dichte())) {
        // magenta shows any place that no picture covers
        p_.begin(&bild_);
        p_.setRenderHint(QPainter::TextAntialiasing);
    }

    // Shows at the place of 'bauteil' its own picture or, given 'name', a file's: the part
    // of it that its panels let through.
    void bild(const plan::Bauteil& bauteil, const QString& name = {}) {
        // Throws when the set has no picture of that name, so the set must be filled before the
        // screens are drawn.
        const QImage& pixel = satz_[name.isEmpty() ? QString::fromLatin1(bauteil.name) : name];
        const QRect ort = zuQt(plan::imFenster(bauteil));
        QRect teil = ort;
        // Intersects the place with each enclosing panel, up to the outermost, so that a picture
        // larger than its panel is cut off as in the window.
        for (const plan::Bauteil* panel = bauteil.eltern; panel; panel = panel->eltern) {
            teil &= zuQt(plan::imFenster(*panel));
        }
        const int dichte = satz_.dichte();
        // The target is in window units, the source in image pixels. With a place starting at x =
        // 100, a panel starting at 130 and density 2, the source begins 60 pixels into the
        // picture.
        p_.drawImage(teil.topLeft(), pixel,
                     QRect((teil.topLeft() - ort.topLeft()) * dichte, teil.size() * dichte));
    }

    // y is the top of the line. x is the left edge or, with rechtsbuendig, the right one: a text
    // 30 wide with x = 200 starts at 170. The box is 400 wide.
    void text(int x, int y, const QString& inhalt, const QFont& schrift, const QColor& farbe,
              bool rechtsbuendig = false) {
        const QFontMetrics masse(schrift);
        const int links = rechtsbuendig ? x - masse.horizontalAdvance(inhalt) : x;
        zeichnen::text(p_, QRect(links, y, 400, masse.height()), Qt::AlignLeft | Qt::AlignTop,
                       inhalt, schrift, farbe);
    }

    void stein(QPoint ort, int typ) { p_.drawImage(ort, satz_[steinName(typ)]); }

    void flaeche(const QRect& feld, const QColor& farbe) { p_.fillRect(feld, farbe); }

    // Must be the last call on a Fenster, since it ends the painter before the image is converted.
    Bild fertig(const QString& name) {
        p_.end();
        return {name, mitDichte("vorschau-" + name + ".png", satz_.dichte()),
                bild_.convertToFormat(QImage::Format_RGB32)};
    }

private:
    // Only a reference, so the set has to outlive the window.
    const Bildsatz& satz_;
    // Declared before p_ so that the painter is destroyed first; Qt requires the image to outlive
    // a painter working on it.
    QImage bild_;
    QPainter p_;
};

void menueGrund(Fenster& f) {
    f.bild(plan::imgMenu);
    f.bild(plan::imgEntwickler);
    f.bild(plan::imgLogo);
}

// An empty startKnopf shows the start button's own picture; a name replaces that button's picture
// and leaves the others alone.
void menueKnoepfe(Fenster& f, const QString& startKnopf = {}) {
    f.bild(plan::imgSpielstarten, startKnopf);
    f.bild(plan::imgHighscores);
    f.bild(plan::imgCredits);
    f.bild(plan::imgBeenden);
}

// A label's text as the window shows it; a right-aligned one ends at the right edge of its place.
void beschriftung(Fenster& f, const plan::Bauteil& bauteil, const QString& inhalt,
                  int versatz = 0) {
    const plan::Schriftbild& aussehen = plan::schriftbildVon(bauteil);
    const plan::Rechteck ort = plan::imFenster(bauteil);
    const bool rechts = aussehen.ausrichtung == plan::Ausrichtung::rechts;
    // versatz shifts the line vertically only, with negative values moving it up.
    f.text(rechts ? ort.rechts() : ort.links(), ort.oben() + versatz, inhalt,
           stil::planSchrift(aussehen.schrift), zuQt(aussehen.farbe), rechts);
}

// The common ground of the running game, the pause, the game's end and the name entry, which lay
// their own pictures over it.
void spiel(Fenster& f) {
    f.bild(plan::imgBackground);
    beschriftung(f, plan::lblLevel, "3");
    beschriftung(f, plan::lblReihen, "27");
    beschriftung(f, plan::lblScore, "1342");
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x) {
            // strchr gives null for a dot, which leaves the square empty. For the J in the bottom
            // row it points one past the start, so type 1 is drawn at column 3, row 19.
            if (const char* typ = std::strchr(steinbuchstaben, spielstand[y][x])) {
                f.stein(zuQt(plan::brett.ecke()) + QPoint(x, y) * plan::steinKante,
                        static_cast<int>(typ - steinbuchstaben));
            }
        }
    }
    // The next piece, a T: its preview squares as (column, row).
    for (auto [spalte, reihe] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 2}}) {
        // The 5 is the T's position in steinbuchstaben and has to follow any change of the order
        // there.
        f.stein(zuQt(plan::vorschau.ecke()) + QPoint(spalte, reihe) * plan::steinKante, 5);
    }
    f.bild(plan::imgHilfeButton);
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
    // The plan gives a file name, while the set knows pictures by their name without extension,
    // hence completeBaseName.
    const QString gedrueckt =
        QString::fromLatin1(plan::knopfVon(plan::imgSpielstarten).gedruecktDatei);
    menueKnoepfe(f, QFileInfo(gedrueckt).completeBaseName());
    return f.fertig("menue-gedrueckt");
}

Bild highscoreListe(const Bildsatz& satz) {
    Fenster f(satz);
    menueGrund(f);
    // Ten rows, as many as the loop below reads; they include a long name, a four-digit score and
    // zeros.
    const std::pair<const char*, int> eintraege[] = {
        {"Anna", 4711}, {"Bernd", 2980},         {"Clara", 1342}, {"Dieter", 815}, {"Emil", 96},
        {"Frieda", 12}, {"Gustav Grossmann", 7}, {"Hanna", 1},    {"Ida", 0},      {"Jan", 0}};
    const QFont schrift = stil::planSchrift(plan::listenBild.schrift);
    const QColor farbe = zuQt(plan::listenBild.farbe);
    // The score labels keep their right edge where an empty label (one blank) ended.
    const int rechts = plan::punkteSpalte + QFontMetrics(schrift).horizontalAdvance(' ');
    for (int i = 0; i < 10; ++i) {
        const int oben = plan::listeOben + plan::listeZeilenabstand * i;
        f.text(plan::namensSpalte, oben, eintraege[i].first, schrift, farbe);
        f.text(rechts, oben, QString::number(eintraege[i].second), schrift, farbe, true);
    }
    f.bild(plan::imgZurueck);
    return f.fertig("highscoreliste");
}

Bild credits(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild(plan::imgMenu);
    const int versatz = -300; // some 9 seconds into the scroll
    const std::pair<const plan::Bauteil&, const char*> zeilen[] = {
        {plan::Label1, "FALBRIK CREDITS"}, {plan::Label2, "Programmierung"},
        {plan::Label3, "Erika Beispiel"},  {plan::Label4, "Max Muster"},
        {plan::Label5, "Grafiken"},        {plan::Label6, "Max Muster"},
    };
    // Painted after the menu picture, which would otherwise hide the lines.
    for (const auto& [zeile, inhalt] : zeilen) {
        beschriftung(f, zeile, inhalt, versatz);
    }
    // The strip and the banner lie above the credits lines.
    f.bild(plan::imgEntwickler);
    f.bild(plan::imgLogo);
    f.bild(plan::imgZurueck);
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
    f.bild(plan::imgPause);
    f.bild(plan::imgPauseWeiter);
    f.bild(plan::imgPauseBeenden);
    return f.fertig("pause");
}

Bild spielEnde(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    f.bild(plan::imgGameover);
    return f.fertig("spielende");
}

Bild highscoreEingabe(const Bildsatz& satz) {
    Fenster f(satz);
    spiel(f);
    // The entry picture goes first, since the name box and the save button lie on top of it.
    f.bild(plan::imgHighscore);
    // The name box in its colours, as the window draws it.
    const plan::Feldbild& aussehen = plan::namensfeldBild;
    const QRect namensfeld = zuQt(plan::imFenster(plan::edtName));
    f.flaeche(namensfeld, zuQt(aussehen.grund));
    f.text(namensfeld.left() + 4, namensfeld.top() + 4, "Anna", stil::planSchrift(aussehen.schrift),
           zuQt(aussehen.text));
    f.bild(plan::imgHighscoreSpeichern);
    return f.fertig("highscore-eingabe");
}

// The help is drawn without the menu beneath it; this version shows the back button, the one in
// the game the help button.
Bild hilfeUeberMenue(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild(plan::imgHilfe);
    f.bild(plan::imgZurueck);
    return f.fertig("hilfe");
}

Bild hilfeImSpiel(const Bildsatz& satz) {
    Fenster f(satz);
    f.bild(plan::imgHilfe);
    f.bild(plan::imgHilfeButton);
    return f.fertig("hilfe-im-spiel");
}

} // namespace

// The set must already hold the layout pictures, the pieces and the pressed start button, or the
// lookup throws and no screen is returned.
std::vector<Bild> bildschirme(const Bildsatz& satz) {
    return {menueBildschirm(satz), menueGedrueckt(satz),   highscoreListe(satz),
            credits(satz),         spielBildschirm(satz),  pauseBildschirm(satz),
            spielEnde(satz),       highscoreEingabe(satz), hilfeUeberMenue(satz),
            hilfeImSpiel(satz)};
}

} // namespace artwork
