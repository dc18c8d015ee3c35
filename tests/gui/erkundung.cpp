#include "erkundung.h"

#include "hauptschleife.h"
#include "knoepfe.h"
#include "spielrunde.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace erkundung {

namespace {

using Art = Ereignis::Art;

// Where the walk clicks: the centre of each button, of the game-over banner and of the name box,
// in the window.
struct Ort {
    std::string name;
    std::function<QWidget*(const TdieGUI&)> komponente;
};

const std::vector<Ort>& orte() {
    static const std::vector<Ort> alle = [] {
        std::vector<Ort> o;
        for (const Knopf& k : knoepfe) {
            o.push_back({k.name, [bild = k.bild](const TdieGUI& f) { return f.*bild; }});
        }
        o.push_back({"Banner", [](const TdieGUI& f) { return f.imgGameover; }});
        o.push_back({"name box", [](const TdieGUI& f) { return f.edtName; }});
        return o;
    }();
    return alle;
}

int ortVon(Bild* TdieGUI::*bild) {
    return static_cast<int>(&knopf(bild) - knoepfe.data());
}

const int ortZurueck = ortVon(&TdieGUI::imgZurueck);
const int ortPauseBeenden = ortVon(&TdieGUI::imgPauseBeenden);
const int ortHilfe = ortVon(&TdieGUI::imgHilfeButton);
const int ortSpeichern = ortVon(&TdieGUI::imgHighscoreSpeichern);
const int ortBanner = static_cast<int>(knoepfe.size());
const int ortNamensfeld = ortBanner + 1;

struct Taste {
    const char* name;
    Qt::Key taste;
    const char* text;
    Qt::KeyboardModifiers umschalt = Qt::NoModifier;
};

const std::array<Taste, 10> tasten = {{
    {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""},
    {"Up", Qt::Key_Up, ""},
    {"Down", Qt::Key_Down, ""},
    {"Escape", Qt::Key_Escape, "\x1b"},
    {"F1", Qt::Key_F1, ""},
    {"h", Qt::Key_H, "h"},
    {"H", Qt::Key_H, "H", Qt::ShiftModifier},
    {"Enter", Qt::Key_Return, "\r"},
    {"a", Qt::Key_A, "a"},
}};

enum TasteNr { tasteDown = 3, tasteEscape = 4, tasteF1 = 5, tasteH = 6, tasteA = 9 };

struct Uhr {
    const char* name;
    QTimer* TdieGUI::*timer;
};

const std::array<Uhr, 3> uhren = {{
    {"Timer1", &TdieGUI::Timer1},
    {"tmrCredits", &TdieGUI::tmrCredits},
    {"tmrGameover", &TdieGUI::tmrGameover},
}};

// Every prepared end starts from ten places of 7 points: a lock to 7 ties, one to 8 makes the
// table. The falling pieces are all J, which spawn with one square above the well.
constexpr int tabellenPunkte = 7;
constexpr int typJ = 1;

struct Ende {
    const char* name;
    int punkteVorher;
    // A second lock in the same step, one point later.
    bool doppelt;
};

const std::array<Ende, 3> enden = {{
    {"end at a tie", tabellenPunkte - 1, false},
    {"end with a place", tabellenPunkte, false},
    {"end at a tie, then with a place", tabellenPunkte - 1, true},
}};
constexpr int endeMitPlatz = 1;

// Held down, a key repeats twice before its release.
constexpr int anschlaegeGehalten = 3;
const std::array<int, 3> gehalteneTasten = {tasteDown, tasteEscape, tasteH};

std::vector<Ereignis> baueEreignisse() {
    std::vector<Ereignis> ereignisse;
    const auto dazu = [&](Art art, int wahl, const std::string& name, bool nurTief = false) {
        ereignisse.push_back({art, wahl, name, nurTief});
    };
    const auto anJedemOrt = [&](Art art, const std::string& was, bool nurTief = false) {
        for (int i = 0; i < static_cast<int>(orte().size()); ++i) {
            dazu(art, i, was + orte()[static_cast<std::size_t>(i)].name, nurTief);
        }
    };
    anJedemOrt(Art::klick, "click ");
    for (int i = 0; i < static_cast<int>(tasten.size()); ++i) {
        dazu(Art::taste, i, std::string("key ") + tasten[i].name);
    }
    for (int i = 0; i < static_cast<int>(uhren.size()); ++i) {
        dazu(Art::tick, i, std::string("tick ") + uhren[i].name);
    }
    dazu(Art::creditsEnde, 0, "credits to their end");
    for (int i = 0; i < static_cast<int>(enden.size()); ++i) {
        dazu(Art::ende, i, enden[i].name);
    }
    dazu(Art::speichernScheitert, 0, "save fails (no system folder)");
    dazu(Art::tabelleUnlesbarAmEnde, 0, "end with an unreadable table");
    anJedemOrt(Art::druck, "press ");
    anJedemOrt(Art::loslassen, "move to and release on ");
    for (const int taste : gehalteneTasten) {
        dazu(Art::halten, taste, std::string("hold key ") + tasten[taste].name);
    }
    dazu(Art::fokusWeg, 0, "another window takes the focus");
    dazu(Art::fokusZurueck, 0, "the window gets the focus back");
    dazu(Art::minimieren, 0, "minimise the window");
    dazu(Art::wiederherstellen, 0, "restore the window");
    anJedemOrt(Art::doppelklick, "double-click ");
    anJedemOrt(Art::rechtsklick, "right-click ");
    anJedemOrt(Art::mittelklick, "middle-click ");
    // Each doubles the states a held button or another active window makes.
    anJedemOrt(Art::rechtsDruck, "press the right button on ", true);
    dazu(Art::minimieren, 1, "minimise the window while a button is held or it is inactive", true);
    return ereignisse;
}

const Ereignis& ereignis(Art art, int wahl) {
    for (const Ereignis& e : alleEreignisse()) {
        if (e.art == art && e.wahl == wahl) {
            return e;
        }
    }
    throw std::logic_error("no such event");
}

// The table every run starts from: ten places of tabellenPunkte.
const std::vector<std::pair<int, std::string>> volleTabelle(10, {tabellenPunkte, "Anna"});

std::multiset<std::string> leseTabelle() {
    std::multiset<std::string> zeilen;
    QFile datei(Spielrunde::highscoreDatei);
    if (!datei.open(QIODevice::ReadOnly)) {
        return zeilen;
    }
    for (const QByteArray& zeile : datei.readAll().split('\n')) {
        if (!zeile.trimmed().isEmpty()) {
            zeilen.insert(zeile.trimmed().toStdString());
        }
    }
    return zeilen;
}

struct Bruch {
    std::string regel;
    std::string was;
    bool gewollt = false;
};

// One run of a fresh window, from its start, with every message box recorded.
class Lauf {
public:
    Lauf() {
        runde_.schreibeTabelle(volleTabelle);
        tabelle_ = leseTabelle();
    }
    // Lets go of a held button, which the test library would otherwise keep held for the next
    // window.
    ~Lauf() {
        if (gehalten_ >= 0) {
            runde_.lasseLosBei({0, 0}, gehaltenTaste_);
        }
        if (Anwendung::instanz().beendenAngefordert()) {
            hauptschleifeEndetSofort();
        }
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    bool beendet() const { return Anwendung::instanz().beendenAngefordert(); }

    bool anwendbar(const Ereignis& e) const {
        const TdieGUI& f = fenster_;
        // The desktop gives mouse and keys to the active window alone; a release goes to the
        // window that got the press, as long as the pointer can reach it.
        const bool wach = f.isActiveWindow() && !f.isMinimized();
        switch (e.art) {
        case Art::klick:
        case Art::doppelklick:
        case Art::rechtsklick:
        case Art::mittelklick:
        case Art::druck:
        case Art::rechtsDruck:
            return wach && gehalten_ < 0;
        case Art::loslassen:
            return gehalten_ >= 0 && !f.isMinimized();
        case Art::taste:
        case Art::halten:
            return wach;
        case Art::tick:
            return (f.*uhren[static_cast<std::size_t>(e.wahl)].timer)->isActive();
        case Art::creditsEnde:
            return f.tmrCredits->isActive();
        case Art::ende:
        case Art::tabelleUnlesbarAmEnde:
            return f.dieSteuerung->zustand() == Spielzustand::laeuft && f.Timer1->isActive();
        case Art::speichernScheitert:
            // A click that closes a context menu goes no further.
            return wach && gehalten_ < 0 && !f.edtName->text().isEmpty() && obenBei(ortSpeichern) &&
                   QApplication::activePopupWidget() == nullptr;
        case Art::fokusWeg:
            return wach;
        case Art::fokusZurueck:
            return !f.isActiveWindow() && !f.isMinimized();
        case Art::minimieren:
            return e.wahl == 0 ? wach && gehalten_ < 0
                               : !f.isMinimized() && !(wach && gehalten_ < 0);
        case Art::wiederherstellen:
            return f.isMinimized();
        }
        return false;
    }

    std::vector<Bruch> gib(const Ereignis& e) {
        const std::size_t meldungenVorher = runde_.rekorder.meldungen.size();
        const bool eintragVorher = !fenster_.pnlHighscore->isHidden();
        const Bildschirm vorher = runde_.bildschirm();
        fuehreAus(e);
        std::vector<Bruch> brueche;
        const bool fehlerEingebaut =
            e.art == Art::speichernScheitert || e.art == Art::tabelleUnlesbarAmEnde;
        const std::size_t neueMeldungen = runde_.rekorder.meldungen.size() - meldungenVorher;
        if (neueMeldungen != (fehlerEingebaut ? 1u : 0u)) {
            brueche.push_back({"6 messages", std::to_string(neueMeldungen) + " message box(es)"});
        }
        if (beendet()) {
            return brueche;
        }
        pruefeSchirm(brueche);
        pruefeEintraege(e, eintragVorher, brueche);
        pruefeFenster(e, vorher, brueche);
        return brueche;
    }

    // What the player sees and what runs.
    std::string schluessel() const {
        if (beendet()) {
            return "the program ended";
        }
        const Bildschirm b = runde_.bildschirm();
        std::ostringstream s;
        s << b.name() << " |";
        const auto merke = [&](bool gilt, const char* name) {
            if (gilt) {
                s << ' ' << name;
            }
        };
        merke(b.hilfe, "help");
        merke(b.zurueck, "back");
        merke(b.hilfeButton, "?");
        merke(b.hilfePausiert, "paused-by-help");
        for (const Uhr& uhr : uhren) {
            merke((fenster_.*uhr.timer)->isActive(), uhr.name);
        }
        // Away from the desktop's focus, what gets the keys once the window has it back.
        const bool wach = fenster_.isActiveWindow() && !fenster_.isMinimized();
        const QWidget* fokus = wach ? QApplication::focusWidget() : fenster_.focusWidget();
        s << " | focus " << (fokus ? fokus->objectName().toStdString() : "none");
        merke(QApplication::activePopupWidget() != nullptr, "| context menu");
        merke(fenster_.isMinimized(), "| minimised");
        merke(!fenster_.isActiveWindow(), "| inactive");
        merke(!fenster_.edtName->text().isEmpty(), "| name typed");
        if (gehalten_ >= 0) {
            s << " | holding " << gehaltenName_
              << (gehaltenTaste_ == Qt::RightButton ? " with the right button" : "");
        }
        merke(angebotOffen_, "| entry unsaved");
        return s.str();
    }

    // A player's plain way out of the state: bring the window back, close a context menu, let go
    // of the mouse, then close the help, the entry, the banner, the list, the credits, the pause
    // and the game, one step at a time.
    const Ereignis& heimwaerts() const {
        const Bildschirm b = runde_.bildschirm();
        if (fenster_.isMinimized()) {
            return ereignis(Art::wiederherstellen, 0);
        }
        if (!fenster_.isActiveWindow()) {
            return ereignis(Art::fokusZurueck, 0);
        }
        if (QApplication::activePopupWidget() != nullptr) {
            return ereignis(Art::taste, tasteEscape);
        }
        if (gehalten_ >= 0) {
            for (int ort = 0; ort < static_cast<int>(orte().size()); ++ort) {
                if (nameBei(mitte(ort)) != gehaltenName_) {
                    return ereignis(Art::loslassen, ort);
                }
            }
        }
        if (b.hilfe) {
            for (const int ort : {ortZurueck, ortHilfe}) {
                if (obenBei(ort)) {
                    return ereignis(Art::klick, ort);
                }
            }
            return ereignis(Art::taste, tasteF1);
        }
        if (b.eintrag) {
            if (QApplication::focusWidget() != fenster_.edtName) {
                return ereignis(Art::klick, ortNamensfeld);
            }
            return fenster_.edtName->text().isEmpty() ? ereignis(Art::taste, tasteA)
                                                      : ereignis(Art::klick, ortSpeichern);
        }
        if (b.gameover) {
            return ereignis(Art::klick, ortBanner);
        }
        if (b.zurueck) {
            return ereignis(Art::klick, ortZurueck);
        }
        if (b.zustand == Spielzustand::laeuft) {
            return ereignis(Art::taste, tasteEscape);
        }
        return ereignis(Art::klick, ortPauseBeenden);
    }

    bool imHauptmenue() const {
        if (beendet()) {
            return false;
        }
        const Bildschirm b = runde_.bildschirm();
        return b.name() == "main menu" && !b.hilfe && !b.zurueck && gehalten_ < 0 &&
               fenster_.isActiveWindow() && !fenster_.isMinimized();
    }

private:
    QWidget* komponente(int ort) const {
        return orte()[static_cast<std::size_t>(ort)].komponente(fenster_);
    }

    QPoint mitte(int ort) const { return runde_.mitte(komponente(ort)); }

    // What lies on top at a place, by name: what a press there holds. The pictures, labels and
    // squares that answer no click are one, as a release does the same on each.
    std::string nameBei(QPoint ort) const {
        const QWidget* oben = fenster_.childAt(ort);
        for (int i = 0; i < static_cast<int>(orte().size()); ++i) {
            if (oben == komponente(i)) {
                return oben->objectName().toStdString();
            }
        }
        return "nothing that acts";
    }

    bool obenBei(int ort) const { return fenster_.childAt(mitte(ort)) == komponente(ort); }

    // The table afresh, which the walk then expects as it is.
    void schreibeVolleTabelle() {
        runde_.schreibeTabelle(volleTabelle);
        tabelle_ = leseTabelle();
    }

    // Lays a J at the top of an empty well over one square (two for a double end), so that the
    // next gravity step locks it, and with the second square the J that follows, each with a
    // square above the well.
    void endeImNaechstenSchritt(const Ende& ende) {
        Steuerung& s = runde_.steuerung();
        s.spielfeld().leeren();
        fenster_.leereFeld();
        s.spielfeld().setzeZelle(5, 2, 0);
        if (ende.doppelt) {
            s.spielfeld().setzeZelle(4, 2, 0);
        }
        s.spielfeld().setzePunkte(ende.punkteVorher);
        s.neuerStein(typJ);
        runde_.tick(fenster_.Timer1);
    }

    void fuehreAus(const Ereignis& e) {
        const std::size_t wahl = static_cast<std::size_t>(e.wahl);
        switch (e.art) {
        case Art::klick:
            return runde_.klickeBei(mitte(e.wahl));
        case Art::doppelklick:
            return runde_.doppelklickeBei(mitte(e.wahl));
        case Art::rechtsklick:
            return runde_.klickeBei(mitte(e.wahl), Qt::RightButton);
        case Art::mittelklick:
            return runde_.klickeBei(mitte(e.wahl), Qt::MiddleButton);
        case Art::druck:
        case Art::rechtsDruck:
            gehalten_ = e.wahl;
            gehaltenName_ = nameBei(mitte(e.wahl));
            gehaltenTaste_ = e.art == Art::druck ? Qt::LeftButton : Qt::RightButton;
            return runde_.drueckeBei(mitte(e.wahl), gehaltenTaste_);
        case Art::loslassen:
            runde_.lasseLosBei(mitte(e.wahl), gehaltenTaste_);
            gehalten_ = -1;
            return;
        case Art::taste:
        case Art::halten: {
            const Taste& t = tasten[wahl];
            return runde_.halte(t.taste, QString::fromLatin1(t.text),
                                e.art == Art::halten ? anschlaegeGehalten : 1, t.umschalt);
        }
        case Art::fokusWeg:
            return runde_.verliereFokus();
        case Art::fokusZurueck:
            return runde_.holeFokus();
        case Art::minimieren:
            return runde_.minimiere();
        case Art::wiederherstellen:
            return runde_.stelleWiederHer();
        case Art::tick:
            return runde_.tick(fenster_.*uhren[wahl].timer);
        case Art::creditsEnde:
            while (fenster_.tmrCredits->isActive()) {
                runde_.tick(fenster_.tmrCredits);
            }
            return;
        case Art::ende:
            schreibeVolleTabelle();
            return endeImNaechstenSchritt(enden[wahl]);
        case Art::speichernScheitert:
            QDir(QStringLiteral("system")).removeRecursively();
            runde_.klickeBei(mitte(ortSpeichern));
            runde_.ordner.legeBilderAn();
            schreibeVolleTabelle();
            return;
        case Art::tabelleUnlesbarAmEnde:
            QFile::remove(Spielrunde::highscoreDatei);
            QDir().mkpath(Spielrunde::highscoreDatei);
            endeImNaechstenSchritt(enden[endeMitPlatz]);
            QDir(Spielrunde::highscoreDatei).removeRecursively();
            schreibeVolleTabelle();
            return;
        }
    }

    // The help toggle inverts the back button whether or not help is open: after the credits
    // ended beneath the help, closing it leaves the back button on the menu, where a click only
    // hides it again. Started from there, a game shows it too, and a click on it during the game
    // inverts the help button as well, so that the help toggle then shows it over the help and
    // hides it beneath, until the game ends. The rules state each step; nothing is lost.
    void pruefeSchirm(std::vector<Bruch>& brueche) {
        const Bildschirm b = runde_.bildschirm();
        const std::string s = b.name();
        const bool hilfe = b.hilfe;
        zurueckVerirrt_ = zurueckVerirrt_ || (s == "main menu" && b.zurueck && !hilfe);
        if (s.starts_with("none")) {
            brueche.push_back({"1 screens", s});
        }
        if ((s == "main menu" || s == "credits" || s == "list") && b.hilfeButton) {
            brueche.push_back({"1 screens", "the help button on " + s});
        }
        if (b.zurueck && !hilfe && s != "credits" && s != "list") {
            brueche.push_back({"1 screens", "the back button on " + s, zurueckVerirrt_});
        }
        if ((s == "game" || s == "pause") && b.hilfeButton == hilfe) {
            brueche.push_back({"1 screens",
                               std::string("the help button ") +
                                   (hilfe ? "over the help on " : "missing on ") + s,
                               zurueckVerirrt_});
        }
        if (b.zustand == Spielzustand::laeuft && (b.menue || hilfe)) {
            brueche.push_back({"2 running game on screen", hilfe
                                                               ? "the game runs beneath the help"
                                                               : "the game runs beneath the menu"});
        }
        if (b.eintrag && (b.menue || b.credits)) {
            brueche.push_back({"3 entry alone", "the name entry over the menu"});
        }
    }

    // The desktop's events leave the game as it was: no screen changes, no timer stops, and a
    // running game runs on.
    void pruefeFenster(const Ereignis& e, const Bildschirm& vorher, std::vector<Bruch>& brueche) {
        const bool desktop = e.art == Art::fokusWeg || e.art == Art::fokusZurueck ||
                             e.art == Art::minimieren || e.art == Art::wiederherstellen;
        if (desktop && !(runde_.bildschirm() == vorher)) {
            brueche.push_back({"7 desktop", e.name + " changed the screen from " + vorher.name() +
                                                " to " + runde_.bildschirm().name()});
        }
    }

    // Every line a save adds must carry the score of the game that offered the entry, once.
    void pruefeEintraege(const Ereignis& e, bool eintragVorher, std::vector<Bruch>& brueche) {
        const bool eintrag = !fenster_.pnlHighscore->isHidden();
        if (eintrag && (!eintragVorher || e.art == Art::ende)) {
            angebotOffen_ = true;
            angebotenePunkte_ = runde_.steuerung().spielfeld().punkte();
        }
        const std::multiset<std::string> jetzt = leseTabelle();
        std::vector<std::string> neu;
        std::multiset<std::string> rest = tabelle_;
        for (const std::string& zeile : jetzt) {
            if (const auto gefunden = rest.find(zeile); gefunden != rest.end()) {
                rest.erase(gefunden);
            } else {
                neu.push_back(zeile);
            }
        }
        tabelle_ = jetzt;
        for (const std::string& zeile : neu) {
            const std::string erwartet = std::to_string(angebotenePunkte_) + ';';
            if (!angebotOffen_) {
                brueche.push_back({"4 saved score", "a second save: " + zeile});
            } else if (!zeile.starts_with(erwartet)) {
                brueche.push_back({"4 saved score", "offered " + std::to_string(angebotenePunkte_) +
                                                        " points, saved " + zeile});
            }
            angebotOffen_ = false;
        }
        if (eintragVorher && !eintrag && angebotOffen_) {
            if (e.art != Art::speichernScheitert) {
                brueche.push_back({"4 saved score", "the entry closed and nothing was saved"});
            }
            angebotOffen_ = false;
        }
    }

    Spielrunde runde_{typJ, Spielordner::Bilder::verweis};
    TdieGUI& fenster_ = runde_.fenster;
    std::multiset<std::string> tabelle_;
    bool angebotOffen_ = false;
    int angebotenePunkte_ = 0;
    bool zurueckVerirrt_ = false;
    /* the place where a mouse button is held down, or -1, what it was pressed on, and which */
    int gehalten_ = -1;
    std::string gehaltenName_;
    Qt::MouseButton gehaltenTaste_ = Qt::LeftButton;
};

struct Knoten {
    Folge weg;
    int stufe = 0;
    std::vector<bool> versucht;
    /* event -> the state it led to */
    std::map<int, std::string> kanten;
    bool heim = false;

