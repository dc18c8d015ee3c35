#include "startbeobachter.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

double msSeit(Uhr::time_point beginn) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
}

// A window may be gone before its damage object is asked for; that is no fault of the run.
int uebergeheFehler(Display* /*anzeige*/, XErrorEvent* /*fehler*/) {
    return 0;
}

double speicherSpitzeMb(pid_t kind) {
    std::ifstream status("/proc/" + std::to_string(kind) + "/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.starts_with("VmHWM:")) {
            return std::stod(zeile.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// The scheduler's count in nanoseconds, which unlike the tick-based counters resolves a few
// milliseconds.
double rechenzeitMs(pid_t kind) {
    double summe = 0;
    const std::filesystem::path faeden = "/proc/" + std::to_string(kind) + "/task";
    for (const auto& faden : std::filesystem::directory_iterator(faeden)) {
        std::ifstream werte(faden.path() / "schedstat");
        double ns = 0;
        if (werte >> ns) {
            summe += ns / 1e6;
        }
    }
    return summe;
}

void beende(pid_t kind, Fensterstart& start) {
    kill(kind, SIGTERM);
    long spitzeKb = 0;
    std::chrono::microseconds rechenzeit{0};
    warteAufKind(kind, spitzeKb, rechenzeit);
    start.speicherMb = static_cast<double>(spitzeKb) / 1024.0;
}

} // namespace

Startbeobachter::Startbeobachter() : anzeige_(XOpenDisplay(nullptr)) {
    if (anzeige_ == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    int fehlerBasis = 0;
    if (!XDamageQueryExtension(anzeige_, &damageBasis_, &fehlerBasis)) {
        XCloseDisplay(anzeige_);
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    XSetErrorHandler(uebergeheFehler);
    XSelectInput(anzeige_, DefaultRootWindow(anzeige_), SubstructureNotifyMask);
    XSync(anzeige_, False);
}

Startbeobachter::~Startbeobachter() {
    XCloseDisplay(anzeige_);
}

Fensterstart Startbeobachter::messe(const Aufruf& aufruf, std::chrono::milliseconds nachlauf) {
    for (;;) {
        // What earlier runs left on the display is no news for this one.
        XSync(anzeige_, True);
        abgebildet_.clear();
        Fensterstart start;
        const auto beginn = Uhr::now();
        const pid_t kind = starteKind(aufruf, -1);
        const Ausgang ausgang = warteAufBild(kind, beginn, start);
        if (ausgang == Ausgang::beendet) {
            throw std::runtime_error(aufruf.programm + " ended before its first frame");
        }
        if (ausgang == Ausgang::bild) {
            std::this_thread::sleep_for(nachlauf);
        }
        beende(kind, start);
        if (ausgang == Ausgang::zeitUm) {
            throw std::runtime_error(aufruf.programm + " showed no frame within 20 s");
        }
        if (ausgang == Ausgang::bild) {
            return start;
        }
    }
}

// True when the damage object surely came before the map, so that any report is a drawing.
bool Startbeobachter::beobachte(unsigned long fenster) {
    XDamageCreate(anzeige_, fenster, XDamageReportNonEmpty);
    XWindowAttributes eigenschaften{};
    // Answered after the damage object was made: if still unmapped then, the map came later.
    return XGetWindowAttributes(anzeige_, fenster, &eigenschaften) == 0 ||
           eigenschaften.map_state == IsUnmapped;
}

Startbeobachter::Ausgang Startbeobachter::warteAufBild(pid_t kind, Uhr::time_point beginn,
                                                       Fensterstart& start) {
    const Window wurzel = DefaultRootWindow(anzeige_);
    while (msSeit(beginn) < 20000) {
        while (XPending(anzeige_) > 0) {
            XEvent ereignis;
            XNextEvent(anzeige_, &ereignis);
            if (ereignis.type == CreateNotify && ereignis.xcreatewindow.parent == wurzel) {
                if (!beobachte(ereignis.xcreatewindow.window)) {
                    return Ausgang::unklar;
                }
            } else if (ereignis.type == MapNotify && ereignis.xmap.event == wurzel) {
                if (abgebildet_.empty()) {
                    start.abbildMs = msSeit(beginn);
                }
                abgebildet_.insert(ereignis.xmap.window);
            } else if (ereignis.type == damageBasis_ + XDamageNotify &&
                       abgebildet_.contains(
                           reinterpret_cast<XDamageNotifyEvent&>(ereignis).drawable)) {
                start.bildMs = msSeit(beginn);
                start.rechenzeitMs = rechenzeitMs(kind);
                start.speicherBeiBildMb = speicherSpitzeMb(kind);
                return Ausgang::bild;
            }
        }
        if (waitpid(kind, nullptr, WNOHANG) == kind) {
            return Ausgang::beendet;
        }
        pollfd warten{ConnectionNumber(anzeige_), POLLIN, 0};
        poll(&warten, 1, 5);
    }
    return Ausgang::zeitUm;
}
