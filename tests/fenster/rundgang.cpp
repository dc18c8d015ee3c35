/*
 * Walks the window model's states breadth first and judges each event by rules kept here. gehe
 * replays a state's shortest sequence on a fresh Lauf, gives one more event through gib, and files
 * the state that results under its key. gib notes the screen and the mouse's target, runs the
 * handlers with exceptions caught, then checks table, screen, messages, button and name entry in
 * turn; the table check comes first because the message check uses its result. Protokoll merges
 * what the checks return. The system directory and the write lock are shared, so only one Lauf may
 * exist at a time.
 */
#include "rundgang.h"

#include "arbeitsverzeichnis.h"
#include "bildschirm.h"
#include "fehler.h"
#include "heimweg.h"
#include "highscore.h"
#include "schreibsperre.h"
#include "spielende.h"
#include "tabellenzeile.h"
#include "tastendruck.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace rundgang {

namespace {

namespace plan = fensterplan;
using plan::Bauteil;
using plan::Punkt;

// Every prepared end starts from a table of ten places of 7 points: a lock to 7 ties, one to 8
// makes the table. The pieces are all J, which spawn with one square above the well, but for
// the O that an end asks for.
constexpr int tabellenPunkte = 7;
constexpr int typJ = 1;

// The ends J alone bring about, and those with an O, which the walk's random source deals.
const std::vector<Ende>& enden() {
    // Filled on first use and unchanged afterwards. The wahl of an Art::ende event counts through
    // alleEnden first and on into endenMitO.
    static const std::vector<Ende> alle = [] {
        std::vector<Ende> e(std::begin(alleEnden), std::end(alleEnden));
        e.insert(e.end(), std::begin(endenMitO), std::end(endenMitO));
        return e;
    }();
    return alle;
}

// Where the mouse goes: the centre of each button and of the banner.
const std::vector<const Bauteil*>& orte() {
    static const std::vector<const Bauteil*> alle = [] {
        std::vector<const Bauteil*> o;
        for (const plan::Bildknopf& knopf : plan::bildknoepfe) {
            o.push_back(&knopf.bild);
        }
        // Added after the buttons, so the banner has the highest index of all places.
        o.push_back(&plan::imgGameover);
        return o;
    }();
    return alle;
}

// The picture is converted by imFenster first, so that the point can be given to obenBei and
// lasseLos.
Punkt mitte(const Bauteil& bild) {
    return plan::imFenster(bild).mitte();
}

// The keys the walk gives, as the Qt view gives them.
constexpr Tastendruck tasten[] = {
    tastendruck::links,   tastendruck::rechts, tastendruck::hoch, tastendruck::runter,
    tastendruck::escape,  tastendruck::f1,     tastendruck::h,    tastendruck::grossH,
    tastendruck::eingabe, tastendruck::a,
};

enum class Uhr { timer1, credits, gameover };
constexpr Uhr uhren[] = {Uhr::timer1, Uhr::credits, Uhr::gameover};
// Read with the same index as uhren, so both lists must keep one order.
constexpr const char* uhrenNamen[] = {"Timer1", "tmrCredits", "tmrGameover"};

// An event the walk can give. wahl means a place for the mouse kinds, a key, a clock or an end for
// taste, tick and ende, and is unused at 0 for the rest.
struct Ereignis {
    enum class Art {
        klick,
        rechtsklick,
        // A left press held until a release, which may come at another place.
        druck,
        loslassen,
        taste,
        tick,
        // The credits' clock ticked until it stops.
        creditsEnde,
        // Prepared by the walk, which then lets them happen.
        ende,
        speichernScheitert,
        tabelleUnlesbarAmEnde,
    };
    Art art;
    /* the place, key, clock or end, by its index */
    std::size_t wahl = 0;
};
using Art = Ereignis::Art;

// Sequences are stored as positions in this list. Replaying and describing them both look the
// events up here, so the order must hold for the whole walk.
const std::vector<Ereignis>& alleEreignisse() {
    static const std::vector<Ereignis> alle = [] {
        std::vector<Ereignis> e;
        for (const Art art : {Art::klick, Art::druck, Art::loslassen, Art::rechtsklick}) {
            for (std::size_t i = 0; i < orte().size(); ++i) {
                e.push_back({art, i});
            }
        }
        for (std::size_t i = 0; i < std::size(tasten); ++i) {
            e.push_back({Art::taste, i});
        }
        for (std::size_t i = 0; i < std::size(uhren); ++i) {
            e.push_back({Art::tick, i});
        }
        e.push_back({Art::creditsEnde});
        for (std::size_t i = 0; i < enden().size(); ++i) {
            e.push_back({Art::ende, i});
        }
        e.push_back({Art::speichernScheitert});
        e.push_back({Art::tabelleUnlesbarAmEnde});
        return e;
    }();
    return alle;
}

std::string beschreibe(const Ereignis& e) {
    // Looked up for every kind, also for those whose wahl counts keys or ends. The clamp keeps
    // such an index inside orte(); the text is then simply not used.
    const std::string ort = orte()[std::min(e.wahl, orte().size() - 1)]->name;
    switch (e.art) {
    case Art::klick:
        return "click " + ort;
    case Art::rechtsklick:
        return "right click " + ort;
    case Art::druck:
        return "press " + ort;
    case Art::loslassen:
        return "release at " + ort;
    case Art::taste:
        return std::string("key ") + tasten[e.wahl].name;
    case Art::tick:
        return std::string("tick ") + uhrenNamen[e.wahl];
    case Art::creditsEnde:
        return "the credits to their end";
    case Art::ende:
        return beschreibe(enden()[e.wahl]);
    case Art::speichernScheitert:
        return "a save that fails";
    case Art::tabelleUnlesbarAmEnde:
        return "an end over an unreadable table";
    }
    return {};
}

// Keeps the two events with a file fault of their own out of the walks over the unordered and the
// unwritable table, so that there only one cause of trouble is at work.
bool gehoertZumLauf(const Ereignis& e, Dateilage lage) {
    return (e.art != Art::speichernScheitert && e.art != Art::tabelleUnlesbarAmEnde) ||
           lage == Dateilage::wieGeliefert;
}

// The pictures whose presses and releases the view reports.
bool meldet(const Bauteil& bild) {
    // Goes by the address of the plan's pictures, not by their content.
    return &bild == &plan::imgGameover ||
           std::any_of(plan::bildknoepfe.begin(), plan::bildknoepfe.end(),
                       [&](const plan::Bildknopf& k) { return &k.bild == &bild; });
}

// The table's lines without their order. A multiset is needed because equal lines are normal: the
// start table may hold ten of them, which a set would fold into one. A file that cannot be read
// gives an empty result.
std::multiset<std::string> leseTabelle() {
    std::multiset<std::string> zeilen;
    std::ifstream datei(Highscore::dateiName, std::ios::binary);
    for (std::string zeile; std::getline(datei, zeile);) {
        // Line ends and padding are dropped, so that "7;x \r" and "7;x" count as the same line.
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) {
            zeile.pop_back();
        }
        if (!zeile.empty()) {
            zeilen.insert(zeile);
        }
    }
    return zeilen;
}