    bool hatOffene() const {
        return std::find(versucht.begin(), versucht.end(), false) != versucht.end();
    }
};

// Brings a fresh run along a sequence; false if it does not end where the walk found it.
bool wiederhole(Lauf& lauf, const Folge& folge) {
    for (const int i : folge) {
        const Ereignis& e = alleEreignisse()[static_cast<std::size_t>(i)];
        if (!lauf.anwendbar(e)) {
            return false;
        }
        lauf.gib(e);
    }
    return true;
}

// Where the transitions walked show no way home (the last level's states were not walked on),
// the player's plain way out must lead there.
bool findetHeim(const Folge& weg) {
    Lauf lauf;
    if (!wiederhole(lauf, weg)) {
        return false;
    }
    for (int schritt = 0; schritt < 12 && !lauf.beendet() && !lauf.imHauptmenue(); ++schritt) {
        const Ereignis& e = lauf.heimwaerts();
        if (!lauf.anwendbar(e)) {
            return false;
        }
        lauf.gib(e);
    }
    return lauf.imHauptmenue();
}

} // namespace

const std::vector<Ereignis>& alleEreignisse() {
    static const std::vector<Ereignis> ereignisse = baueEreignisse();
    return ereignisse;
}

std::string beschreibe(const Folge& folge) {
    std::string text;
    for (const int i : folge) {
        text += (text.empty() ? "" : ", ") + alleEreignisse()[static_cast<std::size_t>(i)].name;
    }
    return text.empty() ? "(the start)" : text;
}

namespace {

// The states found so far, the events tried from each and where they led.
class Karte {
public:
    Karte(Ergebnis& ergebnis, bool tief) : ergebnis_(ergebnis), tief_(tief) {
        Lauf lauf;
        ++ergebnis_.laeufe;
        neuerKnoten(lauf, {}, 0);
    }

