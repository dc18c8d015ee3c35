// Measures the game against a bare Qt window of the same size, in one invocation and on the same
// X display: the time from the fork to the first frame the X server receives, the processor time
// and memory used by then, and the peak memory once the program has settled at its menu, each
// the median of several starts taken in turns; then the time to remove a row with the full
// redraw of the well, and from an arrow key, each to the frame painted after it.
//
// usage: fensterbench [-s FACTOR] [STARTS [PROGRAM...]]    (on an X display)
//        fensterbench [-s FACTOR] -t ROUNDS TASTENBILD...
//
// -s sets QT_SCALE_FACTOR for every program. Programs given are measured in place of the game,
// each in its own column, to weigh a change against the build without it in one run. -t times
// the arrow keys alone with the tastenbild programs given, built from different trees: ROUNDS
// runs of each in turns, pooled.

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
// Row removals or keys in one run of a redraw benchmark.
constexpr int bildLaeufe = 300;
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
    if (ms.size() != static_cast<std::size_t>(bildLaeufe)) {
        throw std::runtime_error("a redraw run reported too few timings");
    }
    return ms;
}

struct Bildzeiten {
    std::vector<double> ms;
    std::vector<double> rechenMs;
};

// Each program runs `runden` times, the programs in turns; its timings are pooled.
std::vector<Bildzeiten> bildMessungen(const std::vector<std::string>& programme, int runden,
                                      const Aufruf::Umgebung& umgebung) {
    std::vector<Bildzeiten> zeiten(programme.size());
    for (int runde = 0; runde < runden; ++runde) {
        for (std::size_t p = 0; p < programme.size(); ++p) {
            const Kindlauf lauf = Kindlauf::starte(
                {programme[p], {std::to_string(bildLaeufe)}, FALBRIK_QUELLE, umgebung});
            const std::vector<double> ms = millisekunden(lauf.werte("dauer"));
            const std::vector<double> rechenMs = millisekunden(lauf.werte("rechenzeit"));
            zeiten[p].ms.insert(zeiten[p].ms.end(), ms.begin(), ms.end());
            zeiten[p].rechenMs.insert(zeiten[p].rechenMs.end(), rechenMs.begin(), rechenMs.end());
        }
    }
    return zeiten;
}

void bildZeile(const std::string& was, const Bildzeiten& zeiten) {
    const double mitte = median(zeiten.ms);
    const double oben = quantil(zeiten.ms, 0.95);
    const double hoechst = quantil(zeiten.ms, 1.0);
    const double rechenMitte = median(zeiten.rechenMs);
    std::printf("%-34s median %6.3f ms = %.3f frame, 95%% %6.3f ms = %.3f, max %6.3f ms = %.3f; "
                "processor time median %6.3f ms = %.3f frame\n",
                (was + ":").c_str(), mitte, mitte / bildDauerMs, oben, oben / bildDauerMs, hoechst,
                hoechst / bildDauerMs, rechenMitte, rechenMitte / bildDauerMs);
}

void bildZeilen(const std::string& plattform, const Aufruf::Umgebung& umgebung) {
    bildZeile("row removal + repaint, " + plattform,
              bildMessungen({FALBRIK_FENSTER}, 1, umgebung)[0]);
    bildZeile("key to frame, " + plattform, bildMessungen({TASTENBILD}, 1, umgebung)[0]);
}

void tastenZeilen(const std::string& plattform, const std::vector<std::string>& programme,
                  int runden, const Aufruf::Umgebung& umgebung) {
    const std::vector<Bildzeiten> zeiten = bildMessungen(programme, runden, umgebung);
    for (std::size_t p = 0; p < programme.size(); ++p) {
        bildZeile(plattform + " " + programme[p], zeiten[p]);
    }
}

// The programs' key timings side by side, on the X display and offscreen.
void tastenVergleich(const std::vector<std::string>& programme, int runden,
                     Aufruf::Umgebung umgebung) {
    std::printf("key to frame, %d runs of %d keys each, in turns\n", runden, bildLaeufe);
    tastenZeilen("xcb", programme, runden, umgebung);
    umgebung.emplace_back("QT_QPA_PLATFORM", "offscreen");
    tastenZeilen("offscreen", programme, runden, umgebung);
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
    const bool nurTasten = !argumente.empty() && argumente[0] == "-t";
    if (nurTasten) {
        argumente.erase(argumente.begin());
    }
    const int starts = argumente.empty() ? 21 : std::atoi(argumente[0].c_str());
    const char* anzeige = std::getenv("DISPLAY");
    if (starts < 1 || anzeige == nullptr || (nurTasten && argumente.size() < 2)) {
        std::fputs("usage: fensterbench [-s FACTOR] [STARTS [PROGRAM...]]   (on an X display)\n"
                   "       fensterbench [-s FACTOR] -t ROUNDS TASTENBILD...\n",
                   stderr);
        return 2;
    }
    std::vector<std::string> programme;
    if (argumente.size() > 1) {
        programme.assign(argumente.begin() + 1, argumente.end());
    }
    if (!nurTasten) {
        if (programme.empty()) {
            programme.emplace_back(FALBRIK);
        }
        programme.insert(programme.begin(), LEERES_FENSTER);
    }

    try {
        if (nurTasten) {
            tastenVergleich(programme, starts, umgebung);
            return 0;
        }
        std::printf("xcb on %s, QT_SCALE_FACTOR %s, medians of %d starts each\n", anzeige,
                    skalierung.c_str(), starts);
        startZeilen(programme, starts, umgebung);
        std::printf("\n");
        bildZeilen("xcb", umgebung);
        umgebung.emplace_back("QT_QPA_PLATFORM", "offscreen");
        bildZeilen("offscreen", umgebung);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "fensterbench: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