// A rule broken by one event. gewollt marks a break that is known and stated: it is recorded like
// the others but does not stop the walk.
struct Bruch {
    Regel regel;
    std::string was;
    bool gewollt = false;
};

// An exception out of a handler, as the view's error box would show it.
struct Meldung {
    std::string text;
    bool dateifehler;
    // The highscore list opening, or the banner at a game end: each checks the table and writes
    // it back.
    bool schreibtZurueck;
};

// One fresh model, from its start.
class Lauf {
public:
    explicit Lauf(Dateilage lage) : lage_(lage) {
        // Taken off first: a run over the unwritable table may have left it on, and the start
        // table could not be written then.
        sperreTabellenschreiben(false);
        // Whatever an earlier run saved is deleted, so that each replay begins from the same
        // files.
        std::filesystem::remove_all("system");
        std::filesystem::create_directory("system");
        schreibeStarttabelle();
        auto zufall = std::make_unique<Endenzufall>(typJ);
        // Kept for bereiteEndeVor, which needs the source after it has been moved into the model.
        zufall_ = zufall.get();
        modell_ = std::make_unique<Fenstermodell>(std::move(zufall));
        // Captures this, so the run must not be moved to another address while the model can still
        // call it.
        modell_->beimBeenden([this] { beendet_ = true; });
    }

    bool beendet() const { return beendet_; }

    // Must be true before gib is called. Between a press and its release no other mouse event but
    // the release applies, while keys and clocks still do.
    bool anwendbar(const Ereignis& e) const {
        const Fenstermodell& m = *modell_;
        if (beendet_) {
            return false;
        }
        switch (e.art) {
        case Art::klick:
        case Art::rechtsklick:
        case Art::druck:
            return !gehalten_;
        case Art::loslassen:
            return gehalten_.has_value();
        case Art::taste:
            return true;
        case Art::tick:
            // A clock that stands still gives no ticks.
            return uhr(uhren[e.wahl]).laeuft;
        case Art::creditsEnde:
            return m.tmrCredits().laeuft;
        case Art::ende:
        case Art::tabelleUnlesbarAmEnde:
            // The end comes from the next step of Timer1, which needs a running game and a running
            // clock.
            return m.steuerung().zustand() == Spielzustand::laeuft && m.Timer1().laeuft;
        case Art::speichernScheitert:
            // Without a typed name, or with something over the save picture, the click would cause
            // no failing save, and the exception that pruefeMeldungen demands would be missing.
            return !gehalten_ && !m.name().empty() &&
                   m.obenBei(mitte(plan::imgHighscoreSpeichern)) == &plan::imgHighscoreSpeichern;
        }
        return false;
    }

