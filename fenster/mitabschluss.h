#pragma once

// Runs schritt, then abschluss, the latter also when schritt throws: a screen that waits for
// the highscore file must not stay stuck when the file fails. The error itself goes on to the
// application's error box.
template <typename Schritt, typename Abschluss>
void mitAbschluss(Schritt schritt, Abschluss abschluss) {
    try {
        schritt();
    } catch (...) {
        abschluss();
        throw;
    }
    abschluss();
}
