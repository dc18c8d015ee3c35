#pragma once

#include <QLabel>

// A one-line label with a transparent background that fits itself to its text after every
// change of text or font. An empty text is measured as one blank. A right-aligned label keeps
// its right edge, so longer texts grow to the left.
class Beschriftung : public QLabel {
public:
    // Made with Anpassung::aufgeschoben, a label measures nothing and keeps the place it is
    // given until passeAn() is called: the first measurement of any text loads the fonts.
    enum class Anpassung { sofort, aufgeschoben };

    explicit Beschriftung(QWidget* eltern, Anpassung anpassung = Anpassung::sofort);

    // Hides QLabel::setText so that every change of text made through a Beschriftung refits it.
    void setText(const QString& text);
    // Shows as much of the text as fits in hoechstBreite pixels, cut short with "…". The whole
    // text is the accessible name, and the tooltip when it was cut.
    void setzeTextHoechstens(const QString& text, int hoechstBreite);

    void setzeRechtsbuendig(bool rechtsbuendig);

    // Puts a word before the text in the accessible name, from now on, for a number whose
    // meaning stands only in a picture beside it: the label shows "1", a screen reader reads
    // "Level 1", and hears of every change.
    void setzeNamensvorsatz(const QString& vorsatz);

    // Ends a deferral and fits the label to its text, from then on after every change.
    void passeAn();

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void passeGroesseAn();
    void benenne();

    QString namensvorsatz_;
    bool rechtsbuendig_ = false;
    bool aufgeschoben_;
};
