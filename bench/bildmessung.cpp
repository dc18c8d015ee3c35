/*
 * Times one action in a window by reading the steady clock and this thread's processor clock
 * before it and again after the repaint and the pending events.
 */
#include "bildmessung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <time.h>

namespace {

long long rechenzeitNs() {
    timespec zeit{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
    return static_cast<long long>(zeit.tv_sec) * 1000000000LL + zeit.tv_nsec;
}

} // namespace

bool warteAufSichtbar(QWidget& fenster) {
    QElapsedTimer uhr;
    uhr.start();
    // Call this only after show(): windowHandle() is null until the native window exists, and the
    // loop dereferences it at once.
    while (!fenster.windowHandle()->isExposed() && uhr.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return fenster.windowHandle()->isExposed();
}

Bildzeit messeBild(QWidget& fenster, const std::function<void()>& tat) {
    const auto beginn = std::chrono::steady_clock::now();
    const long long rechenBeginn = rechenzeitNs();
    tat();
    // repaint() paints at once where update() would only queue a request.
    fenster.repaint();
    QCoreApplication::processEvents();
    const auto dauer = std::chrono::steady_clock::now() - beginn;
    return {std::chrono::nanoseconds(dauer).count(), rechenzeitNs() - rechenBeginn};
}

void gibAus(const Bildzeit& zeit) {
    std::printf("dauer %lld\nrechenzeit %lld\n", zeit.dauerNs, zeit.rechenzeitNs);
}
