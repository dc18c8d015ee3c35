// Measures the game against a bare Qt window of the same size, in one invocation and on the same
// X display: the time from the fork to the first frame the X server receives, the processor time
// and memory used by then, and the peak memory once the program has settled at its menu, each
// the median of several starts taken in turns; then the time to remove a row with the full
// redraw of the well and the repaint of the window.
//
// usage: fensterbench [-s FACTOR] [STARTS [PROGRAM...]]    (on an X display)
//
// -s sets QT_SCALE_FACTOR for every program. Programs given are measured in place of the game,
// each in its own column, to weigh a change against the build without it in one run.

#include "kindlauf.h"
#include "startbeobachter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double bildDauerMs = 1000.0 / 60.0;
constexpr int reihenLaeufe = 300;
// Long enough for whatever the game leaves until after its first frame to have run.
constexpr std::chrono::milliseconds nachlauf{500};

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

using Groesse = std::function<double(const Fensterstart&)>;

double median(const std::vector<Fensterstart>& starts, const Groesse& groesse) {
    std::vector<double> werte;
    for (const Fensterstart& start : starts) {
        werte.push_back(groesse(start));
    }
    return median(werte);
}

// One column per program after the bare window, each with its ratio to the bare window.
/* ziel 0: the ratio is not held against a target */
void vergleichsZeile(const char* was, const std::vector<std::vector<Fensterstart>>& spalten,
                     const Groesse& groesse, const char* einheit, double ziel) {
    const double leer = median(spalten[0], groesse);
    std::printf("%-24s %7.1f %-2s", was, leer, einheit);
    for (std::size_t i = 1; i < spalten.size(); ++i) {
        const double faktor = median(spalten[i], groesse) / leer;
        std::printf(" %7.1f %-2s %5.2f%s", median(spalten[i], groesse), einheit, faktor,
                    ziel == 0        ? ""
                    : faktor <= ziel ? " ok"
                                     : " !!");
    }
    if (ziel > 0) {
        std::printf("   target %.2f", ziel);
    }
    std::printf("\n");
}

std::vector<double> millisekunden(const std::vector<long long>& nanosekunden) {
    std::vector<double> ms;
    for (const long long ns : nanosekunden) {
        ms.push_back(static_cast<double>(ns) / 1e6);
    }
    if (ms.size() != static_cast<std::size_t>(reihenLaeufe)) {
        throw std::runtime_error("the row removal run reported too few timings");
    }
    return ms;
}

void reihenZeile(const std::string& plattform, const Aufruf::Umgebung& umgebung) {
    const Kindlauf lauf = Kindlauf::starte(
        {FALBRIK_FENSTER, {std::to_string(reihenLaeufe)}, FALBRIK_QUELLE, umgebung});
    const std::vector<double> ms = millisekunden(lauf.werte("reihe"));
    const std::vector<double> rechenMs = millisekunden(lauf.werte("reihenrechenzeit"));
    const double mitte = median(ms);
    std::printf("row removal + repaint, %-10s median %6.3f ms = %.3f frame, 95%% %6.3f ms, "
                "max %6.3f ms; processor time median %6.3f ms = %.3f frame\n",
                (plattform + ":").c_str(), mitte, mitte / bildDauerMs, quantil(ms, 0.95),
                quantil(ms, 1.0), median(rechenMs), median(rechenMs) / bildDauerMs);
}

// programme[0] is the bare window; all are started in turns.
void startZeilen(const std::vector<std::string>& programme, int starts,
                 const Aufruf::Umgebung& umgebung) {
    Startbeobachter beobachter;
    std::vector<Aufruf> aufrufe;
    for (const std::string& programm : programme) {
        aufrufe.push_back({programm, {}, FALBRIK_QUELLE, umgebung});
    }
    // One start of each that is not counted fills the file cache for all alike.
    for (const Aufruf& aufruf : aufrufe) {
        beobachter.messe(aufruf, nachlauf);
    }
    std::vector<std::vector<Fensterstart>> spalten(aufrufe.size());
    for (int i = 0; i < starts; ++i) {
        for (std::size_t p = 0; p < aufrufe.size(); ++p) {
            spalten[p].push_back(beobachter.messe(aufrufe[p], nachlauf));
        }
    }

    for (std::size_t p = 0; p < programme.size(); ++p) {
        std::printf("%s %s\n", p == 0 ? "bare window:" : "measured:   ", programme[p].c_str());
    }
    std::printf("\n%-24s %10s", "", "bare");
    for (std::size_t p = 1; p < programme.size(); ++p) {
        std::printf(" %16s", p == 1 && programme.size() == 2 ? "FALBRIK, ratio" : "ratio");
    }
    std::printf("\n");
    vergleichsZeile(
        "window mapped", spalten, [](const Fensterstart& s) { return s.abbildMs; }, "ms", 0);
    vergleichsZeile(
        "first frame", spalten, [](const Fensterstart& s) { return s.bildMs; }, "ms", 1.25);
    // Less disturbed than the wall clock by whatever else the machine is doing.
    vergleichsZeile(
        "  processor time to it", spalten, [](const Fensterstart& s) { return s.rechenzeitMs; },
        "ms", 0);
    vergleichsZeile(
        "  peak memory by then", spalten, [](const Fensterstart& s) { return s.speicherBeiBildMb; },
        "MB", 0);
    vergleichsZeile(
        "peak memory, settled", spalten, [](const Fensterstart& s) { return s.speicherMb; }, "MB",
        1.20);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    Aufruf::Umgebung umgebung;
    std::string skalierung = "1";
    if (argumente.size() >= 2 && argumente[0] == "-s") {
        skalierung = argumente[1];
        umgebung.emplace_back("QT_SCALE_FACTOR", skalierung);
        argumente.erase(argumente.begin(), argumente.begin() + 2);
    }
    const int starts = argumente.empty() ? 21 : std::atoi(argumente[0].c_str());
    const char* anzeige = std::getenv("DISPLAY");
    if (starts < 1 || anzeige == nullptr) {
        std::fputs("usage: fensterbench [-s FACTOR] [STARTS [PROGRAM...]]   (on an X display)\n",
                   stderr);
        return 2;
    }
    std::vector<std::string> programme = {LEERES_FENSTER};
    if (argumente.size() > 1) {
        programme.insert(programme.end(), argumente.begin() + 1, argumente.end());
    } else {
        programme.emplace_back(FALBRIK);
    }

    try {
        std::printf("xcb on %s, QT_SCALE_FACTOR %s, medians of %d starts each\n", anzeige,
                    skalierung.c_str(), starts);
        startZeilen(programme, starts, umgebung);
        std::printf("\n");
        reihenZeile("xcb", umgebung);
        umgebung.emplace_back("QT_QPA_PLATFORM", "offscreen");
        reihenZeile("offscreen", umgebung);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "fensterbench: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
