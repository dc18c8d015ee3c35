#include "anwendung.h"
#include "jpegbild.h"
#include "qtplan.h"
#include "steine.h"
#include "tdiegui.h"

// A missing file stops the program once the event loop starts; the gravity clock is off before
// the message, so no tick can start a game without its bricks.
void TdieGUI::ladeSteinBilder() {
    for (int typ = 0; typ < steine::anzahl; ++typ) {
        const QString pfad = QString::fromLatin1(steine::ziegelDateien[typ]);
        if (const auto bild = JpegBild::ausDatei(pfad, steinGroesse)) {
            steinBilder[typ] = *bild;
            steinZwillinge[typ] = Zwilling::neben(pfad, steinGroesse);
            continue;
        }
        modell_.Timer1().stoppe();
        spiegleUhren();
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

// An empty square shows what lies beneath; a square made later starts empty and is drawn at
// the next mirror.
void TdieGUI::spiegleFeld() {
    const auto zeige = [this](Bild* quadrat, int& gezeigt, int farbe) {
        if (!quadrat || gezeigt == farbe) {
            return;
        }
        gezeigt = farbe;
        if (steine::istTyp(farbe)) {
            quadrat->setzeBild(steinBilder[farbe], steinZwillinge[farbe]);
        } else {
            quadrat->setzeBild(QImage());
        }
    };
    for (int x = 0; x < feldBreite; ++x) {
        for (int y = 0; y < feldHoehe; ++y) {
            zeige(imgFeld[x][y], gezeigt_.feld[x][y], modell_.feld(x, y));
        }
    }
    for (int spalte = 0; spalte < vorschauBreite; ++spalte) {
        for (int zeile = 0; zeile < vorschauHoehe; ++zeile) {
            zeige(imgVorschau[spalte][zeile], gezeigt_.vorschau[spalte][zeile],
                  modell_.vorschau(spalte, zeile));
        }
    }
}
