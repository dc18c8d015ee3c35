// Measures the game's window against a bare Qt window of the same size, in one invocation and
// on the same display: the time from process start to the first painted frame and the peak
// memory, each the median of several runs taken in turns, and the time to remove a row with
// the full redraw of the well and the repaint of the window.
//
// usage: fensterbench [RUNS]    (on an X display, or anywhere with QT_QPA_PLATFORM=offscreen)

#include "kindlauf.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr double bildDauerMs = 1000.0 / 60.0;
constexpr double zielFaktor = 1.25;
constexpr int reihenLaeufe = 300;

/* werte not empty; q in [0, 1] */
double quantil(std::vector<double> werte, double q) {
    std::sort(werte.begin(), werte.end());
    const double stelle = q * static_cast<double>(werte.size() - 1);
    const auto unten = static_cast<std::size_t>(stelle);
    const std::size_t oben = std::min(unten + 1, werte.size() - 1);
    return werte[unten] + (werte[oben] - werte[unten]) * (stelle - static_cast<double>(unten));
}

double median(const std::vector<double>& werte) {
    return quantil(werte, 0.5);
}

struct Start {
    std::vector<double> millisekunden;
    std::vector<double> rechenzeitMs;
    std::vector<double> megabyte;
};

void starteEinmal(const std::string& programm, const Kindlauf::Umgebung& umgebung, Start& start) {
    const Kindlauf lauf = Kindlauf::starte(programm, {}, FALBRIK_QUELLE, umgebung);
    const auto bild = lauf.werte("erstesbild");
    if (bild.size() != 1) {
        throw std::runtime_error(programm + " reported no first frame");
    }
    const auto beginn =
        std::chrono::duration_cast<std::chrono::nanoseconds>(lauf.beginn.time_since_epoch());
    start.millisekunden.push_back(static_cast<double>(bild[0] - beginn.count()) / 1e6);
    start.rechenzeitMs.push_back(static_cast<double>(lauf.rechenzeit.count()) / 1e3);
    start.megabyte.push_back(static_cast<double>(lauf.spitzenSpeicherKb) / 1024.0);
}

// With ziel set, the ratio is held against the target.
void vergleichsZeile(const char* was, const std::vector<double>& leer,
                     const std::vector<double>& spiel, const char* einheit, bool ziel) {
    const double faktor = median(spiel) / median(leer);
    const char* urteil = !ziel ? "" : faktor <= zielFaktor ? "within 1.25" : "MISSED 1.25";
    std::printf("%-24s %9.1f %-2s %9.1f %-2s %6.2f   %s\n", was, median(leer), einheit,
                median(spiel), einheit, faktor, urteil);
}

void reihenZeile(const std::string& plattform, const Kindlauf::Umgebung& umgebung) {
    const Kindlauf lauf = Kindlauf::starte(FALBRIK_FENSTER, {"reihe", std::to_string(reihenLaeufe)},
                                           FALBRIK_QUELLE, umgebung);
    std::vector<double> ms;
    for (const long long ns : lauf.werte("reihe")) {
        ms.push_back(static_cast<double>(ns) / 1e6);
    }
    if (ms.size() != static_cast<std::size_t>(reihenLaeufe)) {
        throw std::runtime_error("the row removal run reported too few timings");
    }
    const double mitte = median(ms);
    std::printf("row removal + repaint, %-10s median %6.3f ms = %.3f frame, 95%% %6.3f ms, "
                "max %6.3f ms\n",
                (plattform + ":").c_str(), mitte, mitte / bildDauerMs, quantil(ms, 0.95),
                quantil(ms, 1.0));
}

} // namespace

int main(int argc, char** argv) {
    const int laeufe = argc > 1 ? std::atoi(argv[1]) : 11;
    if (laeufe < 1) {
        std::fputs("usage: fensterbench [RUNS]\n", stderr);
        return 2;
    }
    Kindlauf::Umgebung umgebung;
    std::string plattform;
    if (const char* qpa = std::getenv("QT_QPA_PLATFORM"); qpa != nullptr && *qpa != '\0') {
        plattform = qpa;
    } else if (const char* anzeige = std::getenv("DISPLAY"); anzeige != nullptr) {
        plattform = std::string("xcb on ") + anzeige;
    } else {
        plattform = "offscreen";
        umgebung.emplace_back("QT_QPA_PLATFORM", "offscreen");
    }

    try {
        // One untimed start of each fills the file cache for both alike.
        Start leer;
        Start spiel;
        starteEinmal(LEERES_FENSTER, umgebung, leer);
        starteEinmal(FALBRIK_FENSTER, umgebung, spiel);
        leer = {};
        spiel = {};
        for (int i = 0; i < laeufe; ++i) {
            starteEinmal(LEERES_FENSTER, umgebung, leer);
            starteEinmal(FALBRIK_FENSTER, umgebung, spiel);
        }

        std::printf("platform %s, medians of %d runs each\n\n", plattform.c_str(), laeufe);
        std::printf("%-24s %12s %12s %6s   %s\n", "", "bare window", "FALBRIK", "ratio", "target");
        vergleichsZeile("start to first frame", leer.millisekunden, spiel.millisekunden, "ms",
                        true);
        // Less disturbed than the wall clock by whatever else the machine is doing.
        vergleichsZeile("  processor time in it", leer.rechenzeitMs, spiel.rechenzeitMs, "ms",
                        false);
        vergleichsZeile("peak memory (maxrss)", leer.megabyte, spiel.megabyte, "MB", true);
        std::printf("\n");
        reihenZeile(plattform, umgebung);
        if (plattform != "offscreen") {
            reihenZeile("offscreen", {{"QT_QPA_PLATFORM", "offscreen"}});
        }
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "fensterbench: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
