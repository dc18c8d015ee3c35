#include "qtplan.h"
#include "spielername.h"
#include "tdiegui.h"
#include "textfarbe.h"

#include <QFontMetrics>
#include <string>

namespace {

using fensterplan::listeOben;
using fensterplan::listeZeilenabstand;
using fensterplan::namensSpalte;
using fensterplan::punkteSpalte;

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
    edtName->setAccessibleName(QString::fromUtf8(fensterplan::namensfeldName));
    const fensterplan::Feldbild& aussehen = fensterplan::namensfeldBild;
    edtName->setFont(zuQt(aussehen.schrift));
    setzeTextfarbe(edtName, QPalette::Base, aussehen.grund);
    setzeTextfarbe(edtName, QPalette::Text, aussehen.text);
    edtName->stackUnder(pnlHighscoreSpeichern);
    connect(edtName, &Eingabefeld::dialogTaste, this,
            [this](int taste) { gib([&] { modell_.CMDialogKey(taste); }); });
    connect(edtName, &QLineEdit::textChanged, this,
            [this](const QString& text) { modell_.setzeName(text.toLatin1().toStdString()); });
    richteNamensfeldEin();
}

// Text that bypasses the key filter (pasted, dropped, set by a screen reader) is refused whole
// unless the filter would have let in every character typed at its place, and it hands in
// nothing. A character beyond Latin-1 arrives as '?', which no name holds.
void TdieGUI::richteNamensfeldEin() {
    edtName->setzeZeichenfilter([this](char zeichen) {
        bool erlaubt = false;
        gib([&] { erlaubt = modell_.edtNameKeyPress(zeichen); });
        return erlaubt;
    });
    edtName->setzeTextpruefung([](const QString& ankommend, bool leer) {
        return spielername::istTippbar(ankommend.toLatin1().toStdString(), leer);
    });
}

// Hidden until the menu's highscore list fills and places them.
void TdieGUI::erzeugeHighscoreListe() {
    const fensterplan::Schriftbild& aussehen = fensterplan::listenBild;
    const QFont listenSchrift = zuQt(aussehen.schrift);
    for (int platz = 0; platz < 10; ++platz) {
        for (const int spalte : {0, 1}) {
            auto* beschriftung = new Beschriftung(pnlMenu, Beschriftung::Anpassung::aufgeschoben);
            beschriftung->setFont(listenSchrift);
            setzeTextfarbe(beschriftung, QPalette::WindowText, aussehen.farbe);
            beschriftung->move(spalte == 0 ? namensSpalte : punkteSpalte,
                               listeOben + listeZeilenabstand * platz);
            beschriftung->setVisible(false);
            lblHighscoreListe[platz][spalte] = beschriftung;
        }
    }
    lblKeineEintraege = new Beschriftung(pnlMenu, Beschriftung::Anpassung::aufgeschoben);
    lblKeineEintraege->setObjectName(QStringLiteral("lblKeineEintraege"));
    lblKeineEintraege->setFont(listenSchrift);
    setzeTextfarbe(lblKeineEintraege, QPalette::WindowText, aussehen.farbe);
    lblKeineEintraege->move(namensSpalte, listeOben);
    lblKeineEintraege->setText(QString::fromUtf8(Fenstermodell::keineEintraegeText));
    lblKeineEintraege->setVisible(false);
}

// Every score ends a blank to the right of its column, and a name too wide for its row is cut a
// blank short of its score. A row the model empties loses what a screen reader was told of it.
void TdieGUI::spiegleListe() {
    const auto& liste = modell_.liste();
    for (std::size_t platz = 0; platz < liste.size(); ++platz) {
        const Fenstermodell::Listenzeile& zeile = liste[platz];
        Fenstermodell::Listenzeile& gezeigt = gezeigt_.liste[platz];
        if (zeile.sichtbar == gezeigt.sichtbar && zeile.name == gezeigt.name &&
            zeile.punkte == gezeigt.punkte) {
            continue;
        }
        gezeigt = zeile;
        auto [name, wert] = lblHighscoreListe[platz];
        if (!zeile.sichtbar) {
            for (Beschriftung* beschriftung : {name, wert}) {
                beschriftung->setVisible(false);
                beschriftung->setText(QString());
                beschriftung->setToolTip(QString());
                beschriftung->setAccessibleName(QString());
            }
            continue;
        }
        // Measured only for a row shown: the mirror in the constructor must not load the fonts
        // before the first frame.
        const int abstand = QFontMetrics(lblKeineEintraege->font()).horizontalAdvance(' ');
        wert->setText(QString::fromLatin1(zeile.punkte.c_str()));
        wert->move(punkteSpalte + abstand - wert->width(), wert->y());
        name->setzeTextHoechstens(alsText(zeile.name), wert->x() - abstand - name->x());
        name->setVisible(true);
        wert->setVisible(true);
    }
    lblKeineEintraege->setVisible(modell_.keineEintraegeSichtbar());
}