    // Gives the event, then runs the checks. merkeVorher has to come before fuehreAus, since it
    // asks what lies under the mouse before the handlers change it.
    std::vector<Bruch> gib(const Ereignis& e) {
        const Vorher vorher = merkeVorher(e);
        meldungen_.clear();
        fuehreAus(e);
        std::vector<Bruch> brueche;
        // Also runs after the program's end, because it keeps tabelle_ and the open offer up to
        // date, and its result tells pruefeMeldungen whether an exception is allowed.
        const bool ohneSpeichern = pruefeEintraege(e, vorher.eintrag, brueche);
        // Once the program has ended there is no screen left to judge.
        if (!beendet_) {
            pruefeSchirm(brueche);
        }
        pruefeMeldungen(e, ohneSpeichern, brueche);
        pruefeKnopf(vorher, brueche);
        pruefeAngebot(vorher, brueche);
        return brueche;
    }

    // What decides what the next events do.
    std::string schluessel() const {
        if (beendet_) {
            return "the program ended";
        }
        const Fenstermodell& m = *modell_;
        const Bildschirm b = Bildschirm::von(m);
        std::ostringstream s;
        s << b.kennung();
        const auto merke = [&](bool gilt, const char* name) {
            if (gilt) {
                s << ' ' << name;
            }
        };
        for (std::size_t i = 0; i < std::size(uhren); ++i) {
            merke(uhr(uhren[i]).laeuft, uhrenNamen[i]);
        }
        s << " | focus " << (m.fokus() == Fenstermodell::Fokus::name ? "name" : "window");
        // The name's text is left out: typing "a" twice leads to the same state as typing it once,
        // which keeps the number of states small.
        merke(!m.name().empty(), "| name typed");
        if (gehalten_) {
            s << " | holding at " << orte()[*gehalten_]->name << " on "
              << (gedruecktAuf_ ? gedruecktAuf_->name : "nothing that acts");
        }
        // These two come from the checks and not from the model, but they decide how a later save
        // or exception is judged, so states that differ in them must stay apart.
        merke(angebotOffen_, "| entry unsaved");
        merke(schreibenGesperrt_, "| table cannot be written");
        return s.str();
    }

    // The states that count as home for pruefeHeimweg. The program's end is not one, nor is a menu
    // with help, a back button or a held mouse button.
    bool imHauptmenue() const {
        if (beendet_) {
            return false;
        }
        const Bildschirm b = Bildschirm::von(*modell_);
        return b.name() == "main menu" && !b.hilfe && !b.zurueck && !gehalten_;
    }

private:
    // What the checks need from before the event, because the model no longer has it afterwards.
    struct Vorher {
        Bildschirm bildschirm;
        bool eintrag = false;
        bool nameGetippt = false;
        // The picture a left release in the event falls on, pressed there before, as shown.
        const Bauteil* gewirkt = nullptr;
        // A left release in the event that falls elsewhere than on its pressed picture.
        bool daneben = false;
    };

    const Zeitgeber& uhr(Uhr u) const {
        switch (u) {
        case Uhr::timer1:
            return modell_->Timer1();
        case Uhr::credits:
            return modell_->tmrCredits();
        case Uhr::gameover:
            break;
        }
        return modell_->tmrGameover();
    }

    /* what a press at the point reaches: a picture that reports it, or nothing */
    const Bauteil* gedruecktBei(Punkt p) const {
        // A picture on top that does not report presses blocks the point; those beneath it are not
        // tried.
        const Bauteil* oben = modell_->obenBei(p);
        return oben && meldet(*oben) ? oben : nullptr;
    }

    Vorher merkeVorher(const Ereignis& e) const {
        const Fenstermodell& m = *modell_;
        Vorher v{Bildschirm::von(m), m.sichtbar(plan::pnlHighscore), !m.name().empty()};
        // Left clicks only: a right click leaves gewirkt null, so pruefeKnopf demands no action
        // from it.
        if (e.art == Art::klick) {
            v.gewirkt = gedruecktBei(mitte(*orte()[e.wahl]));
        }
        if (e.art == Art::loslassen && gedruecktAuf_) {
            // The question is what lies on top now, not whether the place is the same: if
            // something has come up over the pressed picture since, a release at the same place
            // falls beside it.
            if (m.obenBei(mitte(*orte()[e.wahl])) == gedruecktAuf_) {
                v.gewirkt = gedruecktAuf_;
            } else {
                v.daneben = true;
            }
        }
        return v;
    }

    // Each handler call the view makes is guarded on its own, as the view's are.
    void bewacht(const std::function<void()>& handler) {
        // Each exception becomes one Meldung and the walk goes on. For a Fehler the screen is read
        // at once, as it tells whether the table was just being written back.
        try {
            handler();
        } catch (const Fehler& fehler) {
            meldungen_.push_back({fehler.what(), true, schreibtZurueck()});
        } catch (const std::exception& fehler) {
            meldungen_.push_back({fehler.what(), false, false});
        }
    }

    bool schreibtZurueck() const {
        const Bildschirm b = Bildschirm::von(*modell_);
        // The open list is known by the menu with the back button, without the menu's buttons and
        // without the credits. The banner alone marks a game's end.
        return (b.menue && b.zurueck && !b.knoepfe && !b.credits) || b.gameover;
    }

