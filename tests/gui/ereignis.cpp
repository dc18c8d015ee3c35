/*
 * Turns the typed events into calls on a Spielrunde and into the words that name them in messages.
 * gib chooses by the event's kind, resolves its place to the centre of a component, its key to a
 * Qt key with text, or its clock to a QTimer, and passes that on. The descriptions use the same
 * lookups for buttons and keys, so what is named is what is acted on. Nothing is stored between
 * events; which mouse button is held is asked of Qt.
 */
#include "ereignis.h"

#include "knoepfe.h"

#include <QGuiApplication>
#include <stdexcept>

namespace {

// Gives a pointer to the window's member rather than a widget, so the lookup needs no window and
// can also serve as the key for knopf. The banner and the name box yield nullptr, which istKnopf
// relies on, so other callers must deal with those two first.
Bild* TdieGUI::*knopfVon(Ort ort) {
    switch (ort) {
    case Ort::spielstarten:
        return &TdieGUI::imgSpielstarten;
    case Ort::highscores:
        return &TdieGUI::imgHighscores;
    case Ort::credits:
        return &TdieGUI::imgCredits;
    case Ort::beenden:
        return &TdieGUI::imgBeenden;
    case Ort::zurueck:
        return &TdieGUI::imgZurueck;
    case Ort::weiter:
        return &TdieGUI::imgPauseWeiter;
    case Ort::pauseBeenden:
        return &TdieGUI::imgPauseBeenden;
    case Ort::hilfe:
        return &TdieGUI::imgHilfeButton;
    case Ort::speichern:
        return &TdieGUI::imgHighscoreSpeichern;
    case Ort::banner:
    case Ort::namensfeld:
        break;
    }
    return nullptr;
}

// What a key event needs, with the name used in messages; a key that types nothing has an empty
// text.
struct Tastenbild {
    const char* name;
    Qt::Key code;
    const char* text;
    Qt::KeyboardModifiers umschalt = Qt::NoModifier;
};

Tastenbild tastenbild(Tastenwahl taste) {
    switch (taste) {
    case Tastenwahl::links:
        return {"Left", Qt::Key_Left, ""};
    case Tastenwahl::rechts:
        return {"Right", Qt::Key_Right, ""};
    case Tastenwahl::hoch:
        return {"Up", Qt::Key_Up, ""};
    case Tastenwahl::runter:
        return {"Down", Qt::Key_Down, ""};
    case Tastenwahl::escape:
        return {"Escape", Qt::Key_Escape, "\x1b"};
    case Tastenwahl::f1:
        return {"F1", Qt::Key_F1, ""};
    case Tastenwahl::h:
        return {"h", Qt::Key_H, "h"};
    // Shares Qt::Key_H with the small h; only the text and the Shift modifier tell the two apart.
    case Tastenwahl::grossH:
        return {"H", Qt::Key_H, "H", Qt::ShiftModifier};
    case Tastenwahl::enter:
        return {"Enter", Qt::Key_Return, "\r"};
    case Tastenwahl::a:
        return {"a", Qt::Key_A, "a"};
    }
    throw std::logic_error("no such key");
}

// Held down, a key repeats twice before its release, as the desktop's auto-repeat would.
constexpr int anschlaegeGehalten = 3;

} // namespace

// The banner and the name box have to be handled before the last line, because applying the null
// member pointer that knopfVon gives for them would be undefined. The window is const, but its
// components are reached through pointers and stay changeable.
QWidget* komponente(const TdieGUI& fenster, Ort ort) {
    if (ort == Ort::banner) {
        return fenster.imgGameover;
    }
    if (ort == Ort::namensfeld) {
        return fenster.edtName;
    }
    return fenster.*knopfVon(ort);
}

std::string beschreibe(Ort ort) {
    if (ort == Ort::banner) {
        return "Banner";
    }
    if (ort == Ort::namensfeld) {
        return "name box";
    }
    return knopf(knopfVon(ort)).name;
}

bool istKnopf(Ort ort) {
    return knopfVon(ort) != nullptr;
}

std::string beschreibe(Tastenwahl taste) {
    return tastenbild(taste).name;
}

// A value outside the enumeration throws here, whereas beschreibe(Uhr) gives an empty text for it.
QTimer* timer(const TdieGUI& fenster, Uhr uhr) {
    switch (uhr) {
    case Uhr::timer1:
        return fenster.Timer1;
    case Uhr::credits:
        return fenster.tmrCredits;
    case Uhr::gameover:
        return fenster.tmrGameover;
    }
    throw std::logic_error("no such timer");
}

std::string beschreibe(Uhr uhr) {
    switch (uhr) {
    case Uhr::timer1:
        return "Timer1";
    case Uhr::credits:
        return "tmrCredits";
    case Uhr::gameover:
        return "tmrGameover";
    }
    return {};
}