    bool hatStufe(int stufe) const { return stufe < static_cast<int>(stufen_.size()); }

    // Tries every event of every state of the level. A run goes on from the state it reached
    // as long as that state has events left to try, and else walks over the transitions known
    // to the next state of the level that has, if need be after the player's plain way out of
    // a state just found: a fresh window and its replay cost far more.
    void erweitere(int stufe) {
        const std::vector<std::string> ziele = stufen_[static_cast<std::size_t>(stufe)];
        for (const std::string& ziel : ziele) {
            while (knoten_.at(ziel).hatOffene()) {
                Lauf lauf;
                ++ergebnis_.laeufe;
                const Knoten& k = knoten_.at(ziel);
                if (!wiederhole(lauf, k.weg) || lauf.schluessel() != ziel) {
                    merke({{"replay", "does not reach the same state again: " + ziel}}, k.weg);
                    std::fill(knoten_[ziel].versucht.begin(), knoten_[ziel].versucht.end(), true);
                    break;
                }
                std::string hier = ziel;
                while (!lauf.beendet() &&
                       (versucheEines(lauf, hier, stufe) || gehZuOffenem(lauf, hier, stufe) ||
                        (gehHeimwaerts(lauf, hier) && gehZuOffenem(lauf, hier, stufe)))) {
                }
            }
        }
    }

