#pragma once

#include "kindlauf.h"

#include <chrono>
#include <set>

using Display = struct _XDisplay;

// What the X server sees of one start: the moments from the fork to the map of the program's
// window and to the first drawing into it, and what the process had used by then.
struct Fensterstart {
    double abbildMs = 0;
    double bildMs = 0;
    /* on the processor, all threads, up to the first frame */
    double rechenzeitMs = 0;
    /* VmHWM at the first frame */
    double speicherBeiBildMb = 0;
    /* ru_maxrss at the end, a while after the first frame */
    double speicherMb = 0;
};

// Watches the display for the windows a measured program creates. Each gets a damage object
// before it is mapped, so the first damage report on a mapped one is the program's own first
// drawing into it. A damage object made for a window that is already mapped reports the whole
// window at once, contents or not, which is why the moment of the map alone cannot tell.
class Startbeobachter {
public:
    /* throws std::runtime_error without a display or without the XDamage extension */
    Startbeobachter();
    ~Startbeobachter();
    Startbeobachter(const Startbeobachter&) = delete;
    Startbeobachter& operator=(const Startbeobachter&) = delete;

    // Starts the program, waits for its first frame, lets it run on for nachlauf and ends it
    // with SIGTERM. A start whose window was mapped before its damage object existed is
    // repeated, up to ten times.
    /* throws std::runtime_error when the program ends or shows nothing within 20 s */
    Fensterstart messe(const Aufruf& aufruf, std::chrono::milliseconds nachlauf);

private:
    enum class Ausgang { bild, unklar, beendet, zeitUm };
    Ausgang warteAufBild(pid_t kind, std::chrono::steady_clock::time_point beginn,
                         Fensterstart& start);
    bool beobachte(unsigned long fenster);

    Display* anzeige_;
    int damageBasis_ = 0;
    std::set<unsigned long> abgebildet_;
};
