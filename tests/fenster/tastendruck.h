#pragma once

#include "fenstermodell.h"
#include "spielername.h"
#include "taste.h"

#include <cstddef>
#include <functional>

// A key as the Qt view translates it: its code for the dialog-key and key-down handlers, and the
// character it types, if any.
struct Tastendruck {
    const char* name;
    int code;
    char zeichen;
};

namespace tastendruck {

inline constexpr Tastendruck links{"Left", Taste::links, 0};
inline constexpr Tastendruck rechts{"Right", Taste::rechts, 0};
inline constexpr Tastendruck hoch{"Up", Taste::hoch, 0};
inline constexpr Tastendruck runter{"Down", Taste::runter, 0};
inline constexpr Tastendruck escape{"Escape", Taste::escape, 27};
inline constexpr Tastendruck f1{"F1", Taste::f1, 0};
inline constexpr Tastendruck h{"h", 0, 'h'};
inline constexpr Tastendruck grossH{"H", 0, 'H'};
inline constexpr Tastendruck eingabe{"Enter", Taste::eingabe, '\r'};
// It types nothing: the window and the name box keep it.
inline constexpr Tastendruck tab{"Tab", Taste::tab, 0};
inline constexpr Tastendruck a{"a", 0, 'a'};

} // namespace tastendruck

// Calls one handler; the walk guards each call on its own, as the view does.
using Bewachung = std::function<void(const std::function<void()>&)>;

// Gives the key to the model as the Qt view does. The name box, while it has the focus, keeps
// every key it gets and reports only Taste::reichtEingabefeldWeiter's keys as dialog keys; a
// character goes in where the filter lets it, up to the name's length. Elsewhere the window gets
// the key: dialog keys first, of which it keeps Tab, then the key-down handler, then the
// character typed.
inline void tippe(
    Fenstermodell& m, const Tastendruck& t,
    const Bewachung& bewacht = [](const std::function<void()>& handler) { handler(); }) {
    if (m.fokus() == Fenstermodell::Fokus::name) {
        if (Taste::reichtEingabefeldWeiter(t.code)) {
            bewacht([&] { m.CMDialogKey(t.code); });
        }
        if (t.zeichen == 0) {
            return;
        }
        bool erlaubt = false;
        bewacht([&] { erlaubt = m.edtNameKeyPress(t.zeichen); });
        if (erlaubt && m.name().size() < static_cast<std::size_t>(spielername::namenslaenge)) {
            m.setzeName(m.name() + t.zeichen);
        }
        return;
    }
    if (Taste::istDialogTaste(t.code)) {
        bewacht([&] { m.CMDialogKey(t.code); });
        if (t.code == Taste::tab) {
            return;
        }
    }
    bewacht([&] { m.FormKeyDown(t.code); });
    if (t.zeichen != 0) {
        bewacht([&] { m.FormKeyPress(t.zeichen); });
    }
}