    const std::map<std::string, Knoten>& knoten() const { return knoten_; }

    // Keeps each broken rule once, with the shortest sequence that breaks it.
    void merke(const std::vector<Bruch>& brueche, const Folge& folge) {
        for (const Bruch& bruch : brueche) {
            const std::string art = bruch.regel + bruch.was + (bruch.gewollt ? "+" : "");
            const auto [stelle, neu] = gemeldet_.try_emplace(art, ergebnis_.verstoesse.size());
            if (neu) {
                ergebnis_.verstoesse.push_back({bruch.regel, bruch.was, folge, bruch.gewollt});
            } else if (Verstoss& alt = ergebnis_.verstoesse[stelle->second];
                       folge.size() < alt.folge.size()) {
                alt.folge = folge;
            }
        }
    }

private:
    void neuerKnoten(const Lauf& lauf, const Folge& weg, int stufe) {
        const std::string schluessel = lauf.schluessel();
        std::vector<bool> versucht(alleEreignisse().size(), lauf.beendet());
        if (!tief_) {
            for (std::size_t i = 0; i < versucht.size(); ++i) {
                versucht[i] = versucht[i] || alleEreignisse()[i].nurTief;
            }
        }
        knoten_.emplace(schluessel,
                        Knoten{weg, stufe, std::move(versucht), {}, lauf.imHauptmenue()});
        if (!hatStufe(stufe)) {
            stufen_.resize(static_cast<std::size_t>(stufe) + 1);
        }
        stufen_[static_cast<std::size_t>(stufe)].push_back(schluessel);
    }

