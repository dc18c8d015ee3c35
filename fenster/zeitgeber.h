#pragma once

// A clock of the window as the model keeps it: its interval in milliseconds and whether it
// runs. Every start counts, so a view whose own clock must begin its interval again sees it;
// starting a clock that runs begins its interval again, and so does a new interval.
struct Zeitgeber {
    unsigned int intervall;
    bool laeuft = false;
    unsigned int starts = 0;

    void starte() {
        laeuft = true;
        ++starts;
    }
    // Switching on a clock that already runs leaves its count alone.
    void einschalten() {
        if (!laeuft) {
            starte();
        }
    }
    void stoppe() { laeuft = false; }
    void setzeIntervall(unsigned int millisekunden) {
        intervall = millisekunden;
        if (laeuft) {
            ++starts;
        }
    }
};
