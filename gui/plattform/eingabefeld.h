#pragma once

#include <QLineEdit>
#include <functional>

// A single-line edit box that keeps every key it is given: nothing typed into it reaches the
// window's own key handlers. Only the keys Taste::reichtEingabefeldWeiter names (Escape, Tab and
// Return) are also reported as dialog keys. Each typed character passes a filter first, and text
// that arrives any other way a check. Once hidden, it hands the keyboard focus back to its
// window.
class Eingabefeld : public QLineEdit {
    Q_OBJECT
public:
    // Sees each typed character before the box does; false discards it.
    using Zeichenfilter = std::function<bool(char zeichen)>;
    // Sees every change that no typed character made (pasted, dropped, set through the
    // accessibility interface): ankommend is the text it adds, leer whether none of the box's
    // text stays beside it. False refuses the change whole.
    using Textpruefung = std::function<bool(const QString& ankommend, bool leer)>;

    explicit Eingabefeld(QWidget* eltern);

    void setzeZeichenfilter(Zeichenfilter filter);
    void setzeTextpruefung(Textpruefung pruefung);

signals:
    // A key Taste::reichtEingabefeldWeiter names, before the box handles it.
    void dialogTaste(int taste);

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void pruefeAenderung(const QString& neu);
    void meldeDialogtaste(int taste);

    Zeichenfilter filter_;
    Textpruefung pruefung_;
    /* the text after the last change let in */
    QString bisher_;
    /* set while a character that passed the filter goes in, or a refused change is undone */
    bool ungeprueft_ = false;
};
