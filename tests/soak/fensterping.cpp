// Asks a window whether its program still handles events: sends it _NET_WM_PING, as a window
// manager does, and waits for the answer, which the toolkit sends to the root window from its
// event loop. A program stuck in a call cannot answer.
//
// usage: fensterping WINDOW_ID TIMEOUT_MS
// exit 0: answered (the time in ms on stdout), 1: no answer in time, 2: no such window or display

#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace {

bool fensterFehlt = false;

int merkeFehler(Display*, XErrorEvent*) {
    fensterFehlt = true;
    return 0;
}

bool istAntwort(const XEvent& ereignis, Atom protokolle, Atom ping, long kennung) {
    return ereignis.type == ClientMessage && ereignis.xclient.message_type == protokolle &&
           static_cast<Atom>(ereignis.xclient.data.l[0]) == ping &&
           ereignis.xclient.data.l[3] == kennung;
}

int pingen(Display* anzeige, Window fenster, std::chrono::milliseconds frist) {
    XSetErrorHandler(merkeFehler);
    const Window wurzel = DefaultRootWindow(anzeige);
    // Qt sends its answer to the root window for StructureNotify listeners, others for
    // SubstructureNotify ones.
    XSelectInput(anzeige, wurzel, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protokolle = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(anzeige, "_NET_WM_PING", False);
    // Tells this ping's answer from a late answer to an earlier one.
    const long kennung = static_cast<long>(::getpid());

    XEvent anfrage{};
    anfrage.xclient.type = ClientMessage;
    anfrage.xclient.window = fenster;
    anfrage.xclient.message_type = protokolle;
    anfrage.xclient.format = 32;
    anfrage.xclient.data.l[0] = static_cast<long>(ping);
    anfrage.xclient.data.l[1] = CurrentTime;
    anfrage.xclient.data.l[2] = static_cast<long>(fenster);
    anfrage.xclient.data.l[3] = kennung;
    const auto start = std::chrono::steady_clock::now();
    XSendEvent(anzeige, fenster, False, NoEventMask, &anfrage);
    XSync(anzeige, False);
    if (fensterFehlt) {
        return 2;
    }

    for (;;) {
        while (XPending(anzeige) > 0) {
            XEvent ereignis;
            XNextEvent(anzeige, &ereignis);
            if (istAntwort(ereignis, protokolle, ping, kennung)) {
                const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - start);
                std::printf("%lld\n", static_cast<long long>(dauer.count()));
                return 0;
            }
        }
        const auto rest = frist - (std::chrono::steady_clock::now() - start);
        if (rest <= std::chrono::steady_clock::duration::zero()) {
            return 1;
        }
        pollfd verbindung{ConnectionNumber(anzeige), POLLIN, 0};
        ::poll(&verbindung, 1,
               static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(rest).count()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID TIMEOUT_MS\n", argv[0]);
        return 2;
    }
    Display* anzeige = XOpenDisplay(nullptr);
    if (anzeige == nullptr) {
        return 2;
    }
    const int ergebnis = pingen(anzeige, std::strtoul(argv[1], nullptr, 0),
                                std::chrono::milliseconds(std::atol(argv[2])));
    XCloseDisplay(anzeige);
    return ergebnis;
}
