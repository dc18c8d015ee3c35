#include "regeln.h"

#include "highscore.h"
#include "schreibsperre.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace regeln {

namespace plan = fensterplan;

std::string beschreibe(Regel regel) {
    switch (regel) {
    case Regel::bildschirme:
        return "1 screens";
    case Regel::laufendesSpielSichtbar:
        return "2 running game on screen";
    case Regel::eintragAllein:
        return "3 entry alone";
    case Regel::angebotGespeichert:
        return "4 an offered entry is stored with its score, once, or a message says why";
    case Regel::heimweg:
        return "5 way home";
    case Regel::meldungen:
        return "6 a message only for a file fault, once";
    case Regel::desktop:
        return "7 desktop";
    case Regel::knopfWirkt:
        return "8 a left release over a shown button that the press was on performs its action, "
               "and none otherwise";
    case Regel::keineMeldungImSpiel:
        return "9 no message box over a running game or a held mouse button";
    case Regel::zurueckSetztFort:
        return "10 Zurück resumes the game paused beneath the help";
    case Regel::angebotNachEndstand:
        return "11 a game's end asks for a name exactly when the score it shows beats the table";
    case Regel::ansicht:
        return "12 the window shows what the model holds";
    case Regel::wiederholung:
        return "replay";
    }
    return {};
}

bool gebrochen(const Ergebnis& ergebnis) {
    return std::any_of(ergebnis.verstoesse.begin(), ergebnis.verstoesse.end(),
                       [](const Verstoss& v) { return !v.gewollt; });
}

void Protokoll::merke(const std::vector<Bruch>& brueche, const Folge& folge) {
    for (const Bruch& bruch : brueche) {
        const std::string art = beschreibe(bruch.regel) + bruch.was + (bruch.gewollt ? "+" : "");
        const auto [stelle, neu] = gemeldet_.try_emplace(art, ergebnis_.verstoesse.size());
        if (neu) {
            ergebnis_.verstoesse.push_back({bruch.regel, bruch.was, folge, bruch.gewollt});
        } else if (Verstoss& alt = ergebnis_.verstoesse[stelle->second];
                   folge.size() < alt.folge.size()) {
            alt.folge = folge;
        }
    }
}

void berichte(const Ergebnis& ergebnis, const std::string& lauf,
              const std::function<std::string(const Folge&)>& beschreibeFolge, double sekunden) {
    std::ostringstream gewollt;
    for (const Verstoss& verstoss : ergebnis.verstoesse) {
        std::ostringstream text;
        text << "rule " << beschreibe(verstoss.regel) << ": " << verstoss.was
             << "\n    after: " << beschreibeFolge(verstoss.folge);
        if (verstoss.gewollt) {
            gewollt << "kept, as the rules say: " << text.str() << '\n';
        } else {
            ADD_FAILURE() << text.str();
        }
    }
    if (ergebnis.fixpunkt) {
        std::cout << "fixpoint reached (" << lauf << "): ";
    } else {
        std::cout << "no fixpoint (" << lauf
                  << "): " << (::testing::Test::HasFailure() ? "a broken rule" : "the cap")
                  << " stopped the walk after " << ergebnis.tiefe << " levels, with ";
    }
    std::cout << ergebnis.zustaende.size() << " states, " << ergebnis.uebergaenge
              << " transitions, " << ergebnis.tiefe << " levels, " << ergebnis.laeufe << " runs, "
              << ergebnis.ereignisse << " events given, " << sekunden << " s\n"
              << gewollt.str() << std::flush;
}

void merke(std::ostream& schluessel, bool gilt, std::string_view name) {
    if (gilt) {
        schluessel << ' ' << name;
    }
}

std::multiset<std::string> leseTabelle() {
    std::multiset<std::string> zeilen;
    std::ifstream datei(Highscore::dateiName, std::ios::binary);
    constexpr const char* leer = " \t\r";
    for (std::string zeile; std::getline(datei, zeile);) {
        const std::size_t anfang = zeile.find_first_not_of(leer);
        if (anfang != std::string::npos) {
            zeilen.insert(zeile.substr(anfang, zeile.find_last_not_of(leer) + 1 - anfang));
        }
    }
    return zeilen;
}

// The list counts as open by its screen's name, whether or not its rows are filled yet: the
// credits show the back button over the hidden menu buttons too.
bool schreibtZurueck(const Bildschirm& b) {
    return b.name() == "list" || b.gameover;
}

