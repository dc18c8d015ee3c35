#pragma once

#include <QWidget>
#include <functional>

// What the window's redraw benchmarks share: waiting for the window to show, and timing one
// action up to the frame painted after it.

/* false when the window was not exposed within five seconds */
bool warteAufSichtbar(QWidget& fenster);

struct Bildzeit {
    long long dauerNs = 0;
    /* this thread's processor time: what a busy machine takes from the wall clock stays out */
    long long rechenzeitNs = 0;
};

// From the start of tat to the frame after it: the window repainted and the events that left
// done.
Bildzeit messeBild(QWidget& fenster, const std::function<void()>& tat);

// One timing as fensterbench reads it: "dauer NS" and "rechenzeit NS".
void gibAus(const Bildzeit& zeit);
