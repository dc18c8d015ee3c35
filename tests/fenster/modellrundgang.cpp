/*
 * Searches the states a Fenstermodell can reach and collects the rules broken on the way. gehe
 * names each state by Lauf::schluessel and keeps the event sequence that reached it first; to try
 * an event there it builds a fresh Lauf, replays that sequence and hands the event to gib. gib
 * notes the screen, runs the handlers with their exceptions caught, and gives the before and the
 * after to the Regelwerk. Runs share the system directory and the write lock, so each is destroyed
 * before the next is built.
 */
#include "modellrundgang.h"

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
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace modellrundgang {

namespace {

using regeln::Bruch;
using regeln::Folge;
using regeln::Regel;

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
    // alleEnden comes first and endenMitO after it; the wahl of an Art::ende event is a position
    // in this joined list.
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
        // The banner comes last: with n buttons its index is n.
        o.push_back(&plan::imgGameover);
        return o;
    }();
    return alle;
}

Punkt mitte(const Bauteil& bild) {
    return plan::imFenster(bild).mitte();
}

// The keys the walk gives, as the Qt view gives them.
constexpr Tastendruck tasten[] = {
    tastendruck::links,   tastendruck::rechts, tastendruck::hoch, tastendruck::runter,
    tastendruck::escape,  tastendruck::f1,     tastendruck::h,    tastendruck::grossH,
    tastendruck::eingabe, tastendruck::a,
};

enum class Modelluhr { timer1, credits, gameover };
constexpr Modelluhr uhren[] = {Modelluhr::timer1, Modelluhr::credits, Modelluhr::gameover};
// Same order as uhren, since one index picks from both: 1 is Modelluhr::credits and "tmrCredits".
constexpr const char* uhrenNamen[] = {"Timer1", "tmrCredits", "tmrGameover"};