    void klicke(const Bauteil& ort, Fenstermodell::Maustaste taste) {
        const Punkt p = mitte(ort);
        // Press and release both go to the picture that was on top before the press. Each is
        // guarded separately, so a press that throws is still followed by its release.
        if (const Bauteil* bild = gedruecktBei(p)) {
            bewacht([&] { modell_->druecke(*bild, taste); });
            bewacht([&] { modell_->lasseLos(*bild, taste, p); });
        }
    }

    void schreibeStarttabelle() {
        std::vector<std::pair<int, std::string>> tabelle(10, {tabellenPunkte, "Anna"});
        if (lage_ == Dateilage::ungeordneteTabelle) {
            // The lowest score now stands first: 0, 7, 7 and so on. In score order the tenth place
            // is therefore 0 and not 7, so an end with 7 points beats it in this table and only
            // ties in the others.
            tabelle.front() = {0, "Null"};
        }
        schreibeDatei(Highscore::dateiName, tabellendatei(tabelle));
        // Read back from the file rather than copied, so that the next comparison sees lines in
        // the same form and does not take the walk's own writing for a save.
        tabelle_ = leseTabelle();
    }

    // The next gravity step ends the game as `ende` says.
    void endeImNaechstenSchritt(Ende ende) {
        // Outside the guard, so that a failed preparation is not counted as an exception of the
        // model.
        bereiteEndeVor(modell_->steuerung(), *modell_, ende, tabellenPunkte, typJ, zufall_);
        bewacht([this] { modell_->Timer1Timer(); });
    }

    void fuehreAus(const Ereignis& e) {
        Fenstermodell& m = *modell_;
        switch (e.art) {
        case Art::klick:
            return klicke(*orte()[e.wahl], Fenstermodell::Maustaste::links);
        case Art::rechtsklick:
            return klicke(*orte()[e.wahl], Fenstermodell::Maustaste::rechts);
        case Art::druck:
            // Noted even if no picture takes the press; the button is down either way.
            gehalten_ = e.wahl;
            gedruecktAuf_ = gedruecktBei(mitte(*orte()[e.wahl]));
            if (gedruecktAuf_) {
                bewacht([&] { m.druecke(*gedruecktAuf_, Fenstermodell::Maustaste::links); });
            }
            return;
        case Art::loslassen:
            if (gedruecktAuf_) {
                bewacht([&] {
                    m.lasseLos(*gedruecktAuf_, Fenstermodell::Maustaste::links,
                               mitte(*orte()[e.wahl]));
                });
            }
            // The button is up even if the handler threw, so both fields are reset together after
            // the call.
            gehalten_.reset();
            gedruecktAuf_ = nullptr;
            return;
        case Art::taste:
            return tippe(m, tasten[e.wahl],
                         [this](const std::function<void()>& handler) { bewacht(handler); });
        case Art::tick:
            switch (uhren[e.wahl]) {
            case Uhr::timer1:
                return bewacht([&] { m.Timer1Timer(); });
            case Uhr::credits:
                return bewacht([&] { m.tmrCreditsTimer(); });
            case Uhr::gameover:
                return bewacht([&] { m.gameoverSchliessen(); });
            }
            return;
        case Art::creditsEnde:
            // Gives the whole run of the credits as one event; the loop relies on a tick stopping
            // the clock in the end.
            while (m.tmrCredits().laeuft) {
                bewacht([&] { m.tmrCreditsTimer(); });
            }
            return;
        case Art::ende:
            // The ends are prepared against ten places of known scores, so lines saved before must
            // be gone.
            schreibeStarttabelle();
            return endeImNaechstenSchritt(enden()[e.wahl]);
        case Art::speichernScheitert:
            // The save fails for want of its directory. Everything is restored within the event,
            // and schreibeStarttabelle also renews tabelle_, so the loss of lines is not noticed
            // as a change.
            std::filesystem::remove_all("system");
            klicke(plan::imgHighscoreSpeichern, Fenstermodell::Maustaste::links);
            std::filesystem::create_directory("system");
            schreibeStarttabelle();
            return;
        case Art::tabelleUnlesbarAmEnde:
            std::filesystem::remove(Highscore::dateiName);
            // Puts a directory where the table file should be while the game ends. remove_all
            // afterwards frees the name again for the start table.
            std::filesystem::create_directory(Highscore::dateiName);
            endeImNaechstenSchritt(Ende::platz);
            std::filesystem::remove_all(Highscore::dateiName);
            schreibeStarttabelle();
            return;
        }
    }

