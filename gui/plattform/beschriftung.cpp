/*
 * Keeps a label as large as its text. Changes of text or font and the end of a deferral lead to
 * passeGroesseAn(), which measures with the current font and sets the geometry, or does nothing
 * while deferred. A non-empty prefix is joined to the text at each change as the accessible name.
 */
#include "beschriftung.h"

#include <QEvent>
#include <QFontMetrics>

Beschriftung::Beschriftung(QWidget* eltern, Anpassung anpassung)
    : QLabel(eltern), aufgeschoben_(anpassung == Anpassung::aufgeschoben) {
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    passeGroesseAn();
}

void Beschriftung::setText(const QString& text) {
    QLabel::setText(text);
    benenne();
    passeGroesseAn();
}

void Beschriftung::setzeTextHoechstens(const QString& text, int hoechstBreite) {
    const QString gezeigt = QFontMetrics(font()).elidedText(text, Qt::ElideRight, hoechstBreite);
    setText(gezeigt);
    setToolTip(gezeigt == text ? QString() : text);
    // Comes after setText(), whose benenne() may have built the name from the shortened text.
    setAccessibleName(text);
}

void Beschriftung::setzeRechtsbuendig(bool rechtsbuendig) {
    rechtsbuendig_ = rechtsbuendig;
    setAlignment((rechtsbuendig ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void Beschriftung::setzeNamensvorsatz(const QString& vorsatz) {
    namensvorsatz_ = vorsatz;
    benenne();
}

// Qt tells screen readers of a change of the accessible name, which a label's text no longer
// names once it has one.
void Beschriftung::benenne() {
    if (!namensvorsatz_.isEmpty()) {
        setAccessibleName(namensvorsatz_ + ' ' + text());
    }
}

void Beschriftung::passeAn() {
    // Cleared first, because passeGroesseAn() returns early while it is set.
    aufgeschoben_ = false;
    passeGroesseAn();
}

void Beschriftung::changeEvent(QEvent* ereignis) {
    QLabel::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange) {
        passeGroesseAn();
    }
}

void Beschriftung::passeGroesseAn() {
    if (aufgeschoben_) {
        return;
    }
    const QFontMetrics masse(font());
    const int breite = masse.horizontalAdvance(text().isEmpty() ? QStringLiteral(" ") : text());
    // At x 100 and width 30 the right edge is 130, so a right-aligned text 50 wide starts at 80.
    const int rechterRand = x() + width();
    const int links = rechtsbuendig_ ? rechterRand - breite : x();
    setGeometry(links, y(), breite, masse.height());
}