// One thing the walk can do to a model. Which list wahl points into depends on art: orte() for the
// four mouse kinds, tasten for a key, uhren for a tick, enden() for an end. The other kinds leave
// it at 0.
struct Modellereignis {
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
using Art = Modellereignis::Art;

// A Folge holds positions in this list, so the order must not change while sequences are in use.
const std::vector<Modellereignis>& alleEreignisse() {
    static const std::vector<Modellereignis> alle = [] {
        std::vector<Modellereignis> e;
        // With n places, clicks take the positions 0 to n-1, presses n to 2n-1, releases 2n to
        // 3n-1 and right clicks 3n to 4n-1.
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

std::string beschreibe(const Modellereignis& e) {
    // The place is looked up before the kind is known. A wahl that points into another list may
    // lie past the last place, so it is clamped; only the mouse kinds use the result.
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

// The two events that damage the files are tried only on the table as shipped. All others belong
// to every walk.
bool gehoertZumLauf(const Modellereignis& e, Dateilage lage) {
    return (e.art != Art::speichernScheitert && e.art != Art::tabelleUnlesbarAmEnde) ||
           lage == Dateilage::wieGeliefert;
}

// The pictures whose presses and releases the view reports.
bool meldet(const Bauteil& bild) {
    // Pictures are compared by address, so the argument must be the plan's own object; a copy
    // would never match.
    return &bild == &plan::imgGameover ||
           std::any_of(plan::bildknoepfe.begin(), plan::bildknoepfe.end(),
                       [&](const plan::Bildknopf& k) { return &k.bild == &bild; });
}

// One fresh model, from its start.
class Lauf {
public:
    explicit Lauf(Dateilage lage)
        : lage_(lage), regeln_(lage == Dateilage::unbeschreibbareTabelle) {
        // The lock outlives the run that set it, so it has to be lifted before the start table is
        // written.
        sperreTabellenschreiben(false);
        std::filesystem::remove_all("system");
        std::filesystem::create_directory("system");
        schreibeStarttabelle();
        auto zufall = std::make_unique<Endenzufall>(typJ);
        // The pointer is taken before the move, after which the model's side owns the source; it
        // is good only as long as modell_ lives.
        zufall_ = zufall.get();
        modell_ = std::make_unique<Fenstermodell>(std::move(zufall));
        // The callback holds this, so a Lauf must stay at its address while its model lives.
        modell_->beimBeenden([this] { beendet_ = true; });
    }

    bool beendet() const { return beendet_; }

    // Whether the event can happen now. While the left button is held, no click and no further
    // press can begin, but keys and clocks go on; after the program's end nothing applies.
    bool anwendbar(const Modellereignis& e) const {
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
            return uhr(uhren[e.wahl]).laeuft;
        case Art::creditsEnde:
            return m.tmrCredits().laeuft;
        case Art::ende:
        case Art::tabelleUnlesbarAmEnde:
            // A prepared end is brought about by one step of Timer1, so the game must be running
            // and that clock too.
            return m.steuerung().zustand() == Spielzustand::laeuft && m.Timer1().laeuft;
        case Art::speichernScheitert:
            // The failing save needs a typed name and the save picture on top; otherwise the click
            // would not reach the save and no failure could be expected.
            return !gehalten_ && !m.name().empty() &&
                   m.obenBei(mitte(plan::imgHighscoreSpeichern)) == &plan::imgHighscoreSpeichern;
        }
        return false;
    }

    // Gives one event and returns the rules it broke. The state before must be noted first,
    // because the handlers change what the mouse falls on, and the messages are cleared so that
    // the rules see those of this event alone.
    std::vector<Bruch> gib(const Modellereignis& e) {
        const regeln::Vorher vorher = merkeVorher(e);
        meldungen_.clear();
        fuehreAus(e);
        const Fenstermodell& m = *modell_;
        const regeln::Nachher nachher{beendet_,
                                      Bildschirm::von(m),
                                      m.sichtbar(plan::pnlHighscore),
                                      m.steuerung().spielfeld().punkte(),
                                      std::stoi(m.text(plan::lblScore)),
                                      meldungen_};
        // The first flag says that the walk itself made a file fault, the second that it prepared
        // a game's end.
        return regeln_.pruefe(vorher, nachher,
                              e.art == Art::speichernScheitert ||
                                  e.art == Art::tabelleUnlesbarAmEnde,
                              e.art == Art::ende);
    }

    // What decides what the next events do.
    std::string schluessel() const {
        // All ended runs share one state, whatever came before, and no event applies in it.
        if (beendet_) {
            return "the program ended";
        }
        const Fenstermodell& m = *modell_;
        const Bildschirm b = Bildschirm::von(m);
        std::ostringstream s;
        s << b.kennung();
        for (std::size_t i = 0; i < std::size(uhren); ++i) {
            regeln::merke(s, uhr(uhren[i]).laeuft, uhrenNamen[i]);
        }
        s << " | focus " << (m.fokus() == Fenstermodell::Fokus::name ? "name" : "window");
        // Only whether a name is there counts, not its text; otherwise each further letter typed
        // would make a new state.
        regeln::merke(s, !m.name().empty(), "| name typed");
        if (gehalten_) {
            // Place and picture both count: a press that reached nothing still has to be released,
            // but its release calls no handler.
            s << " | holding at " << orte()[*gehalten_]->name << " on "
              << (gedruecktAuf_ ? gedruecktAuf_->name : "nothing that acts");
        }
        // What the rules remember is part of the state too, as it bears on how later events are
        // judged.
        regeln_.merkeIn(s);
        return s.str();
    }

    // Strict on purpose of the key: a menu with help, a back button or a held mouse button does
    // not count as home.
    bool imHauptmenue() const {
        if (beendet_) {
            return false;
        }
        const Bildschirm b = Bildschirm::von(*modell_);
        return b.name() == "main menu" && !b.hilfe && !b.zurueck && !gehalten_;
    }

private:
    const Zeitgeber& uhr(Modelluhr u) const {
        switch (u) {
        case Modelluhr::timer1:
            return modell_->Timer1();
        case Modelluhr::credits:
            return modell_->tmrCredits();
        case Modelluhr::gameover:
            break;
        }
        return modell_->tmrGameover();
    }

    /* what a press at the point reaches: a picture that reports it, or nothing */
    const Bauteil* gedruecktBei(Punkt p) const {
        // Only the topmost picture is asked. One that does not report its presses hides whatever
        // lies beneath it.
        const Bauteil* oben = modell_->obenBei(p);
        return oben && meldet(*oben) ? oben : nullptr;
    }

    // Works out, before any handler runs, where a left release will fall. A click counts for the
    // picture on top at its place; a release counts only if the pressed picture is on top there,
    // and is marked daneben otherwise. Right clicks set neither.
    regeln::Vorher merkeVorher(const Modellereignis& e) const {
        const Fenstermodell& m = *modell_;
        regeln::Vorher v{Bildschirm::von(m), m.sichtbar(plan::pnlHighscore), !m.name().empty()};
        if (e.art == Art::klick) {
            v.gewirkt = gedruecktBei(mitte(*orte()[e.wahl]));
        }
        if (e.art == Art::loslassen && gedruecktAuf_) {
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
        // A Fehler is noted as a file fault, any other std::exception as something else. The
        // screen is read right after the throw, because a later handler call of the same event may
        // change it.
        try {
            handler();
        } catch (const Fehler& fehler) {
            meldungen_.push_back(
                {fehler.what(), true, regeln::schreibtZurueck(Bildschirm::von(*modell_))});
        } catch (const std::exception& fehler) {
            meldungen_.push_back({fehler.what(), false, false});
        }
    }

    // The picture is chosen once, before the press, and gets the release too, even if the press
    // handler put something else on top. An exception from the press does not keep the release
    // from being given.
    void klicke(const Bauteil& ort, Fenstermodell::Maustaste taste) {
        const Punkt p = mitte(ort);
        if (const Bauteil* bild = gedruecktBei(p)) {
            bewacht([&] { modell_->druecke(*bild, taste); });
            bewacht([&] { modell_->lasseLos(*bild, taste, p); });
        }
    }

    void schreibeStarttabelle() {
        schreibeDatei(Highscore::dateiName, tabellendatei(starttabelle(lage_, tabellenPunkte)));
        regeln_.tabelleGeschrieben();
    }

    // The next gravity step ends the game as `ende` says.
    void endeImNaechstenSchritt(Ende ende) {
        // The preparation is not guarded: an exception here leaves the walk instead of being taken
        // for a message of the model.
        bereiteEndeVor(modell_->steuerung(), *modell_, ende, tabellenPunkte, typJ, zufall_);
        bewacht([this] { modell_->Timer1Timer(); });
    }

    void fuehreAus(const Modellereignis& e) {
        Fenstermodell& m = *modell_;
        switch (e.art) {
        case Art::klick:
            return klicke(*orte()[e.wahl], Fenstermodell::Maustaste::links);
        case Art::rechtsklick:
            return klicke(*orte()[e.wahl], Fenstermodell::Maustaste::rechts);
        case Art::druck:
            // Set even when the press reaches nothing, so that a release has to follow before the
            // next press.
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
            // Cleared after the handler, which still needs the pressed picture; a caught exception
            // does not prevent it.
            gehalten_.reset();
            gedruecktAuf_ = nullptr;
            return;
        case Art::taste:
            return tippe(m, tasten[e.wahl],
                         [this](const std::function<void()>& handler) { bewacht(handler); });
        case Art::tick:
            switch (uhren[e.wahl]) {
            case Modelluhr::timer1:
                return bewacht([&] { m.Timer1Timer(); });
            case Modelluhr::credits:
                return bewacht([&] { m.tmrCreditsTimer(); });
            case Modelluhr::gameover:
                return bewacht([&] { m.gameoverSchliessen(); });
            }
            return;
        case Art::creditsEnde:
            // Only a tick that stops the clock ends this loop.
            while (m.tmrCredits().laeuft) {
                bewacht([&] { m.tmrCreditsTimer(); });
            }
            return;
        case Art::ende:
            // Earlier saves may have changed the table, so each prepared end starts from the known
            // one.
            schreibeStarttabelle();
            return endeImNaechstenSchritt(enden()[e.wahl]);
        case Art::speichernScheitert:
            // Without the directory the save has nowhere to write. Directory and table are put
            // back right after the click, so the fault lasts for this event alone.
            std::filesystem::remove_all("system");
            klicke(plan::imgHighscoreSpeichern, Fenstermodell::Maustaste::links);
            std::filesystem::create_directory("system");
            schreibeStarttabelle();
            return;
        case Art::tabelleUnlesbarAmEnde:
            std::filesystem::remove(Highscore::dateiName);
            // A directory under the table's name cannot be read as a file. It has to go before the
            // start table can be written again.
            std::filesystem::create_directory(Highscore::dateiName);
            endeImNaechstenSchritt(Ende::platz);
            std::filesystem::remove_all(Highscore::dateiName);
            schreibeStarttabelle();
            return;
        }
    }

    Dateilage lage_;
    /* owned by the model's controller */
    Endenzufall* zufall_ = nullptr;
    std::unique_ptr<Fenstermodell> modell_;
    // Set by the model's callback; from then on schluessel and anwendbar no longer look at the
    // model.
    bool beendet_ = false;
    std::vector<regeln::Meldung> meldungen_;
    regeln::Regelwerk regeln_;
    /* the place where the left button is held, and the picture that got the press there */
    std::optional<std::size_t> gehalten_;
    const Bauteil* gedruecktAuf_ = nullptr;
};

// A state found by the walk. weg is a shortest sequence to it, and stufe is that sequence's
// length.
struct Knoten {
    Folge weg;
    int stufe = 0;
    bool heim = false;
    /* event -> the state it led to */
    std::map<int, std::string> kanten;
};

// Backwards from the main menu over the transitions walked: the quit button leads to the
// program's end, which is no way home.
void pruefeHeimweg(const std::map<std::string, Knoten>& knoten, regeln::Protokoll& protokoll) {
    const std::set<std::string> daheim = mitHeimweg(knoten);
    for (const auto& [schluessel, k] : knoten) {
        if (schluessel != "the program ended" && !daheim.contains(schluessel)) {
            protokoll.merke({{Regel::heimweg, "no way back from " + schluessel}}, k.weg);
        }
    }
}

} // namespace

std::string beschreibe(const Folge& folge) {
    return regeln::beschreibe(folge, alleEreignisse());
}

regeln::Ergebnis gehe(Dateilage lage) {
    // Must exist before the first Lauf, which deletes and rebuilds system in the current
    // directory.
    const Arbeitsverzeichnis verzeichnis;
    regeln::Ergebnis ergebnis;
    regeln::Protokoll protokoll(ergebnis);
    std::map<std::string, Knoten> knoten;
    // stufen[n] holds the keys of the states first reached after n events.
    std::vector<std::vector<std::string>> stufen(1);
    {
        const Lauf lauf(lage);
        knoten.emplace(lauf.schluessel(), Knoten{{}, 0, lauf.imHauptmenue(), {}});
        stufen[0].push_back(lauf.schluessel());
    }
    const auto& ereignisse = alleEreignisse();
    int stufe = 0;
    for (; stufe < static_cast<int>(stufen.size()) && !regeln::gebrochen(ergebnis); ++stufe) {
        // A copy, because emplace_back below may move the outer vector's elements while this level
        // is still being walked.
        const std::vector<std::string> ziele = stufen[static_cast<std::size_t>(stufe)];
        for (const std::string& ziel : ziele) {
            // One run finds the events that apply and tries the first; each other gets its own.
            auto lauf = std::make_unique<Lauf>(lage);
            const Folge weg = knoten.at(ziel).weg;
            ++ergebnis.laeufe;
            ergebnis.ereignisse += static_cast<long>(weg.size());
            // The same events must lead to the same key. If they do not, nothing tried from here
            // would belong to this state, so it is reported and left.
            if (!regeln::wiederhole(*lauf, weg, ereignisse) || lauf->schluessel() != ziel) {
                protokoll.merke({{Regel::wiederholung, "does not reach " + ziel + " again"}}, weg);
                continue;
            }
            // Gathered in full before the first event is given, since that event changes the run.
            std::vector<int> anwendbar;
            for (std::size_t i = 0; i < ereignisse.size(); ++i) {
                if (gehoertZumLauf(ereignisse[i], lage) && lauf->anwendbar(ereignisse[i])) {
                    anwendbar.push_back(static_cast<int>(i));
                }
            }
            for (const int i : anwendbar) {
                // Empty after the first event: a state with five events takes five runs, the first
                // of them already brought here.
                if (!lauf) {
                    lauf = std::make_unique<Lauf>(lage);
                    regeln::wiederhole(*lauf, weg, ereignisse);
                    ++ergebnis.laeufe;
                    ergebnis.ereignisse += static_cast<long>(weg.size());
                }
                Folge folge = weg;
                folge.push_back(i);
                protokoll.merke(lauf->gib(ereignisse[static_cast<std::size_t>(i)]), folge);
                ++ergebnis.uebergaenge;
                // Counts replayed events as well: trying one event after a sequence of three adds
                // four here, but one to uebergaenge.
                ++ergebnis.ereignisse;
                const std::string dort = lauf->schluessel();
                const bool heim = lauf->imHauptmenue();
                lauf.reset();
                knoten.at(ziel).kanten[i] = dort;
                // The first arrival keeps its sequence, which is a shortest one because the levels
                // are walked in order. Later arrivals only add an edge.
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
    // True when every level was walked: with levels 0 to 4, stufe ends at 5, the size of stufen. A
    // broken rule stops the walk earlier if a further level is waiting.
    ergebnis.fixpunkt = stufe == static_cast<int>(stufen.size());
    for (const auto& [schluessel, k] : knoten) {
        ergebnis.zustaende[schluessel] = k.weg;
    }
    // Before the fixpoint, states not yet walked have no edges and would wrongly seem to have no
    // way home.
    if (ergebnis.fixpunkt) {
        pruefeHeimweg(knoten, protokoll);
    }
    // The last run may have left the lock on, and the caller must not inherit it.
    sperreTabellenschreiben(false);
    return ergebnis;
}

} // namespace modellrundgang