    // The help toggle inverts the back button whether or not help is open: after the credits
    // ended beneath the help, closing it leaves the back button on the menu, and from there on
    // the help button too can stand on the wrong side of the help until the game ends. The
    // rules state each step; nothing is lost.
    void pruefeSchirm(std::vector<Bruch>& brueche) {
        const Bildschirm b = Bildschirm::von(*modell_);
        const std::string s = b.name();
        // Set before the checks below, which pass it on as gewollt, and kept for the rest of the
        // run. The event that first leaves the back button on the menu is thus already counted as
        // stated behaviour.
        zurueckVerirrt_ = zurueckVerirrt_ || (s == "main menu" && b.zurueck && !b.hilfe);
        if (s.starts_with("none")) {
            brueche.push_back({Regel::bildschirme, s});
        }
        if ((s == "main menu" || s == "credits" || s == "list") && b.hilfeButton) {
            brueche.push_back({Regel::bildschirme, "the help button on " + s});
        }
        // Help, credits and list are the screens that may show the back button.
        if (b.zurueck && !b.hilfe && s != "credits" && s != "list") {
            brueche.push_back({Regel::bildschirme, "the back button on " + s, zurueckVerirrt_});
        }
        // The help button should be shown exactly while the help is closed. Equal values are
        // therefore wrong: both true puts it over the help, both false means it is missing.
        if ((s == "game" || s == "pause") && b.hilfeButton == b.hilfe) {
            brueche.push_back({Regel::bildschirme,
                               std::string("the help button ") +
                                   (b.hilfe ? "over the help on " : "missing on ") + s,
                               zurueckVerirrt_});
        }
        if (b.zustand == Spielzustand::laeuft && (b.menue || b.hilfe)) {
            brueche.push_back(
                {Regel::laufendesSpielSichtbar,
                 b.hilfe ? "the game runs beneath the help" : "the game runs beneath the menu"});
        }
        // The name entry may not share the screen with the menu or the credits.
        if (b.eintrag && (b.menue || b.credits)) {
            brueche.push_back({Regel::eintragAllein, "the name entry over the menu"});
        }
    }

    // Every line a save adds must carry the score of the game that offered the entry, once, and
    // an entry that closes without one has an exception saying why. True when it closed so.
    bool pruefeEintraege(const Ereignis& e, bool eintragVorher, std::vector<Bruch>& brueche) {
        const Fenstermodell& m = *modell_;
        const bool eintrag = m.sichtbar(plan::pnlHighscore);
        // A name entry that has just appeared is a new offer. After a prepared end a visible entry
        // counts as new even if one was open before, because it then belongs to another game and
        // score.
        if (eintrag && (!eintragVorher || e.art == Art::ende)) {
            angebotOffen_ = true;
            angebotenePunkte_ = m.steuerung().spielfeld().punkte();
            // The lock goes on with the first offer and not at the start, so the game can still
            // use its table until then. The flag keeps it from being set a second time.
            if (lage_ == Dateilage::unbeschreibbareTabelle && !schreibenGesperrt_) {
                schreibenGesperrt_ = true;
                sperreTabellenschreiben(true);
            }
        }
        const std::multiset<std::string> jetzt = leseTabelle();
        std::multiset<std::string> rest = tabelle_;
        std::vector<std::string> neu;
        for (const std::string& zeile : jetzt) {
            // Finds the lines that were added. Each line read cancels one equal line of the old
            // table: if ten times "7;x" has become nine times "7;x" and one "8;y", nine are
            // cancelled and "8;y" is new. Lines that vanished are not reported.
            if (const auto gefunden = rest.find(zeile); gefunden != rest.end()) {
                rest.erase(gefunden);
            } else {
                neu.push_back(zeile);
            }
        }
        // The comparison for the next event starts from here, so each new line is judged once.
        tabelle_ = jetzt;
        for (const std::string& zeile : neu) {
            // Without an open offer there was nothing left to save.
            if (!angebotOffen_) {
                // The semicolon is part of the comparison, or an offer of 8 points would also
                // accept a line beginning with 80.
                brueche.push_back({Regel::angebotGespeichert, "a second save: " + zeile});
            } else if (!zeile.starts_with(std::to_string(angebotenePunkte_) + ';')) {
                brueche.push_back(
                    {Regel::angebotGespeichert,
                     "offered " + std::to_string(angebotenePunkte_) + " points, saved " + zeile});
            }
            // The first new line uses up the offer, so a second one in the same event is already
            // reported as a second save.
            angebotOffen_ = false;
        }
        // The entry was open, is now closed, and no line used up its offer.
        if (eintragVorher && !eintrag && angebotOffen_) {
            if (meldungen_.empty()) {
                brueche.push_back({Regel::angebotGespeichert,
                                   "the entry of " + std::to_string(angebotenePunkte_) +
                                       " points closed, nothing was saved and no exception said "
                                       "why"});
            }
            // Ends the offer here too, or a later line would be taken for its save.
            angebotOffen_ = false;
            return true;
        }
        return false;
    }

    // An exception only for a file fault: one the walk made, an offered entry the table did not
    // take, or a table that cannot be written back as the list opens or a game ends.
    void pruefeMeldungen(const Ereignis& e, bool ohneSpeichern, std::vector<Bruch>& brueche) {
        const bool fehlerGemacht =
            e.art == Art::speichernScheitert || e.art == Art::tabelleUnlesbarAmEnde;
        // The limit for exceptions: one if the walk made a fault or an entry closed unsaved,
        // otherwise none.
        const std::size_t erwartet = fehlerGemacht || ohneSpeichern ? 1 : 0;
        std::vector<std::string> andere;
        for (const Meldung& meldung : meldungen_) {
            // A fault that is not about files is a break whatever the event was, and is left out
            // of the count below.
            if (!meldung.dateifehler) {
                brueche.push_back({Regel::meldungen, "not a file fault: " + meldung.text});
            } else if (!(meldung.schreibtZurueck && schreibenGesperrt_)) {
                andere.push_back(meldung.text);
            }
        }
        // A fault made by the walk must give exactly one exception. In the other cases fewer than
        // the limit will do: an entry that closed unsaved and without any message has been
        // reported by pruefeEintraege already.
        if (fehlerGemacht ? andere.size() != erwartet : andere.size() > erwartet) {
            brueche.push_back(
                {Regel::meldungen, std::to_string(andere.size()) + " exception(s)" +
                                       (andere.empty() ? "" : ": " + andere.front())});
        }
    }

