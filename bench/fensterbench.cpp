// Measures the game against a bare Qt window of the same size, in one invocation and on the same
// X display: the time from the fork to the first frame the X server receives, the processor time
// and memory used by then, and the peak memory once the program has settled at its menu, each
// the median of several starts taken in turns; then the time to remove a row with the full
// redraw of the well and the repaint of the window.
//
// usage: fensterbench [-s FACTOR] [STARTS]    (on an X display; -s sets QT_SCALE_FACTOR)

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

/* ziel 0: the ratio is not held against a target */
void vergleichsZeile(const char* was, const std::vector<Fensterstart>& leer,
                     const std::vector<Fensterstart>& spiel, const Groesse& groesse,
                     const char* einheit, double ziel) {
    const double faktor = median(spiel, groesse) / median(leer, groesse);
    char urteil[32] = "";
    if (ziel > 0) {
        std::snprintf(urteil, sizeof urteil, "%s %.2f", faktor <= ziel ? "within" : "MISSED", ziel);
    }
    std::printf("%-32s %9.1f %-2s %9.1f %-2s %6.2f   %s\n", was, median(leer, groesse), einheit,
                median(spiel, groesse), einheit, faktor, urteil);
}

void reihenZeile(const std::string& plattform, const Aufruf::Umgebung& umgebung) {
    const Kindlauf lauf = Kindlauf::starte(
        {FALBRIK_FENSTER, {std::to_string(reihenLaeufe)}, FALBRIK_QUELLE, umgebung});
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

void startZeilen(int starts, const Aufruf::Umgebung& umgebung) {
    Startbeobachter beobachter;
    const Aufruf leer{LEERES_FENSTER, {}, FALBRIK_QUELLE, umgebung};
    const Aufruf spiel{FALBRIK, {}, FALBRIK_QUELLE, umgebung};
    // One start of each that is not counted fills the file cache for both alike.
    beobachter.messe(leer, nachlauf);
    beobachter.messe(spiel, nachlauf);
    std::vector<Fensterstart> leerStarts;
    std::vector<Fensterstart> spielStarts;
    for (int i = 0; i < starts; ++i) {
        leerStarts.push_back(beobachter.messe(leer, nachlauf));
        spielStarts.push_back(beobachter.messe(spiel, nachlauf));
    }

    std::printf("%-32s %12s %12s %6s   %s\n", "", "bare window", "FALBRIK", "ratio", "target");
    vergleichsZeile(
        "window mapped", leerStarts, spielStarts, [](const Fensterstart& s) { return s.abbildMs; },
        "ms", 0);
    vergleichsZeile(
        "first frame", leerStarts, spielStarts, [](const Fensterstart& s) { return s.bildMs; },
        "ms", 1.25);
    // Less disturbed than the wall clock by whatever else the machine is doing.
    vergleichsZeile(
        "  processor time to it", leerStarts, spielStarts,
        [](const Fensterstart& s) { return s.rechenzeitMs; }, "ms", 0);
    vergleichsZeile(
        "  peak memory by then", leerStarts, spielStarts,
        [](const Fensterstart& s) { return s.speicherBeiBildMb; }, "MB", 0);
    vergleichsZeile(
        "peak memory, settled", leerStarts, spielStarts,
        [](const Fensterstart& s) { return s.speicherMb; }, "MB", 1.20);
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
    if (starts < 1 || argumente.size() > 1 || anzeige == nullptr) {
        std::fputs("usage: fensterbench [-s FACTOR] [STARTS]   (on an X display)\n", stderr);
        return 2;
    }

    try {
        std::printf("xcb on %s, QT_SCALE_FACTOR %s, medians of %d starts each\n\n", anzeige,
                    skalierung.c_str(), starts);
        startZeilen(starts, umgebung);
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
