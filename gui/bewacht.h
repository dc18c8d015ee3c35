#pragma once

#include "anwendung.h"

#include <exception>

// Runs a handler that Qt calls (a slot, or a hook inside an event handler) and shows what it
// throws in the application's standard error box; the handler ends there and the program goes
// on. Letting the exception unwind through Qt's own frames instead is undefined behaviour.
template <typename Handler> void bewacht(Handler handler) {
    try {
        handler();
    } catch (const std::exception& fehler) {
        Anwendung::instanz().zeigeFehler(QString::fromStdString(fehler.what()));
    }
}