    // What each button is for, as what it leaves on screen; the save needs a name, and the
    // banner's click closes it.
    bool hatGewirkt(const Bauteil& bild, const Vorher& v) const {
        // The banner is handled before knopfVon, since it is not one of the buttons with an
        // Aktion.
        if (&bild == &plan::imgGameover) {
            return !Bildschirm::von(*modell_).gameover;
        }
        const plan::Aktion aktion = plan::knopfVon(bild).aktion;
        // Only the quit button may have ended the program; for any other button this was not its
        // action.
        if (beendet_) {
            return aktion == plan::Aktion::programmBeenden;
        }
        const Bildschirm b = Bildschirm::von(*modell_);
        switch (aktion) {
        case plan::Aktion::spielStarten:
            return b.zustand != Spielzustand::keinSpiel;
        case plan::Aktion::highscoresZeigen:
            return b.zurueck && !b.knoepfe;
        case plan::Aktion::creditsStarten:
            return b.credits;
        case plan::Aktion::programmBeenden:
            // Reached only while the program still runs, so quitting did not work.
            return false;
        case plan::Aktion::zurueck:
            return !b.hilfe && !b.zurueck;
        case plan::Aktion::pauseWeiter:
            return !b.pause && b.zustand == Spielzustand::laeuft;
        case plan::Aktion::pauseBeenden:
            return b.zustand == Spielzustand::keinSpiel;
        case plan::Aktion::hilfeUmschalten:
            // A toggle has no fixed result, so the help is compared with what was shown before the
            // event.
            return b.hilfe != v.bildschirm.hilfe;
        case plan::Aktion::highscoreSpeichern:
            // Without a name the save may do nothing. With one the entry must be closed, even if
            // the table did not take the line.
            return !v.nameGetippt || !b.eintrag;
        }
        return true;
    }

    void pruefeKnopf(const Vorher& v, std::vector<Bruch>& brueche) const {
        // A release beside the pressed picture must leave no trace: the program goes on, the whole
        // Bildschirm is equal to the one before, and no exception came.
        if (v.daneben &&
            (beendet_ || !(Bildschirm::von(*modell_) == v.bildschirm) || !meldungen_.empty())) {
            brueche.push_back({Regel::knopfWirkt, "released off the pressed picture on " +
                                                      v.bildschirm.name() +
                                                      ", and something happened"});
        }
        // No left release fell on its pressed picture, so there is no action to look for.
        if (!v.gewirkt) {
            return;
        }
        const std::string name = v.gewirkt->name;
        if (!hatGewirkt(*v.gewirkt, v)) {
            brueche.push_back({Regel::knopfWirkt, "released over " + name + " on " +
                                                      v.bildschirm.name() + ", it did nothing"});
        }
        // Going back from the help over a paused game must leave the game running; pausiert or
        // keinSpiel afterwards is a break.
        if (v.gewirkt == &plan::imgZurueck && v.bildschirm.hilfe &&
            v.bildschirm.zustand == Spielzustand::pausiert && !beendet_ &&
            modell_->steuerung().zustand() != Spielzustand::laeuft) {
            brueche.push_back({Regel::zurueckSetztFort,
                               "the game paused beneath the help still waits after " + name});
        }
    }

    // A game that ends without a file fault asks for a name exactly when the score it shows
    // beats the tenth of the table's lines in score order.
    void pruefeAngebot(const Vorher& v, std::vector<Bruch>& brueche) const {
        const Fenstermodell& m = *modell_;
        // Only the event in which a game ends is judged: there was one before and there is none
        // now. An exception rules the check out, as the table may then not have been read.
        if (v.bildschirm.zustand == Spielzustand::keinSpiel || !meldungen_.empty() ||
            m.steuerung().zustand() != Spielzustand::keinSpiel) {
            return;
        }
        std::vector<int> punkte;
        for (const std::string& zeile : leseTabelle()) {
            // A line starts with its score, up to the first semicolon.
            punkte.push_back(std::stoi(zeile.substr(0, zeile.find(';'))));
        }
        // The multiset sorts the lines as text, which puts "10" before "7", so the scores are
        // sorted again as numbers, highest first.
        std::sort(punkte.begin(), punkte.end(), std::greater<>());
        // Taken from the label the player sees and not from the field's own count.
        const int gezeigt = std::stoi(m.text(plan::lblScore));
        // A tie does not beat the table: against a tenth place of 7, a score of 7 gets no name
        // entry and 8 does. With fewer than ten lines any score is enough.
        const bool schlaegt = punkte.size() < 10 || gezeigt > punkte[9];
        if (schlaegt != m.sichtbar(plan::pnlHighscore)) {
            brueche.push_back(
                {Regel::angebotNachEndstand,
                 "the game ended showing " + std::to_string(gezeigt) +
                     " points against a tenth place of " +
                     (punkte.size() < 10 ? "none" : std::to_string(punkte[9])) +
                     (schlaegt ? ", and no name was asked for" : ", and a name was asked for")});
        }
    }

