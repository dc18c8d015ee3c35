#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

// A line edit arms a triple click for the double-click interval after a double-click, on a
// timer of its own that runs in real time: left to it, whether a later click selects the whole
// text would hang on how fast the machine gives the events. Installed on the box as an event
// filter, the clock holds that timer, as Spielrunde holds the game's, until laufeAb lets it
// run out, and it keeps where the double-click was, which decides what the triple click hits.
class Dreifachklickuhr : public QObject {
public:
    explicit Dreifachklickuhr(QObject* feld);

    /* where the box's triple click waits, while it does */
    std::optional<QPoint> wartetBei() const;
    void laufeAb();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // The box's timer that runs for the double-click interval, or 0; the cursor blinks at
    // another.
    int timer() const;

    QObject* feld_;
    QPoint doppelklickBei_;
    bool offen_ = false;
};
