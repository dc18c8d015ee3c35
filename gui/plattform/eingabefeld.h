#pragma once

#include <QLineEdit>
#include <functional>

// A single-line edit box that keeps every key it is given: nothing typed into it reaches the
// window's own key handlers. Only Escape, Tab and Return are also reported as dialog keys, and
// each typed character passes a filter first. Once hidden, it hands the keyboard focus back to
// its window.
class Eingabefeld : public QLineEdit {
    Q_OBJECT
public:
    // Sees each typed character before the box does; false discards it.
    using Zeichenfilter = std::function<bool(char zeichen)>;

    explicit Eingabefeld(QWidget* eltern);

    void setzeZeichenfilter(Zeichenfilter filter);

signals:
    // Taste::escape, Taste::tab or Taste::eingabe, before the box handles the key.
    void dialogTaste(int taste);

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    Zeichenfilter filter_;
};