    Dateilage lage_;
    /* owned by the model's controller */
    Endenzufall* zufall_ = nullptr;
    std::unique_ptr<Fenstermodell> modell_;
    bool beendet_ = false;
    std::vector<Meldung> meldungen_;
    // The table's lines as last seen; the next event's lines are compared with them.
    std::multiset<std::string> tabelle_;
    // True from the moment an entry is offered until a line is saved or the entry closes.
    bool angebotOffen_ = false;
    // Has a meaning only while angebotOffen_ is true.
    int angebotenePunkte_ = 0;
    bool schreibenGesperrt_ = false;
    bool zurueckVerirrt_ = false;
    /* the place where the left button is held, and the picture that got the press there */
    std::optional<std::size_t> gehalten_;
    // Null while nothing is held, and also while the button is held over a place that took no
    // press.
    const Bauteil* gedruecktAuf_ = nullptr;
};

// One state of the walk: a shortest sequence that reaches it, that sequence's length, and where
// each event tried from it led.
struct Knoten {
    Folge weg;
    int stufe = 0;
    bool heim = false;
    /* event -> the state it led to */
    std::map<int, std::string> kanten;
};

// Keeps each broken rule once, with the shortest sequence that breaks it.
class Protokoll {
public:
    // Keeps a reference, so the Ergebnis must outlive it.
    explicit Protokoll(Ergebnis& ergebnis) : ergebnis_(ergebnis) {}

    void merke(const std::vector<Bruch>& brueche, const Folge& folge) {
        for (const Bruch& bruch : brueche) {
            // Two breaks are the same if rule, text and gewollt agree. The plus sign keeps a
            // stated break apart from an unstated one with the same text, so neither hides the
            // other.
            const std::string art =
                beschreibe(bruch.regel) + bruch.was + (bruch.gewollt ? "+" : "");
            // The value offered is the position the new entry is about to get. If the key is
            // already known, stelle holds the earlier position instead.
            const auto [stelle, neu] = gemeldet_.try_emplace(art, ergebnis_.verstoesse.size());
            if (neu) {
                ergebnis_.verstoesse.push_back({bruch.regel, bruch.was, folge, bruch.gewollt});
            } else if (Verstoss& alt = ergebnis_.verstoesse[stelle->second];
                       folge.size() < alt.folge.size()) {
                alt.folge = folge;
            }
        }
    }

    // Stated breaks do not count, so the walk goes on past them.
    bool gebrochen() const {
        return std::any_of(ergebnis_.verstoesse.begin(), ergebnis_.verstoesse.end(),
                           [](const Verstoss& v) { return !v.gewollt; });
    }

private:
    Ergebnis& ergebnis_;
    std::map<std::string, std::size_t> gemeldet_;
};

// Brings a fresh model along the sequence; false where an event no longer applies.
bool wiederhole(Lauf& lauf, const Folge& folge) {
    for (const int i : folge) {
        const Ereignis& e = alleEreignisse()[static_cast<std::size_t>(i)];
        if (!lauf.anwendbar(e)) {
            return false;
        }
        // gib and not just fuehreAus, because the checks also carry on tabelle_, the open offer
        // and the write lock. The breaks it returns are dropped: they were recorded when each
        // event was first tried.
        lauf.gib(e);
    }
    return true;
}

// Backwards from the main menu over the transitions walked: the quit button leads to the
// program's end, which is no way home.
void pruefeHeimweg(const std::map<std::string, Knoten>& knoten, Protokoll& protokoll) {
    const std::set<std::string> daheim = mitHeimweg(knoten);
    for (const auto& [schluessel, k] : knoten) {
        // The program's end is left out, since no event leads on from it and it would be reported
        // every time.
        if (schluessel != "the program ended" && !daheim.contains(schluessel)) {
            protokoll.merke({{Regel::heimweg, "no way back from " + schluessel}}, k.weg);
        }
    }
}

} // namespace

std::string beschreibe(Dateilage lage) {
    switch (lage) {
    case Dateilage::wieGeliefert:
        return "as shipped";
    case Dateilage::ungeordneteTabelle:
        return "unordered table";
    case Dateilage::unbeschreibbareTabelle:
        return "unwritable table";
    }
    return {};
}

// Letters only, so that it can serve as part of a googletest name, which allows no spaces.
std::string kennung(Dateilage lage) {
    switch (lage) {
    case Dateilage::wieGeliefert:
        return "WieGeliefert";
    case Dateilage::ungeordneteTabelle:
        return "UngeordneteTabelle";
    case Dateilage::unbeschreibbareTabelle:
        return "UnbeschreibbareTabelle";
    }
    return {};
}