    // Gives the next event not yet tried from hier, if hier is of this level; hier becomes the
    // state it led to.
    bool versucheEines(Lauf& lauf, std::string& hier, int stufe) {
        Knoten& h = knoten_.at(hier);
        if (h.stufe != stufe) {
            return false;
        }
        const auto& ereignisse = alleEreignisse();
        std::size_t i = 0;
        while (i < ereignisse.size() && (h.versucht[i] || !lauf.anwendbar(ereignisse[i]))) {
            h.versucht[i] = true;
            ++i;
        }
        if (i == ereignisse.size()) {
            return false;
        }
        h.versucht[i] = true;
        Folge folge = h.weg;
        folge.push_back(static_cast<int>(i));
        merke(lauf.gib(ereignisse[i]), folge);
        ++ergebnis_.ereignisse;
        ++ergebnis_.uebergaenge;
        const std::string dort = lauf.schluessel();
        h.kanten[static_cast<int>(i)] = dort;
        if (!knoten_.contains(dort)) {
            neuerKnoten(lauf, folge, stufe + 1);
        }
        hier = dort;
        return true;
    }

    // Follows the known transitions to the nearest state of this level with events left to
    // try; false when there is none, or the window does not go where they led before.
    bool gehZuOffenem(Lauf& lauf, std::string& hier, int stufe) {
        std::map<std::string, std::pair<std::string, int>> herkunft;
        std::deque<std::string> offen{hier};
        herkunft[hier] = {"", -1};
        std::string ziel;
        while (!offen.empty() && ziel.empty()) {
            const std::string von = offen.front();
            offen.pop_front();
            for (const auto& [ereignis, nach] : knoten_.at(von).kanten) {
                if (herkunft.try_emplace(nach, von, ereignis).second) {
                    const Knoten& n = knoten_.at(nach);
                    if (n.stufe == stufe && n.hatOffene()) {
                        ziel = nach;
                        break;
                    }
                    offen.push_back(nach);
                }
            }
        }
        if (ziel.empty()) {
            return false;
        }
        std::vector<std::pair<int, std::string>> weg;
        for (std::string nach = ziel; nach != hier; nach = herkunft[nach].first) {
            weg.emplace_back(herkunft[nach].second, nach);
        }
        for (auto schritt = weg.rbegin(); schritt != weg.rend(); ++schritt) {
            const Ereignis& e = alleEreignisse()[static_cast<std::size_t>(schritt->first)];
            if (!lauf.anwendbar(e)) {
                return false;
            }
            lauf.gib(e);
            ++ergebnis_.ereignisse;
            if (lauf.schluessel() != schritt->second) {
                return false;
            }
        }
        hier = ziel;
        return true;
    }

