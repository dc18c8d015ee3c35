#pragma once

#include "bildschirm.h"
#include "fensterplan.h"

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the player must be able to rely on after every event, checked alike by the walk over the
// window model (tests/fenster/modellrundgang.h) and by the walk over the Qt window
// (tests/gui/erkundung.h). Each walk gives its own events and tells its states apart by its own
// key; both hand the rules what they observe in the model's terms: the Bildschirm, the score,
// the button a release acted on, the messages a handler raised.
namespace regeln {

enum class Regel {
    bildschirme,
    laufendesSpielSichtbar,
    eintragAllein,
    angebotGespeichert,
    heimweg,
    meldungen,
    // The window's alone: the desktop's events and the modal box's own event loop.
    desktop,
    knopfWirkt,
    keineMeldungImSpiel,
    zurueckSetztFort,
    angebotNachEndstand,
    // The window's alone: every component shows as the model holds it.
    ansicht,
    wiederholung,
};

/* the rule as the report states it */
std::string beschreibe(Regel regel);

/* indices into the walk's events */
using Folge = std::vector<int>;

struct Bruch {
    Regel regel;
    std::string was;
    // What the game's rules state plainly and costs the player nothing: reported, not failed.
    bool gewollt = false;
};

struct Verstoss {
    Regel regel;
    std::string was;
    /* the shortest sequence found that breaks it */
    Folge folge;
    bool gewollt = false;
};

struct Ergebnis {
    // The levels walked, and whether the last one found no new state.
    int tiefe = 0;
    bool fixpunkt = false;
    /* state -> the shortest sequence that reaches it */
    std::map<std::string, Folge> zustaende;
    /* distinct (state, event) pairs tried where the event applies */
    long uebergaenge = 0;
    std::vector<Verstoss> verstoesse;
    // The fresh runs the walk needed, and the events it gave in all.
    long laeufe = 0;
    long ereignisse = 0;
};

bool gebrochen(const Ergebnis& ergebnis);

// Keeps each broken rule once, with the shortest sequence that breaks it.
class Protokoll {
public:
    explicit Protokoll(Ergebnis& ergebnis) : ergebnis_(ergebnis) {}
    void merke(const std::vector<Bruch>& brueche, const Folge& folge);

private:
    Ergebnis& ergebnis_;
    /* what broke -> its place in ergebnis_.verstoesse */
    std::map<std::string, std::size_t> gemeldet_;
};

// Fails the running test for every rule broken, with its shortest sequence, and prints what the
// rules state plainly and the walk's size and time.
void berichte(const Ergebnis& ergebnis, const std::string& lauf,
              const std::function<std::string(const Folge&)>& beschreibeFolge, double sekunden);

/* the events' descriptions, joined; "(the start)" for none */
template <typename Ereignis>
std::string beschreibe(const Folge& folge, const std::vector<Ereignis>& alle) {
    std::string text;
    for (const int i : folge) {
        text += (text.empty() ? "" : ", ") + beschreibe(alle[static_cast<std::size_t>(i)]);
    }
    return text.empty() ? "(the start)" : text;
}

// Brings a fresh run along a sequence; false where an event no longer applies.
template <typename Lauf, typename Ereignis>
bool wiederhole(Lauf& lauf, const Folge& folge, const std::vector<Ereignis>& alle) {
    for (const int i : folge) {
        const Ereignis& e = alle[static_cast<std::size_t>(i)];
        if (!lauf.anwendbar(e)) {
            return false;
        }
        lauf.gib(e);
    }
    return true;
}

/* " name" where gilt: a part of a state's key */
void merke(std::ostream& schluessel, bool gilt, std::string_view name);

/* the table's lines as the file holds them, trimmed, blank ones left out */
std::multiset<std::string> leseTabelle();

// A message a handler raised: an exception out of the model, or a message box of the window.
struct Meldung {
    std::string text;
    // An error of the highscore file; the model tells, the window's box does not.
    bool dateifehler = true;
    // Raised as the list opens or at a game end, each of which checks the table and writes it
    // back.
    bool schreibtZurueck = false;
    // It names a button's face the game cannot use: the faces' fault, not the table's.
    bool gesicht = false;
};

/* whether a handler that fails on this screen was writing the table back */
bool schreibtZurueck(const Bildschirm& b);

// What an event's checks compare with, taken before it.
struct Vorher {
    Bildschirm bildschirm;
    bool eintrag = false;
    bool nameGetippt = false;
    // The button or banner a left release in the event falls on, pressed there before, as shown.
    const fensterplan::Bauteil* gewirkt = nullptr;
    // A left release in the event that falls elsewhere than on its pressed picture.
    bool daneben = false;
};

// What the event left, in the model's terms.
struct Nachher {
    bool beendet = false;
    Bildschirm bildschirm;
    /* the name entry shows */
    bool eintrag = false;
    /* the controller's score, and the one the score label shows */
    int punkte = 0;
    int gezeigt = 0;
    std::vector<Meldung> meldungen;
};

// The rules' memory over one run: the table as last read, the entry offered and not yet saved,
// the table's write lock, and whether the back button has strayed onto the menu.
class Regelwerk {
public:
    /* sperrt: the table cannot be written from the moment an entry is offered */
    explicit Regelwerk(bool sperrt) : sperrt_(sperrt) {}

    // The table the walk wrote, which the rules then expect as it is.
    void tabelleGeschrieben();
    // Checks every rule after an event. fehlerGemacht: the walk made a file fault in it;
    // neuesEnde: it prepared a game end, which may offer an entry over an open one.
    std::vector<Bruch> pruefe(const Vorher& v, const Nachher& n, bool fehlerGemacht,
                              bool neuesEnde);
    /* the part of a state's key that the rules keep */
    void merkeIn(std::ostream& schluessel) const;

private:
    bool pruefeEintraege(const Vorher& v, const Nachher& n, bool neuesEnde,
                         std::vector<Bruch>& brueche);
    void pruefeSchirm(const Bildschirm& b, std::vector<Bruch>& brueche);
    void pruefeMeldungen(const Nachher& n, bool fehlerGemacht, bool ohneSpeichern,
                         std::vector<Bruch>& brueche) const;
    void pruefeKnopf(const Vorher& v, const Nachher& n, std::vector<Bruch>& brueche) const;
    void pruefeAngebot(const Vorher& v, const Nachher& n, std::vector<Bruch>& brueche) const;

    bool sperrt_;
    std::multiset<std::string> tabelle_;
    bool angebotOffen_ = false;
    int angebotenePunkte_ = 0;
    bool schreibenGesperrt_ = false;
    bool zurueckVerirrt_ = false;
};

} // namespace regeln