namespace {

// What each button is for, as what it leaves on screen; the save needs a name, and the
// banner's click closes it.
bool hatGewirkt(const plan::Bauteil& bild, const Vorher& v, const Nachher& n) {
    const Bildschirm& b = n.bildschirm;
    if (&bild == &plan::imgGameover) {
        return !b.gameover;
    }
    const plan::Aktion aktion = plan::knopfVon(bild).aktion;
    if (n.beendet) {
        return aktion == plan::Aktion::programmBeenden;
    }
    switch (aktion) {
    case plan::Aktion::spielStarten:
        return b.zustand != Spielzustand::keinSpiel;
    case plan::Aktion::highscoresZeigen:
        return b.name() == "list";
    case plan::Aktion::creditsStarten:
        return b.credits;
    case plan::Aktion::programmBeenden:
        return false;
    case plan::Aktion::zurueck:
        return !b.hilfe && !b.zurueck;
    case plan::Aktion::pauseWeiter:
        return !b.pause && b.zustand == Spielzustand::laeuft;
    case plan::Aktion::pauseBeenden:
        return b.zustand == Spielzustand::keinSpiel;
    case plan::Aktion::hilfeUmschalten:
        return b.hilfe != v.bildschirm.hilfe;
    case plan::Aktion::highscoreSpeichern:
        return !v.nameGetippt || !b.eintrag;
    }
    return true;
}

/* the messages that are not the faces' */
bool ohneTabellenmeldung(const Nachher& n) {
    return std::all_of(n.meldungen.begin(), n.meldungen.end(),
                       [](const Meldung& m) { return m.gesicht; });
}

} // namespace

void Regelwerk::tabelleGeschrieben() {
    tabelle_ = leseTabelle();
}

std::vector<Bruch> Regelwerk::pruefe(const Vorher& v, const Nachher& n, bool fehlerGemacht,
                                     bool neuesEnde) {
    std::vector<Bruch> brueche;
    const bool ohneSpeichern = pruefeEintraege(v, n, neuesEnde, brueche);
    if (!n.beendet) {
        pruefeSchirm(n.bildschirm, brueche);
    }
    pruefeMeldungen(n, fehlerGemacht, ohneSpeichern, brueche);
    pruefeKnopf(v, n, brueche);
    pruefeAngebot(v, n, brueche);
    return brueche;
}

void Regelwerk::merkeIn(std::ostream& schluessel) const {
    merke(schluessel, angebotOffen_, "| entry unsaved");
    merke(schluessel, schreibenGesperrt_, "| table cannot be written");
}

// Every line a save adds must carry the score of the game that offered the entry, once, and an
// entry that closes without one has a message saying why. True when it closed so.
bool Regelwerk::pruefeEintraege(const Vorher& v, const Nachher& n, bool neuesEnde,
                                std::vector<Bruch>& brueche) {
    if (n.eintrag && (!v.eintrag || neuesEnde)) {
        angebotOffen_ = true;
        angebotenePunkte_ = n.punkte;
        // The disk turns read-only while the entry is open, for the rest of the run.
        if (sperrt_ && !schreibenGesperrt_) {
            schreibenGesperrt_ = true;
            sperreTabellenschreiben(true);
        }
    }
    const std::multiset<std::string> jetzt = leseTabelle();
    std::multiset<std::string> rest = tabelle_;
    std::vector<std::string> neu;
    for (const std::string& zeile : jetzt) {
        if (const auto gefunden = rest.find(zeile); gefunden != rest.end()) {
            rest.erase(gefunden);
        } else {
            neu.push_back(zeile);
        }
    }
    tabelle_ = jetzt;
    const std::string angeboten = std::to_string(angebotenePunkte_);
    for (const std::string& zeile : neu) {
        if (!angebotOffen_) {
            brueche.push_back({Regel::angebotGespeichert, "a second save: " + zeile});
        } else if (!zeile.starts_with(angeboten + ';')) {
            brueche.push_back(
                {Regel::angebotGespeichert, "offered " + angeboten + " points, saved " + zeile});
        }
        angebotOffen_ = false;
    }
    if (v.eintrag && !n.eintrag && angebotOffen_) {
        if (n.meldungen.empty()) {
            brueche.push_back({Regel::angebotGespeichert,
                               "the entry of " + angeboten +
                                   " points closed, nothing was saved and no message said why"});
        }
        angebotOffen_ = false;
        return true;
    }
    return false;
}