// The kind decides which accessor is read, so wahl must hold the matching type: {Art::klick,
// Ort::banner} gives "click Banner", while a click holding an Uhr throws std::bad_variant_access.
std::string beschreibe(const Ereignis& e) {
    using Art = Ereignis::Art;
    switch (e.art) {
    case Art::klick:
        return "click " + beschreibe(e.ort());
    case Art::doppelklick:
        return "double-click " + beschreibe(e.ort());
    case Art::rechtsklick:
        return "right-click " + beschreibe(e.ort());
    case Art::mittelklick:
        return "middle-click " + beschreibe(e.ort());
    case Art::druck:
        return "press " + beschreibe(e.ort());
    case Art::rechtsDruck:
        return "press the right button on " + beschreibe(e.ort());
    case Art::loslassen:
        return "move to and release on " + beschreibe(e.ort());
    case Art::taste:
        return "key " + beschreibe(e.taste());
    case Art::halten:
        return "hold key " + beschreibe(e.taste());
    case Art::tick:
        return "tick " + beschreibe(e.uhr());
    case Art::creditsEnde:
        return "credits to their end";
    case Art::spielZuEnde:
        return "Down until the game ends";
    case Art::fokusWeg:
        return "another window takes the focus";
    case Art::fokusZurueck:
        return "the window gets the focus back";
    case Art::minimieren:
        return "minimise the window";
    case Art::minimierenNebenbei:
        return "minimise the window while a button is held or it is inactive";
    case Art::wiederherstellen:
        return "restore the window";
    case Art::ende:
        return beschreibe(e.ende());
    case Art::speichernScheitert:
        return "save fails (no system folder)";
    case Art::tabelleUnlesbarAmEnde:
        return "end with an unreadable table";
    case Art::dreifachklickVorbei:
        return "the time for a triple click runs out";
    }
    return {};
}

QPoint ortImFenster(const Spielrunde& runde, Ort ort) {
    return runde.mitte(komponente(runde.fenster, ort));
}

// Does not ask whether the event makes sense in the window's present state; the walk asks
// Lauf::anwendbar beforehand. Every kind handled here returns from its case, so only the kinds
// that break out reach the throw at the end.
void gib(Spielrunde& runde, const Ereignis& e) {
    using Art = Ereignis::Art;
    switch (e.art) {
    case Art::klick:
        return runde.klickeBei(ortImFenster(runde, e.ort()));
    case Art::doppelklick:
        return runde.doppelklickeBei(ortImFenster(runde, e.ort()));
    case Art::rechtsklick:
        return runde.klickeBei(ortImFenster(runde, e.ort()), Qt::RightButton);
    case Art::mittelklick:
        return runde.klickeBei(ortImFenster(runde, e.ort()), Qt::MiddleButton);
    case Art::druck:
        return runde.drueckeBei(ortImFenster(runde, e.ort()));
    case Art::rechtsDruck:
        return runde.drueckeBei(ortImFenster(runde, e.ort()), Qt::RightButton);
    case Art::loslassen: {
        // The event names only the place, so the button comes from Qt's current state, read before
        // the release changes it. Unless the right button is down, the left one is let go.
        const Qt::MouseButtons gehalten = QGuiApplication::mouseButtons();
        return runde.lasseLosBei(ortImFenster(runde, e.ort()), gehalten.testFlag(Qt::RightButton)
                                                                   ? Qt::RightButton
                                                                   : Qt::LeftButton);
    }
    case Art::taste:
    case Art::halten: {
        // Both kinds take the same path: halten gives three strokes before the release, taste a
        // single one.
        const Tastenbild t = tastenbild(e.taste());
        return runde.halte(t.code, QString::fromLatin1(t.text),
                           e.art == Art::halten ? anschlaegeGehalten : 1, t.umschalt);
    }
    case Art::tick:
        return runde.tick(timer(runde.fenster, e.uhr()));
    case Art::creditsEnde:
        // Ends only because the credits stop their own timer on some tick; with the timer already
        // stopped, no tick is given.
        while (runde.fenster.tmrCredits->isActive()) {
            runde.tick(runde.fenster.tmrCredits);
        }
        return;
    case Art::spielZuEnde:
        return runde.spieleBisZumEnde();
    case Art::fokusWeg:
        return runde.verliereFokus();
    case Art::fokusZurueck:
        return runde.holeFokus();
    // The window is treated alike for both; they are separate kinds so that the walk can allow
    // them under different conditions and describe them apart.
    case Art::minimieren:
    case Art::minimierenNebenbei:
        return runde.minimiere();
    case Art::wiederherstellen:
        return runde.stelleWiederHer();
    // Lauf::fuehreAus carries these out itself, since they need locks, files or the triple-click
    // clock set up around them; given here, they end in the exception.
    case Art::ende:
    case Art::speichernScheitert:
    case Art::tabelleUnlesbarAmEnde:
    case Art::dreifachklickVorbei:
        break;
    }
    throw std::logic_error(beschreibe(e) + " is the walk's to prepare");
}
