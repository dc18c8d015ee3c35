/*
 * Puts the wait for a third click under a test's control. The filter on the field swallows its
 * real timer event, and laufeAb delivers one on demand. The timer is recognised only by its
 * interval, the double-click time.
 */
#include "dreifachklickuhr.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimerEvent>
#include <stdexcept>

Dreifachklickuhr::Dreifachklickuhr(QObject* feld) : feld_(feld) {
    const QStyleHints* hinweise = QGuiApplication::styleHints();
    // The cursor blinks at half its flash time; an equal interval would make the two timers
    // indistinguishable.
    if (hinweise->cursorFlashTime() / 2 == hinweise->mouseDoubleClickInterval()) {
        throw std::logic_error("the cursor blinks at the double-click interval");
    }
    feld_->installEventFilter(this);
}

int Dreifachklickuhr::timer() const {
    const int frist = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const QAbstractEventDispatcher::TimerInfo& info :
         QAbstractEventDispatcher::instance()->registeredTimers(feld_)) {
        if (info.interval == frist) {
            return info.timerId;
        }
    }
    return 0;
}

std::optional<QPoint> Dreifachklickuhr::wartetBei() const {
    return timer() != 0 ? std::optional(doppelklickBei_) : std::nullopt;
}

// Needs a running timer, or the event carries id 0. sendEvent returns after delivery, so offen_
// lets just this event through.
void Dreifachklickuhr::laufeAb() {
    offen_ = true;
    QTimerEvent ereignis(timer());
    QCoreApplication::sendEvent(feld_, &ereignis);
    offen_ = false;
}

bool Dreifachklickuhr::eventFilter(QObject* /*ziel*/, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        const auto* maus = static_cast<const QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton) {
            doppelklickBei_ = maus->position().toPoint();
        }
    }
    // Returning true swallows the event; double clicks are only noted and still reach the field.
    return ereignis->type() == QEvent::Timer && !offen_ &&
           static_cast<const QTimerEvent*>(ereignis)->timerId() == timer();
}
