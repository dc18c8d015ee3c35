// Prints the window's plan as bash assignments, for the scripts that play the built game in a
// real window (tests/e2e): they read every place, size and click point from here instead of
// keeping copies. All in the window's pixels, relative to its client area:
//   fenster_x, fenster_y, fenster_breite, fenster_hoehe   where the window opens, and its size
//   brett                                                the well, as x,y,width,height
//   ecke[NAME]      x,y               a component's top-left corner
//   groesse[NAME]   width,height
//   rechteck[NAME]  x,y,width,height
//   mitte[NAME]     "x y"             its centre, where a click lands on it
// The arrays are global even when the output is evaluated inside a function.
#include "fensterplan.h"

#include <cstdio>

namespace {

namespace plan = fensterplan;

void zahlen(const char* name, int a, int b) {
    std::printf(" [%s]=%d,%d", name, a, b);
}

void feld(const char* name, void (*wert)(const plan::Bauteil&)) {
    std::printf("declare -gA %s=(", name);
    for (const plan::Bauteil* bauteil : plan::bauteile) {
        wert(*bauteil);
    }
    std::printf(" )\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s (prints the window's plan for bash)\n", argv[0]);
        return 2;
    }
    std::printf("fenster_x=%d fenster_y=%d fenster_breite=%d fenster_hoehe=%d\n",
                plan::fensterort.x, plan::fensterort.y, plan::fenstergroesse.breite,
                plan::fenstergroesse.hoehe);
    std::printf("brett=%d,%d,%d,%d\n", plan::brett.x, plan::brett.y, plan::brett.breite,
                plan::brett.hoehe);
    feld("ecke", [](const plan::Bauteil& b) {
        const plan::Punkt ecke = plan::imFenster(b).ecke();
        zahlen(b.name, ecke.x, ecke.y);
    });
    feld("groesse", [](const plan::Bauteil& b) { zahlen(b.name, b.ort.breite, b.ort.hoehe); });
    feld("rechteck", [](const plan::Bauteil& b) {
        const plan::Rechteck ort = plan::imFenster(b);
        std::printf(" [%s]=%d,%d,%d,%d", b.name, ort.x, ort.y, ort.breite, ort.hoehe);
    });
    feld("mitte", [](const plan::Bauteil& b) {
        const plan::Punkt mitte = plan::imFenster(b).mitte();
        std::printf(" [%s]=\"%d %d\"", b.name, mitte.x, mitte.y);
    });
    return 0;
}