// The help toggle inverts the back button whether or not help is open: after the credits ended
// beneath the help, closing it leaves the back button on the menu, where a click only hides it
// again. Started from there, a game shows it too, and a click on it during the game inverts the
// help button as well, so that the help toggle then shows it over the help and hides it
// beneath, until the game ends. The rules state each step; nothing is lost.
void Regelwerk::pruefeSchirm(const Bildschirm& b, std::vector<Bruch>& brueche) {
    const std::string s = b.name();
    zurueckVerirrt_ = zurueckVerirrt_ || (s == "main menu" && b.zurueck && !b.hilfe);
    if (s.starts_with("none")) {
        brueche.push_back({Regel::bildschirme, s});
    }
    if ((s == "main menu" || s == "credits" || s == "list") && b.hilfeButton) {
        brueche.push_back({Regel::bildschirme, "the help button on " + s});
    }
    if (b.zurueck && !b.hilfe && s != "credits" && s != "list") {
        brueche.push_back({Regel::bildschirme, "the back button on " + s, zurueckVerirrt_});
    }
    if ((s == "game" || s == "pause") && b.hilfeButton == b.hilfe) {
        brueche.push_back(
            {Regel::bildschirme,
             std::string("the help button ") + (b.hilfe ? "over the help on " : "missing on ") + s,
             zurueckVerirrt_});
    }
    if (b.zustand == Spielzustand::laeuft && (b.menue || b.hilfe)) {
        brueche.push_back({Regel::laufendesSpielSichtbar, b.hilfe
                                                              ? "the game runs beneath the help"
                                                              : "the game runs beneath the menu"});
    }
    if (b.eintrag && (b.menue || b.credits)) {
        brueche.push_back({Regel::eintragAllein, "the name entry over the menu"});
    }
}

// A message only for a file fault, once: one the walk made, an offered entry the table did not
// take, a table that cannot be written back as the list opens or a game ends, or a button's
// face the game cannot use. Where an entry closed unsaved, a missing message is the entry's
// rule's to report.
void Regelwerk::pruefeMeldungen(const Nachher& n, bool fehlerGemacht, bool ohneSpeichern,
                                std::vector<Bruch>& brueche) const {
    const std::size_t erwartet = fehlerGemacht || ohneSpeichern ? 1 : 0;
    std::vector<std::string> andere;
    for (const Meldung& meldung : n.meldungen) {
        if (meldung.gesicht || (meldung.schreibtZurueck && schreibenGesperrt_)) {
            continue;
        }
        if (!meldung.dateifehler) {
            brueche.push_back({Regel::meldungen, "not a file fault: " + meldung.text});
        } else {
            andere.push_back(meldung.text);
        }
    }
    if (fehlerGemacht ? andere.size() != erwartet : andere.size() > erwartet) {
        brueche.push_back({Regel::meldungen, std::to_string(andere.size()) + " message(s)" +
                                                 (andere.empty() ? "" : ": " + andere.front())});
    }
}

void Regelwerk::pruefeKnopf(const Vorher& v, const Nachher& n, std::vector<Bruch>& brueche) const {
    if (v.daneben && (n.beendet || !(n.bildschirm == v.bildschirm) || !ohneTabellenmeldung(n))) {
        brueche.push_back({Regel::knopfWirkt, "released off the pressed picture on " +
                                                  v.bildschirm.name() +
                                                  ", and something happened"});
    }
    if (!v.gewirkt) {
        return;
    }
    const std::string name = v.gewirkt->name;
    if (!hatGewirkt(*v.gewirkt, v, n)) {
        brueche.push_back({Regel::knopfWirkt, "released over " + name + " on " +
                                                  v.bildschirm.name() + ", it did nothing"});
    }
    if (v.gewirkt == &plan::imgZurueck && v.bildschirm.hilfe &&
        v.bildschirm.zustand == Spielzustand::pausiert && !n.beendet &&
        n.bildschirm.zustand != Spielzustand::laeuft) {
        brueche.push_back({Regel::zurueckSetztFort,
                           "the game paused beneath the help still waits after " + name});
    }
}

// A game that ends without a file fault asks for a name exactly when the score it shows beats
// the tenth of the table's lines in score order.
void Regelwerk::pruefeAngebot(const Vorher& v, const Nachher& n,
                              std::vector<Bruch>& brueche) const {
    if (v.bildschirm.zustand == Spielzustand::keinSpiel || !n.meldungen.empty() ||
        n.bildschirm.zustand != Spielzustand::keinSpiel) {
        return;
    }
    std::vector<int> punkte;
    for (const std::string& zeile : leseTabelle()) {
        punkte.push_back(std::stoi(zeile.substr(0, zeile.find(';'))));
    }
    std::sort(punkte.begin(), punkte.end(), std::greater<>());
    const bool schlaegt = punkte.size() < 10 || n.gezeigt > punkte[9];
    if (schlaegt != n.eintrag) {
        brueche.push_back(
            {Regel::angebotNachEndstand,
             "the game ended showing " + std::to_string(n.gezeigt) +
                 " points against a tenth place of " +
                 (punkte.size() < 10 ? "none" : std::to_string(punkte[9])) +
                 (schlaegt ? ", and no name was asked for" : ", and a name was asked for")});
    }
}

} // namespace regeln
