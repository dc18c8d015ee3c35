/*
 * Measures a program's start from outside, through the X events its window causes. The constructor
 * subscribes to the root window, then messe forks the program and warteAufBild follows the events:
 * a created window gets a damage object, a mapped one enters abgebildet_, and the first damage on
 * a window in that set is the first frame. The clock, processor time and peak memory are read at
 * that moment; beende adds the final peak once the child has ended. The outcome decides whether
 * messe returns, repeats the start or throws.
 */
#include "startbeobachter.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>

namespace {

using Uhr = std::chrono::steady_clock;

double msSeit(Uhr::time_point beginn) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
}

// A window may be gone before its damage object is asked for; that is no fault of the run.
int uebergeheFehler(Display* /*anzeige*/, XErrorEvent* /*fehler*/) {
    return 0;
}

// The value follows the six characters of the key and is in kB; stod skips the blanks before it
// and stops at the unit, so "VmHWM: 51200 kB" gives 50. The result is 0 if the line cannot be
// found.
double speicherSpitzeMb(pid_t kind) {
    std::ifstream status("/proc/" + std::to_string(kind) + "/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.starts_with("VmHWM:")) {
            return std::stod(zeile.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// The process's own processor clock, read from outside: all its threads, ended ones too, to the
// nanosecond where the tick-based counters in /proc resolve only ten milliseconds.
double rechenzeitMs(pid_t kind) {
    clockid_t uhr{};
    timespec zeit{};
    if (clock_getcpuclockid(kind, &uhr) != 0 || clock_gettime(uhr, &zeit) != 0) {
        return 0;
    }
    return static_cast<double>(zeit.tv_sec) * 1e3 + static_cast<double>(zeit.tv_nsec) / 1e6;
}

// The child must not have been reaped yet, because both the signal and the wait go by its pid. The
// wait also leaves no zombie behind.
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
    // Xlib's default handler ends the process on any protocol error. The handler set here holds
    // for the whole process, not just for this display.
    XSetErrorHandler(uebergeheFehler);
    // Reports creation and mapping of the root's direct children. The XSync after it makes sure
    // the server has the request before any program is started.
    XSelectInput(anzeige_, DefaultRootWindow(anzeige_), SubstructureNotifyMask);
    XSync(anzeige_, False);
}

Startbeobachter::~Startbeobachter() {
    XCloseDisplay(anzeige_);
}

Fensterstart Startbeobachter::messe(const Aufruf& aufruf, std::chrono::milliseconds nachlauf) {
    constexpr int versuche = 10;
    for (int versuch = 0; versuch < versuche; ++versuch) {
        // What earlier runs left on the display is no news for this one.
        XSync(anzeige_, True);
        // The server may give a window id out again to a later client, so an id left from an
        // earlier run could pass for a mapped window of this one.
        abgebildet_.clear();
        Fensterstart start;
        const auto beginn = Uhr::now();
        const pid_t kind = starteKind(aufruf, -1);
        const Ausgang ausgang = warteAufBild(kind, beginn, start);
        // warteAufBild has already reaped the child in this case, so the throw comes before
        // beende, which would signal and wait for a pid no longer ours.
        if (ausgang == Ausgang::beendet) {
            throw std::runtime_error(aufruf.programm + " ended before its first frame");
        }
        if (ausgang == Ausgang::bild) {
            std::this_thread::sleep_for(nachlauf);
        }
        beende(kind, start);
        // Thrown only after beende, so a program that showed nothing is not left running.
        if (ausgang == Ausgang::zeitUm) {
            throw std::runtime_error(aufruf.programm + " showed no frame within 20 s");
        }
        if (ausgang == Ausgang::bild) {
            return start;
        }
    }
    throw std::runtime_error(aufruf.programm + " mapped its window before it could be watched, " +
                             std::to_string(versuche) + " times");
}

// True when the damage object surely came before the map, so that any report is a drawing.
bool Startbeobachter::beobachte(unsigned long fenster) {
    // With this report level the server sends an event when the damage goes from empty to
    // non-empty. Nothing empties it here, so later drawing into the same window adds no events.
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
        // Empties Xlib's own queue before poll, which sees only the socket: events already read
        // from it would not wake the wait.
        while (XPending(anzeige_) > 0) {
            XEvent ereignis;
            XNextEvent(anzeige_, &ereignis);
            if (ereignis.type == CreateNotify && ereignis.xcreatewindow.parent == wurzel) {
                if (!beobachte(ereignis.xcreatewindow.window)) {
                    return Ausgang::unklar;
                }
            } else if (ereignis.type == MapNotify && ereignis.xmap.event == wurzel) {
                // Only the first map sets the time; a further window joins the set without moving
                // it.
                if (abgebildet_.empty()) {
                    start.abbildMs = msSeit(beginn);
                }
                abgebildet_.insert(ereignis.xmap.window);
            } else if (ereignis.type == damageBasis_ + XDamageNotify &&
                       abgebildet_.contains(
                           reinterpret_cast<XDamageNotifyEvent&>(ereignis).drawable)) {
                // Taken before the two reads from the process, so their cost stays out of the
                // frame time.
                start.bildMs = msSeit(beginn);
                start.rechenzeitMs = rechenzeitMs(kind);
                start.speicherBeiBildMb = speicherSpitzeMb(kind);
                return Ausgang::bild;
            }
        }
        if (waitpid(kind, nullptr, WNOHANG) == kind) {
            return Ausgang::beendet;
        }
        // The 5 ms limit lets the loop come back without any X event, to notice a child that has
        // ended or the 20 s running out.
        pollfd warten{ConnectionNumber(anzeige_), POLLIN, 0};
        poll(&warten, 1, 5);
    }
    return Ausgang::zeitUm;
}