// Protokoll uses this text in its key, so each rule needs a text of its own.
std::string beschreibe(Regel regel) {
    switch (regel) {
    case Regel::bildschirme:
        return "1 screens";
    case Regel::laufendesSpielSichtbar:
        return "2 running game on screen";
    case Regel::eintragAllein:
        return "3 entry alone";
    case Regel::angebotGespeichert:
        return "4 an offered entry is stored with its score, once, or an exception says why";
    case Regel::heimweg:
        return "5 way home";
    case Regel::meldungen:
        return "6 an exception only for a file fault, once";
    case Regel::knopfWirkt:
        return "8 a left release over a shown button that the press was on performs its action, "
               "and none otherwise";
    case Regel::zurueckSetztFort:
        return "10 Zurück resumes the game paused beneath the help";
    case Regel::angebotNachEndstand:
        return "11 a game's end asks for a name exactly when the score it shows beats the table";
    case Regel::wiederholung:
        return "replay";
    }
    return {};
}

std::string beschreibe(const Folge& folge) {
    std::string text;
    for (const int i : folge) {
        text +=
            (text.empty() ? "" : ", ") + beschreibe(alleEreignisse()[static_cast<std::size_t>(i)]);
    }
    // The empty sequence stands for the state before any event.
    return text.empty() ? "(the start)" : text;
}

Ergebnis gehe(Dateilage lage) {
    // Comes before any Lauf, because each one clears system in the current directory.
    const Arbeitsverzeichnis verzeichnis;
    Ergebnis ergebnis;
    Protokoll protokoll(ergebnis);
    std::map<std::string, Knoten> knoten;
    std::vector<std::vector<std::string>> stufen(1);
    {
        // Only reads the start state; the run ends with this block, before the loop builds its own
        // on the same files.
        const Lauf lauf(lage);
        knoten.emplace(lauf.schluessel(), Knoten{{}, 0, lauf.imHauptmenue(), {}});
        stufen[0].push_back(lauf.schluessel());
    }
    const auto& ereignisse = alleEreignisse();
    int stufe = 0;
    // The check for broken rules stands between levels, so a level once begun is walked to its
    // end.
    for (; stufe < static_cast<int>(stufen.size()) && !protokoll.gebrochen(); ++stufe) {
        // Copied, since adding the next level to stufen may reallocate it during the loop.
        const std::vector<std::string> ziele = stufen[static_cast<std::size_t>(stufe)];
        for (const std::string& ziel : ziele) {
            // One run finds the events that apply and tries the first; each other gets its own.
            auto lauf = std::make_unique<Lauf>(lage);
            const Folge weg = knoten.at(ziel).weg;
            // A different key after the same events means that something outside the key decides
            // what happens. The state is reported and its events are not tried.
            if (!wiederhole(*lauf, weg) || lauf->schluessel() != ziel) {
                protokoll.merke({{Regel::wiederholung, "does not reach " + ziel + " again"}}, weg);
                continue;
            }
            std::vector<int> anwendbar;
            for (std::size_t i = 0; i < ereignisse.size(); ++i) {
                // All events are asked before one is given, as the first one moves the run on to
                // another state.
                if (gehoertZumLauf(ereignisse[i], lage) && lauf->anwendbar(ereignisse[i])) {
                    anwendbar.push_back(static_cast<int>(i));
                }
            }
            for (const int i : anwendbar) {
                // The run that answered anwendbar is used for the first event; each further event
                // needs a fresh one brought along weg.
                if (!lauf) {
                    lauf = std::make_unique<Lauf>(lage);
                    wiederhole(*lauf, weg);
                }
                Folge folge = weg;
                folge.push_back(i);
                protokoll.merke(lauf->gib(ereignisse[static_cast<std::size_t>(i)]), folge);
                ++ergebnis.uebergaenge;
                // Key and menu test are read before the reset, which destroys the model and frees
                // the files for the next run.
                const std::string dort = lauf->schluessel();
                const bool heim = lauf->imHauptmenue();
                lauf.reset();
                knoten.at(ziel).kanten[i] = dort;
                // A known state keeps its first and shortest sequence; only the edge is new.
                if (!knoten.contains(dort)) {
                    knoten.emplace(dort, Knoten{folge, stufe + 1, heim, {}});
                    if (static_cast<int>(stufen.size()) <= stufe + 1) {
                        stufen.emplace_back();
                    }
                    stufen[static_cast<std::size_t>(stufe) + 1].push_back(dort);
                }
            }
        }
    }
    ergebnis.tiefe = stufe;
    // Equal only if no level was left waiting. If levels 0 to 2 exist and the walk stops after
    // level 1, stufe is 2 and the size is 3.
    ergebnis.fixpunkt = stufe == static_cast<int>(stufen.size());
    ergebnis.zustaende = static_cast<long>(knoten.size());
    // The way home can be judged only when all edges are known; an unwalked state has none.
    if (ergebnis.fixpunkt) {
        pruefeHeimweg(knoten, protokoll);
    }
    // Lifts a lock the last run may have left, so that it does not reach past this walk.
    sperreTabellenschreiben(false);
    return ergebnis;
}

} // namespace rundgang