    // From a state whose transitions are not known yet, takes the player's plain way out until
    // a state that has some; the events are checked like any other, on the way they took.
    bool gehHeimwaerts(Lauf& lauf, std::string& hier) {
        Folge folge = knoten_.at(hier).weg;
        for (int schritt = 0; schritt < 12; ++schritt) {
            if (const auto bekannt = knoten_.find(hier);
                bekannt != knoten_.end() && !bekannt->second.kanten.empty()) {
                return true;
            }
            const Ereignis& e = lauf.heimwaerts();
            if (lauf.beendet() || !lauf.anwendbar(e)) {
                return false;
            }
            folge.push_back(static_cast<int>(&e - alleEreignisse().data()));
            merke(lauf.gib(e), folge);
            ++ergebnis_.ereignisse;
            hier = lauf.schluessel();
        }
        return false;
    }

    Ergebnis& ergebnis_;
    bool tief_;
    std::map<std::string, Knoten> knoten_;
    std::vector<std::vector<std::string>> stufen_;
    /* what broke -> its place in ergebnis_.verstoesse */
    std::map<std::string, std::size_t> gemeldet_;
};

bool gebrochen(const Ergebnis& ergebnis) {
    return std::any_of(ergebnis.verstoesse.begin(), ergebnis.verstoesse.end(),
                       [](const Verstoss& v) { return !v.gewollt; });
}

} // namespace

Ergebnis erkunde(int kappe, bool tief) {
    Ergebnis ergebnis;
    Karte karte(ergebnis, tief);
    int stufe = 0;
    // A broken rule stops the walk after its level, which holds the shortest sequences that
    // break it: past it the broken states multiply without end.
    for (; karte.hatStufe(stufe) && (kappe == 0 || stufe < kappe) && !gebrochen(ergebnis);
         ++stufe) {
        karte.erweitere(stufe);
        std::clog << "level " << stufe << " walked: " << karte.knoten().size() << " states, "
                  << ergebnis.uebergaenge << " transitions, " << ergebnis.laeufe << " window runs"
                  << std::endl;
    }
    ergebnis.tiefe = stufe;
    ergebnis.fixpunkt = !karte.hatStufe(stufe);
    const std::map<std::string, Knoten>& knoten = karte.knoten();

    // The way home: backwards from the main menu over the transitions walked, then a player's
    // plain way out where those show none (the states at the cap were not walked on).
    std::map<std::string, std::vector<std::string>> vorher;
    for (const auto& [von, k] : knoten) {
        for (const auto& [ereignis, nach] : k.kanten) {
            vorher[nach].push_back(von);
        }
    }
    std::set<std::string> daheim;
    std::deque<std::string> offen;
    for (const auto& [schluessel, k] : knoten) {
        if (k.heim) {
            daheim.insert(schluessel);
            offen.push_back(schluessel);
        }
    }
    while (!offen.empty()) {
        const std::string nach = offen.front();
        offen.pop_front();
        for (const std::string& von : vorher[nach]) {
            if (daheim.insert(von).second) {
                offen.push_back(von);
            }
        }
    }
    for (const auto& [schluessel, k] : knoten) {
        if (schluessel == "the program ended" || daheim.contains(schluessel)) {
            continue;
        }
        ++ergebnis.laeufe;
        if (ergebnis.fixpunkt || !findetHeim(k.weg)) {
            karte.merke({{"5 way home", "no way back from " + schluessel}}, k.weg);
        }
    }

    for (const auto& [schluessel, k] : knoten) {
        ergebnis.zustaende[schluessel] = k.weg;
    }
    return ergebnis;
}

} // namespace erkundung
