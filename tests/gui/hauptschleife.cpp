/*
 * Runs the event loop under a single-shot timer whose callback sets a flag before quitting, so the
 * flag tells who ended it.
 */
#include "hauptschleife.h"

#include "anwendung.h"

#include <QTimer>

bool hauptschleifeEndetSofort() {
    bool wachhundGebellt = false;
    QTimer wachhund;
    wachhund.setSingleShot(true);
    QObject::connect(&wachhund, &QTimer::timeout, [&] {
        wachhundGebellt = true;
        QCoreApplication::quit();
    });
    wachhund.start(3000);
    Anwendung::instanz().ausfuehren();
    return !wachhundGebellt;
}
