#include "anwendung.h"
#include "jpegbild.h"
#include "qtplan.h"
#include "steine.h"
#include "tdiegui.h"

namespace {

// Switching on a timer that already runs leaves its count alone; only off and on again
// restarts it.
void einschalten(QTimer* timer) {
    if (!timer->isActive()) {
        timer->start();
    }
}

} // namespace

// A missing file stops the program once the event loop starts; the gravity timer is off before
// the message, so no tick can reach the controller, which does not exist yet.
void TdieGUI::ladeSteinBilder() {
    for (int typ = 0; typ < steine::anzahl; ++typ) {
        const QString pfad = QString::fromLatin1(steine::ziegelDateien[typ]);
        if (const auto bild = JpegBild::ausDatei(pfad, steinGroesse)) {
            steinBilder[typ] = *bild;
            steinZwillinge[typ] = Zwilling::neben(pfad, steinGroesse);
            continue;
        }
        Timer1->stop();
        Anwendung& anwendung = Anwendung::instanz();
        anwendung.zeigeMeldung(
            {QStringLiteral("Kritischer Fehler: Bilddatei nicht gefunden"),
             QStringLiteral("Bitte überprüfen sie, ob folgende Datei existiert:\n\n") + pfad,
             QMessageBox::NoIcon});
        anwendung.beenden();
    }
}

static_assert(fensterplan::brett.groesse() ==
                      fensterplan::Groesse{TdieGUI::feldBreite * fensterplan::steinKante,
                                           TdieGUI::feldHoehe* fensterplan::steinKante} &&
                  fensterplan::vorschau.groesse() ==
                      fensterplan::Groesse{TdieGUI::vorschauBreite * fensterplan::steinKante,
                                           TdieGUI::vorschauHoehe* fensterplan::steinKante},
              "the plan's well and preview hold the controller's squares");

// The squares come after the window's components in the code, and beneath its panels in the
// stacking, as designed. A child made once its window is shown must be shown itself.
void TdieGUI::erzeugeFeld() {
    const auto neuesQuadrat = [this](QPoint ecke, int spalte, int zeile) {
        auto* quadrat = new Bild(this);
        quadrat->setGeometry(
            {ecke + QPoint(spalte, zeile) * fensterplan::steinKante, steinGroesse});
        quadrat->stackUnder(pnlPause);
        quadrat->show();
        return quadrat;
    };
    for (int x = 0; x < feldBreite; ++x) {
        for (int y = 0; y < feldHoehe; ++y) {
            imgFeld[x][y] = neuesQuadrat(zuQt(fensterplan::brett.ecke()), x, y);
        }
    }
    for (int spalte = 0; spalte < vorschauBreite; ++spalte) {
        for (int zeile = 0; zeile < vorschauHoehe; ++zeile) {
            imgVorschau[spalte][zeile] =
                neuesQuadrat(zuQt(fensterplan::vorschau.ecke()), spalte, zeile);
        }
    }
}

// The board and the preview share one drawing and one blanking path; the flag selects the grid
// and its bounds. The controller draws cells above the well and passes -1 for empty cells, so
// a colour or square out of range is ignored rather than an error.

Bild* TdieGUI::zelle(int spalte, int zeile, bool vorschau) const {
    const int breite = vorschau ? vorschauBreite : feldBreite;
    const int hoehe = vorschau ? vorschauHoehe : feldHoehe;
    if (spalte < 0 || spalte >= breite || zeile < 0 || zeile >= hoehe) {
        return nullptr;
    }
    return vorschau ? imgVorschau[spalte][zeile] : imgFeld[spalte][zeile];
}

void TdieGUI::zeichne(int spalte, int zeile, int farbe, bool vorschau) {
    if (!steine::istTyp(farbe)) {
        return;
    }
    if (Bild* quadrat = zelle(spalte, zeile, vorschau)) {
        quadrat->setzeBild(steinBilder[farbe], steinZwillinge[farbe]);
    }
}

void TdieGUI::loesche(int spalte, int zeile, bool vorschau) {
    if (Bild* quadrat = zelle(spalte, zeile, vorschau)) {
        quadrat->setzeBild(QImage());
    }
}

void TdieGUI::zeichneZelle(int x, int y, int farbe) {
    zeichne(x, y, farbe, false);
}

void TdieGUI::loescheZelle(int x, int y) {
    loesche(x, y, false);
}

void TdieGUI::zeichneVorschauZelle(int spalte, int zeile, int farbe) {
    zeichne(spalte, zeile, farbe, true);
}

void TdieGUI::loescheVorschauZelle(int spalte, int zeile) {
    loesche(spalte, zeile, true);
}

void TdieGUI::leereFeld() {
    for (int x = 0; x < feldBreite; ++x) {
        for (int y = 0; y < feldHoehe; ++y) {
            loescheZelle(x, y);
        }
    }
}

void TdieGUI::leereReihe(int y) {
    for (int x = 0; x < feldBreite; ++x) {
        loescheZelle(x, y);
    }
}

// An unknown type keeps the stored cells, and the colour test then draws none of them.
void TdieGUI::zeigeVorschau(int typ) {
    if (steine::istTyp(typ)) {
        for (int i = 0; i < 4; ++i) {
            vorschauSpalte[i] = steine::vorschauZellen[typ][i].x;
            vorschauZeile[i] = steine::vorschauZellen[typ][i].y;
        }
    }
    for (int spalte = 0; spalte < vorschauBreite; ++spalte) {
        for (int zeile = 0; zeile < vorschauHoehe; ++zeile) {
            loescheVorschauZelle(spalte, zeile);
        }
    }
    for (int i = 0; i < 4; ++i) {
        zeichneVorschauZelle(vorschauSpalte[i], vorschauZeile[i], typ);
    }
}

void TdieGUI::zeigeReihen(int reihen) {
    lblReihen->setText(QString::number(reihen));
}

void TdieGUI::zeigePunkte(int punkte) {
    lblScore->setText(QString::number(punkte));
}

void TdieGUI::zeigeLevel(int level) {
    lblLevel->setText(QString::number(level));
}

void TdieGUI::zeigePause(bool pausiert) {
    pnlPause->setVisible(pausiert);
}

// A lock ends the game once for each of its squares above the well, and the locks of one step
// may end it at a tie and then at a place: the entry then replaces the banner of the same game,
// whose timer would otherwise bring up the menu beneath the entry. A game that ends is no longer
// waiting for the help toggle, however it ended.
void TdieGUI::zeigeSpielEnde(bool highscore) {
    hilfePausiert = false;
    if (highscore) {
        pnlGameover->setVisible(false);
        tmrGameover->stop();
        pnlHighscore->setVisible(true);
        edtName->setFocus();
    } else {
        pnlGameover->setVisible(true);
        einschalten(tmrGameover);
    }
}

unsigned int TdieGUI::timerIntervall() const {
    return static_cast<unsigned int>(Timer1->interval());
}

void TdieGUI::setzeTimerIntervall(unsigned int millisekunden) {
    Timer1->setInterval(static_cast<int>(millisekunden));
}

void TdieGUI::setzeTimerAktiv(bool aktiv) {
    if (aktiv) {
        einschalten(Timer1);
    } else {
        Timer1->stop();
    }
}

// A game that ends here reads the highscore file, which may fail.
void TdieGUI::Timer1Timer() {
    Anwendung::bewacht([this] { dieSteuerung->schritt(); });
}
