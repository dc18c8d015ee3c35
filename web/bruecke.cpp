// The window model as the browser page sees it: the plan to build the page from, the model's
// state after every event, and the player's events in. Each event returns the message of the
// error a handler threw (null when none), after which the state is what the model left, as the
// desktop mirrors it before its error box opens. What the page does with all this stays in the
// page; no rule of the game or of its screens is decided here.
#include "aussehen.h"
#include "bildschirm.h"
#include "fenstermodell.h"
#include "fensterplan.h"
#include "highscore.h"
#include "hilfetext.h"
#include "spielername.h"
#include "steine.h"
#include "taste.h"
#include "zeilendatei.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using emscripten::val;
using fensterplan::Bauteil;
using fensterplan::Rechteck;

namespace plan = fensterplan;

// The table holds 8-bit names, shown as Latin-1 as on the desktop; the page's strings are
// Unicode, carried as UTF-8 by embind.
std::string latin1AlsUtf8(const std::string& latin1) {
    std::string utf8;
    for (const char zeichen : latin1) {
        // Read as unsigned, since 0xfc in a signed char is negative and would pass as below 0x80.
        const auto code = static_cast<unsigned char>(zeichen);
        if (code < 0x80) {
            utf8 += zeichen;
        } else {
            // The two bytes carry the code's upper 2 and lower 6 bits: 0xfc becomes 0xc3 0xbc.
            utf8 += static_cast<char>(0xc0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    return utf8;
}

// A character beyond Latin-1 becomes '?', as the desktop's name box hands it in.
std::string utf8AlsLatin1(const std::string& utf8) {
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto kopf = static_cast<unsigned char>(utf8[i]);
        // The first byte tells how many bytes the character takes: 0x41 stands alone, 0xc3 starts
        // two, 0xe2 three and 0xf0 four. The loop moves on by that number, so a long character
        // becomes one '?' and not one for each of its bytes.
        const std::size_t laenge = kopf < 0x80 ? 1 : kopf < 0xe0 ? 2 : kopf < 0xf0 ? 3 : 4;
        if (laenge == 2 && i + 1 < utf8.size()) {
            const unsigned int code =
                ((kopf & 0x1fU) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3fU);
            // 0xc3 0xbc gives 0xfc, which fits; 0xc4 0x80 gives 0x100, the first code that does
            // not.
            latin1 += code <= 0xff ? static_cast<char>(code) : '?';
        } else {
            // A two-byte character gets here only when the string ends in the middle of it, and
            // then becomes '?' like the longer ones.
            latin1 += laenge == 1 ? static_cast<char>(kopf) : '?';
        }
        i += laenge;
    }
    return latin1;
}

/* a code point from the page: beyond Latin-1 it is '?' */
char achtBit(int code) {
    // Negative codes become '?' as well, so the cast sees only values that fit into one byte.
    return code >= 0 && code <= 0xff ? static_cast<char>(code) : '?';
}

val rechteck(const Rechteck& ort) {
    val r = val::object();
    r.set("x", ort.x);
    r.set("y", ort.y);
    r.set("breite", ort.breite);
    r.set("hoehe", ort.hoehe);
    return r;
}

// A component is a panel when another one names it as its parent. The comparison is by address, so
// it has to be the plan's own object and not a copy.
bool istPanel(const Bauteil& bauteil) {
    return std::any_of(plan::bauteile.begin(), plan::bauteile.end(),
                       [&](const Bauteil* kind) { return kind->eltern == &bauteil; });
}

// The order of the tests decides: a picture stays "bild" even if other components lie on it, and
// only what is neither picture, name box nor parent is left as a label. gibPlan relies on that
// last case, as it asks for a look only there.
const char* art(const Bauteil& bauteil) {
    if (std::find(plan::bilder.begin(), plan::bilder.end(), &bauteil) != plan::bilder.end()) {
        return "bild";
    }
    if (&bauteil == &plan::edtName) {
        return "eingabe";
    }
    return istPanel(bauteil) ? "panel" : "beschriftung";
}

// The page knows components by name, the model by reference to the plan's object; this is the step
// between them. druecke and lasseLos call it inside gib, so there an unknown name comes back to
// the page as an error message.
const Bauteil& bauteilNamens(const std::string& name) {
    for (const Bauteil* bauteil : plan::bauteile) {
        if (name == bauteil->name) {
            return *bauteil;
        }
    }
    throw std::logic_error("no designed component " + name);
}

// The numbers are those of the browser's MouseEvent.button: 0 is left, 1 middle, 2 right. Further
// buttons, such as 3, count as the middle one.
Fenstermodell::Maustaste maustaste(int taste) {
    switch (taste) {
    case 0:
        return Fenstermodell::Maustaste::links;
    case 2:
        return Fenstermodell::Maustaste::rechts;
    default:
        return Fenstermodell::Maustaste::mitte;
    }
}

// Copies C strings into a page array, keeping their order. No entry may be null, because a
// std::string is built from each pointer.
template <typename Texte> val liste(const Texte& texte) {
    val werte = val::array();
    for (const char* text : texte) {
        werte.call<void>("push", val(std::string(text)));
    }
    return werte;
}

/* "#rrggbb"; the window's text colour is its stand-in, as the page has no platform's */
std::string farbe(const plan::Farbe& f) {
    // Room for '#', six digits and the closing zero. A channel from 0 to 255 takes exactly two
    // digits, so 20, 28, 46 gives "#141c2e".
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", f.rot, f.gruen, f.blau);
    return hex;
}

val schrift(const plan::Schrift& s) {
    val w = val::object();
    w.set("familien", liste(s.familien));
    w.set("pixel", s.pixel);
    // The enum crosses as its plain number, so it needs no binding of its own.
    w.set("gewicht", static_cast<int>(s.gewicht));
    return w;
}

val schriftbild(const plan::Schriftbild& bild) {
    val w = val::object();
    w.set("schrift", schrift(bild.schrift));
    w.set("farbe", farbe(bild.farbe));
    w.set("rechtsbuendig", bild.ausrichtung == plan::Ausrichtung::rechts);
    return w;
}

// Each entry becomes a pair of component name and word, in the plan's order.
template <std::size_t n> val worte(const std::array<plan::Vorgelesen, n>& vorgelesen) {
    val w = val::array();
    for (const plan::Vorgelesen& v : vorgelesen) {
        w.call<void>("push", liste(std::array{v.bauteil.name, v.wort}));
    }
    return w;
}

// Everything the page builds once: the components in creation order with their parents and
// designed places and the labels' looks, the buttons, the squares, the list's columns, the name
// box, the help's words, what screen readers are told and the texts it needs from below.
val gibPlan() {
    val p = val::object();
    p.set("fenster", rechteck(plan::ganzesFenster));
    p.set("fensterBild", schriftbild({plan::fensterSchrift, plan::fensterText}));
    // This order is part of the contract: zustand lists the components' states in the same order
    // and without names, so the page can match the two only by position.
    val bauteile = val::array();
    for (const Bauteil* bauteil : plan::bauteile) {
        val b = val::object();
        b.set("name", std::string(bauteil->name));
        // A component without a parent gets null here, and its parent's name is not touched.
        b.set("eltern", bauteil->eltern ? val(std::string(bauteil->eltern->name)) : val::null());
        b.set("ort", rechteck(bauteil->ort));
        const std::string bauart = art(*bauteil);
        b.set("art", bauart);
        if (bauart == "beschriftung") {
            b.set("aussehen", schriftbild(plan::schriftbildVon(*bauteil)));
        }
        bauteile.call<void>("push", b);
    }
    p.set("bauteile", bauteile);
    // The entries of "gesichter" in zustand follow this order too, again without a name.
    val knoepfe = val::array();
    for (const plan::Bildknopf& knopf : plan::bildknoepfe) {
        val k = val::object();
        k.set("bild", std::string(knopf.bild.name));
        k.set("name", std::string(knopf.name));
        k.set("gedrueckt", std::string(knopf.gedruecktDatei));
        k.set("normal", std::string(knopf.normalDatei));
        knoepfe.call<void>("push", k);
    }
    p.set("knoepfe", knoepfe);
    p.set("steine", liste(steine::ziegelDateien));
    p.set("brett", rechteck(plan::brett));
    p.set("vorschau", rechteck(plan::vorschau));
    p.set("steinKante", plan::steinKante);
    p.set("feldBreite", Fenstermodell::feldBreite);
    p.set("feldHoehe", Fenstermodell::feldHoehe);
    p.set("vorschauBreite", Fenstermodell::vorschauBreite);
    p.set("vorschauHoehe", Fenstermodell::vorschauHoehe);
    val spalten = val::object();
    spalten.set("oben", plan::listeOben);
    spalten.set("abstand", plan::listeZeilenabstand);
    spalten.set("name", plan::namensSpalte);
    spalten.set("punkte", plan::punkteSpalte);
    spalten.set("plaetze", Fenstermodell::listenPlaetze);
    spalten.set("aussehen", schriftbild(plan::listenBild));
    p.set("liste", spalten);
    val namensfeld = val::object();
    namensfeld.set("schrift", schrift(plan::namensfeldBild.schrift));
    namensfeld.set("text", farbe(plan::namensfeldBild.text));
    namensfeld.set("grund", farbe(plan::namensfeldBild.grund));
    namensfeld.set("name", std::string(plan::namensfeldName));
    p.set("namensfeld", namensfeld);
    val vorgelesen = val::object();
    vorgelesen.set("zaehler", worte(plan::zaehlerWorte));
    vorgelesen.set("ansagen", worte(plan::ansagen));
    p.set("vorgelesen", vorgelesen);
    // Each key carries its code and the two answers Taste gives for it, so the page can look up
    // both rules without keeping a copy of them.
    val tasten = val::object();
    for (const auto& [name, code] :
         {std::pair{"tab", Taste::tab}, std::pair{"eingabe", Taste::eingabe},
          std::pair{"escape", Taste::escape}, std::pair{"links", Taste::links},
          std::pair{"hoch", Taste::hoch}, std::pair{"rechts", Taste::rechts},
          std::pair{"runter", Taste::runter}, std::pair{"f1", Taste::f1}}) {
        val taste = val::object();
        taste.set("code", code);
        taste.set("dialog", Taste::istDialogTaste(code));
        taste.set("eingabefeld", Taste::reichtEingabefeldWeiter(code));
        tasten.set(name, taste);
    }
    p.set("tasten", tasten);
    p.set("keineEintraege", std::string(Fenstermodell::keineEintraegeText));
    p.set("namenslaenge", spielername::namenslaenge);
    // Key rows and score rows share one array of pairs, the keys first; nothing in it marks where
    // the scores begin.
    val hilfe = val::array();
    for (const plan::Tastenzeile& zeile : plan::tastenzeilen) {
        hilfe.call<void>("push", liste(std::array{zeile.gesprochen, zeile.wirkung}));
    }
    for (const plan::Punktezeile& zeile : plan::punktezeilen) {
        hilfe.call<void>("push", liste(std::array{zeile.wofuer, zeile.wieviel}));
    }
    p.set("hilfe", hilfe);
    p.set("tabelle", std::string(Highscore::dateiName));
    val meldungen = val::object();
    meldungen.set("nichtErstellbar", Zeilendatei::nichtErstellbar(Highscore::dateiName));
    meldungen.set("schreibfehler", std::string(Zeilendatei::schreibfehler));
    p.set("meldungen", meldungen);
    p.set("meldungsschluss", std::string(plan::meldungsschluss));
    return p;
}

// Nothing here runs a clock. The page gets the timer's values with each state, and ticks come in
// as calls to timer1 and credits.
val uhr(const Zeitgeber& zeitgeber) {
    val u = val::object();
    u.set("intervall", zeitgeber.intervall);
    u.set("laeuft", zeitgeber.laeuft);
    u.set("starts", zeitgeber.starts);
    return u;
}

// Holds one window model and stands between it and the page. Events run through gib, which turns
// an exception into a return value; the page then fetches the result with zustand, since nothing
// is pushed to it. Every object the page constructs has a model and an end flag of its own, so two
// of them share no game.
class Bruecke {
public:
    Bruecke() : modell_(std::make_unique<UhrZufall>()) {
        // The callback keeps this object's address, so a Bruecke must not be copied or moved: the
        // model would go on setting the flag of the old object.
        modell_.beimBeenden([this] { beendet_ = true; });
    }

    val druecke(const std::string& bild, int taste) {
        return gib([&] { modell_.druecke(bauteilNamens(bild), maustaste(taste)); });
    }
    val lasseLos(const std::string& bild, int taste, int x, int y) {
        return gib([&] { modell_.lasseLos(bauteilNamens(bild), maustaste(taste), {x, y}); });
    }
    // A click without the mouse, as a screen reader asks for it: pressed and released at the
    // model's click point, or nowhere where a click would reach another component.
    val klicke(const std::string& bild) {
        const Bauteil& bauteil = bauteilNamens(bild);
        const auto punkt = modell_.klickpunkt(bauteil);
        // Nothing has been pressed at this point, and the null reads like a click that raised no
        // error.
        if (!punkt) {
            return val::null();
        }
        // The click point was taken before the press, so whatever the press changes cannot move
        // it. If the press throws, its message is returned and the release is never sent.
        val fehler = gib([&] { modell_.druecke(bauteil, Fenstermodell::Maustaste::links); });
        if (!fehler.isNull()) {
            return fehler;
        }
        return gib([&] { modell_.lasseLos(bauteil, Fenstermodell::Maustaste::links, *punkt); });
    }
    val dialogTaste(int taste) {
        return gib([&] { modell_.CMDialogKey(taste); });
    }
    val tasteRunter(int taste) {
        return gib([&] { modell_.FormKeyDown(taste); });
    }
    val zeichen(int code) {
        // The model takes 8-bit characters, so a code such as 0x20ac arrives as '?'.
        return gib([&] { modell_.FormKeyPress(achtBit(code)); });
    }
    val timer1() {
        return gib([&] { modell_.Timer1Timer(); });
    }
    val credits() {
        return gib([&] { modell_.tmrCreditsTimer(); });
    }
    val gameover() {
        return gib([&] { modell_.gameoverSchliessen(); });
    }
    // The name box's filter: whether the character goes in, and the error of an entry that it
    // handed in.
    val namensfilter(int code) {
        // Starts as false so that a character stays out when the handler throws before it has
        // answered.
        bool erlaubt = false;
        val antwort = val::object();
        // gib runs the handler at once and thereby fills erlaubt, so this line has to come before
        // the one that hands erlaubt out.
        antwort.set("fehler", gib([&] { erlaubt = modell_.edtNameKeyPress(achtBit(code)); }));
        antwort.set("erlaubt", erlaubt);
        return antwort;
    }
    // Unlike the events this returns nothing and does not pass through gib, so the page gets no
    // error message from it.
    void setzeName(const std::string& name) { modell_.setzeName(utf8AlsLatin1(name)); }

    // Builds the whole state anew on each call and changes nothing in the model, so the page may
    // ask as often as it likes. Components, faces, squares and list rows are plain arrays whose
    // meaning lies in their order, which has to match what gibPlan handed out.
    val zustand() const {
        val z = val::object();
        val komponenten = val::array();
        for (const Bauteil* bauteil : plan::bauteile) {
            val k = val::object();
            k.set("sichtbar", modell_.sichtbar(*bauteil));
            k.set("gezeigt", modell_.gezeigt(*bauteil));
            const Rechteck ort = modell_.ort(*bauteil);
            k.set("x", ort.x);
            k.set("y", ort.y);
            k.set("text", modell_.text(*bauteil));
            komponenten.call<void>("push", k);
        }
        z.set("komponenten", komponenten);
        val gesichter = val::array();
        for (const plan::Bildknopf& knopf : plan::bildknoepfe) {
            val g = val::object();
            const char* datei = modell_.gesichtDatei(knopf);
            // The model may name no file for a button; the page then gets null, as a std::string
            // must not be built from a null pointer.
            g.set("datei", datei ? val(std::string(datei)) : val::null());
            g.set("wechsel", modell_.gesichtWechsel(knopf));
            gesichter.call<void>("push", g);
        }
        z.set("gesichter", gesichter);
        // The well goes out as one flat array, row after row from y = 0: square (3, 2) is at 2 *
        // feldBreite + 3. The page needs feldBreite from the plan to cut it into rows.
        val feld = val::array();
        for (int y = 0; y < Fenstermodell::feldHoehe; ++y) {
            for (int x = 0; x < Fenstermodell::feldBreite; ++x) {
                feld.call<void>("push", modell_.feld(x, y));
            }
        }
        z.set("feld", feld);
        // Laid out like the well, row after row, with vorschauBreite entries to a row.
        val vorschau = val::array();
        for (int zeile = 0; zeile < Fenstermodell::vorschauHoehe; ++zeile) {
            for (int spalte = 0; spalte < Fenstermodell::vorschauBreite; ++spalte) {
                vorschau.call<void>("push", modell_.vorschau(spalte, zeile));
            }
        }
        z.set("vorschau", vorschau);
        val zeilen = val::array();
        for (const Fenstermodell::Listenzeile& zeile : modell_.liste()) {
            val l = val::object();
            l.set("sichtbar", zeile.sichtbar);
            // Names are kept as 8-bit text, and embind reads a std::string as UTF-8, so a byte
            // such as 0xfc has to be converted first.
            l.set("name", latin1AlsUtf8(zeile.name));
            l.set("punkte", zeile.punkte);
            zeilen.call<void>("push", l);
        }
        z.set("liste", zeilen);
        z.set("keineEintraege", modell_.keineEintraegeSichtbar());
        val uhren = val::object();
        uhren.set("Timer1", uhr(modell_.Timer1()));
        uhren.set("tmrCredits", uhr(modell_.tmrCredits()));
        uhren.set("tmrGameover", uhr(modell_.tmrGameover()));
        z.set("uhren", uhren);
        z.set("fokus", modell_.fokus() == Fenstermodell::Fokus::name ? "name" : "fenster");
        z.set("fokusWechsel", modell_.fokusWechsel());
        z.set("name", latin1AlsUtf8(modell_.name()));
        // The screen's name is worked out from the model on every call and not stored here, so it
        // cannot lag behind the rest of the state.
        z.set("bildschirm", Bildschirm::von(modell_).name());
        z.set("beendet", beendet_);
        return z;
    }

private:
    // Calls the handler before returning, which is why the lambdas may capture local variables by
    // reference. An exception that does not derive from std::exception has no text and comes back
    // as an empty string. That is still an error, so the page has to compare with null: in
    // JavaScript an empty string counts as false, just as null does.
    template <typename Handler> static val gib(Handler handler) {
        try {
            handler();
        } catch (const std::exception& fehler) {
            return val(std::string(fehler.what()));
        } catch (...) {
            return val(std::string());
        }
        return val::null();
    }

    Fenstermodell modell_;
    // Set by the model's callback and never cleared, so once the game has ended every later state
    // says so.
    bool beendet_ = false;
};

// Whether text that bypasses the key filter (pasted, dropped, put in by an input method) may go
// in whole; leer: nothing of the name stands before it.
bool istTippbar(const std::string& ankommend, bool leer) {
    // The text is judged in the form the model would store, so a character beyond Latin-1 is
    // tested as '?'. The answer covers the whole text and names no offending character.
    return spielername::istTippbar(utf8AlsLatin1(ankommend), leer);
}

} // namespace

// The strings are the names the page calls. Most of them are the model's handler names, not those
// of the methods in Bruecke, and the class itself appears as "Fenstermodell". Renaming a C++
// method leaves the page alone, while changing a string here breaks its calls.
EMSCRIPTEN_BINDINGS(falbrik) {
    emscripten::function("plan", &gibPlan);
    emscripten::function("istTippbar", &istTippbar);
    emscripten::class_<Bruecke>("Fenstermodell")
        .constructor<>()
        .function("druecke", &Bruecke::druecke)
        .function("lasseLos", &Bruecke::lasseLos)
        .function("klicke", &Bruecke::klicke)
        .function("CMDialogKey", &Bruecke::dialogTaste)
        .function("FormKeyDown", &Bruecke::tasteRunter)
        .function("FormKeyPress", &Bruecke::zeichen)
        .function("Timer1Timer", &Bruecke::timer1)
        .function("tmrCreditsTimer", &Bruecke::credits)
        .function("gameoverSchliessen", &Bruecke::gameover)
        .function("edtNameKeyPress", &Bruecke::namensfilter)
        .function("setzeName", &Bruecke::setzeName)
        .function("zustand", &Bruecke::zustand);
}
