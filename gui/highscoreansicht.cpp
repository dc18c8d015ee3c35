#include "anwendung.h"
#include "aussehen.h"
#include "mitabschluss.h"
#include "qtplan.h"
#include "schrift.h"
#include "spielername.h"
#include "tdiegui.h"

#include <QFontMetrics>
#include <string>

namespace {

using fensterplan::listeOben;
using fensterplan::listeZeilenabstand;
using fensterplan::namensSpalte;
using fensterplan::punkteSpalte;

// The system's hot-track colour, which the name box takes as its background.
const QColor hotTrackFarbe(0x00, 0x66, 0xcc);

// The file holds 8-bit names; one written by hand may use any byte, shown as Latin-1.
QString alsText(const std::string& name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// The name box comes after its panel's button, and beneath it in the stacking, as designed.
void TdieGUI::erzeugeNamensfeld() {
    edtName = new Eingabefeld(pnlHighscore);
    edtName->setObjectName(QLatin1String(fensterplan::edtName.name));
    edtName->setGeometry(zuQt(fensterplan::edtName.ort));
    edtName->setMaxLength(spielername::namenslaenge);
    edtName->setAccessibleName(QStringLiteral("Name"));
    edtName->setFont(schrift(festeSchrift, 11));
    setzeTextfarbe(edtName, QPalette::Base, hotTrackFarbe);
    setzeTextfarbe(edtName, QPalette::Text, Qt::white);
    edtName->stackUnder(pnlHighscoreSpeichern);
    connect(edtName, &Eingabefeld::dialogTaste, this, &TdieGUI::CMDialogKey);
    richteNamensfeldEin();
}

// Text that bypasses the key filter (pasted, dropped, set by a screen reader) is refused whole
// unless the filter would have let in every character typed at its place, and it hands in
// nothing. A character beyond Latin-1 arrives as '?', which no name holds.
void TdieGUI::richteNamensfeldEin() {
    edtName->setzeZeichenfilter([this](char zeichen) {
        bool erlaubt = false;
        Anwendung::bewacht([&] { erlaubt = edtNameKeyPress(zeichen); });
        return erlaubt;
    });
    edtName->setzeTextpruefung([](const QString& ankommend, bool leer) {
        return spielername::istTippbar(ankommend.toLatin1().toStdString(), leer);
    });
}

// Hidden until the menu's highscore list fills and places them.
void TdieGUI::erzeugeHighscoreListe() {
    const QFont listenSchrift = schrift(titelSchrift, 16, true);
    for (int platz = 0; platz < 10; ++platz) {
        for (const int spalte : {0, 1}) {
            auto* beschriftung = new Beschriftung(pnlMenu, Beschriftung::Anpassung::aufgeschoben);
            beschriftung->setFont(listenSchrift);
            beschriftung->move(spalte == 0 ? namensSpalte : punkteSpalte,
                               listeOben + listeZeilenabstand * platz);
            beschriftung->setVisible(false);
            lblHighscoreListe[platz][spalte] = beschriftung;
        }
    }
    lblKeineEintraege = new Beschriftung(pnlMenu, Beschriftung::Anpassung::aufgeschoben);
    lblKeineEintraege->setObjectName(QStringLiteral("lblKeineEintraege"));
    lblKeineEintraege->setFont(listenSchrift);
    lblKeineEintraege->move(namensSpalte, listeOben);
    lblKeineEintraege->setText(QStringLiteral("Noch keine Einträge"));
    lblKeineEintraege->setVisible(false);
}

// Rows whose score reads negative (past the end of the table, or a negative score written by
// hand) stay hidden; the rows below still show their own places. Every score ends a blank to the
// right of its column, and a name too wide for its row is cut a blank short of its score.
void TdieGUI::fuelleHighscoreListe() {
    dieSteuerung->highscoresLaden();
    const int abstand = QFontMetrics(lblKeineEintraege->font()).horizontalAdvance(' ');
    bool eineZeile = false;
    for (int platz = 0; platz < static_cast<int>(lblHighscoreListe.size()); ++platz) {
        const int punkte = dieSteuerung->highscorePunkte(platz);
        if (punkte < 0) {
            continue;
        }
        auto [name, wert] = lblHighscoreListe[platz];
        wert->setText(QString::number(punkte));
        wert->move(punkteSpalte + abstand - wert->width(), wert->y());
        name->setzeTextHoechstens(alsText(dieSteuerung->highscoreName(platz)),
                                  wert->x() - abstand - name->x());
        name->setVisible(true);
        wert->setVisible(true);
        eineZeile = true;
    }
    lblKeineEintraege->setVisible(!eineZeile);
}

void TdieGUI::leereHighscoreListe() {
    for (const auto& zeile : lblHighscoreListe) {
        for (Beschriftung* beschriftung : zeile) {
            beschriftung->setVisible(false);
            beschriftung->setText(QString());
            beschriftung->setToolTip(QString());
            beschriftung->setAccessibleName(QString());
        }
    }
    lblKeineEintraege->setVisible(false);
}

// Backspace edits; a blank may not begin the name. Any other character is dropped and hands in
// a name already typed, so Enter, Escape or a punctuation mark all save it.
bool TdieGUI::edtNameKeyPress(char zeichen) {
    const bool leer = edtName->text().isEmpty();
    const bool erlaubt = zeichen == '\b' || spielername::darfHinein(zeichen, leer);
    if (!erlaubt && !leer) {
        highscoreUebernehmen();
    }
    return erlaubt;
}

void TdieGUI::highscoreSpeichern() {
    if (!edtName->text().isEmpty()) {
        highscoreUebernehmen();
    }
}

// The panel closes whether or not the entry was stored; a failing file would otherwise keep the
// player on it for good. The name stays in the box for the next game.
void TdieGUI::highscoreUebernehmen() {
    mitAbschluss(
        [this] { dieSteuerung->highscoreEintragen(edtName->text().toLatin1().toStdString()); },
        [this] {
            pnlHighscore->setVisible(false);
            // Qt moves the focus off the hidden box only in the active window; saved while
            // another window is active, the box would get the keys back with the activation and
            // hand the name in a second time.
            setFocus();
            pnlHilfeButton->setVisible(false);
            pnlMenu->setVisible(true);
        });
}
