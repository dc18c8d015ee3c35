#include "erstesbild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

// Opaque children that cover a window wholly keep its own paint event away, so the first paint
// of any widget in the window opens the frame.
ErstesBild::ErstesBild(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ErstesBild::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto* widget = qobject_cast<QWidget*>(objekt);
    if (ereignis->type() == QEvent::Paint && !gesehen_ && widget != nullptr &&
        widget->window() == fenster_) {
        gesehen_ = true;
        // The paint event opens the pass; a zero timer runs after it has drawn and flushed.
        QTimer::singleShot(0, this, [] {
            const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("erstesbild %lld\n",
                        static_cast<long long>(std::chrono::nanoseconds(jetzt).count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(objekt, ereignis);
}
