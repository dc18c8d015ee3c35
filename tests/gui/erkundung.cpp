#include "erkundung.h"

#include "arbeitsverzeichnis.h"
#include "festerzufall.h"
#include "hauptschleife.h"
#include "highscore.h"
#include "meldungsrekorder.h"
#include "tdiegui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace erkundung {

namespace {

using Art = Ereignis::Art;

// Where the walk clicks: the centre of each button, of the game-over banner and of the name box,
// in the window.
struct Ort {
    const char* name;
    QWidget* (*komponente)(const TdieGUI& fenster);
};

template <auto komponente> QWidget* hole(const TdieGUI& fenster) {
    return fenster.*komponente;
}

const std::array<Ort, 11> orte = {{
    {"Spiel starten", hole<&TdieGUI::imgSpielstarten>},
    {"Highscores", hole<&TdieGUI::imgHighscores>},
    {"Credits", hole<&TdieGUI::imgCredits>},
    {"Beenden", hole<&TdieGUI::imgBeenden>},
    {"Zurück", hole<&TdieGUI::imgZurueck>},
    {"Weiter", hole<&TdieGUI::imgPauseWeiter>},
    {"Pause-Beenden", hole<&TdieGUI::imgPauseBeenden>},
    {"?", hole<&TdieGUI::imgHilfeButton>},
    {"Speichern", hole<&TdieGUI::imgHighscoreSpeichern>},
    {"Banner", hole<&TdieGUI::imgGameover>},
    {"name box", hole<&TdieGUI::edtName>},
}};
enum OrtNr {
    ortBeenden = 3,
    ortZurueck = 4,
    ortPauseBeenden = 6,
    ortHilfe = 7,
    ortSpeichern = 8,
    ortBanner = 9,
    ortNamensfeld = 10
};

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

enum TasteNr { tasteEscape = 4, tasteF1 = 5, tasteA = 9 };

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

std::vector<Ereignis> baueEreignisse() {
    std::vector<Ereignis> ereignisse;
    const auto dazu = [&](Art art, int wahl, const std::string& name) {
        ereignisse.push_back({art, wahl, name});
    };
    for (int i = 0; i < static_cast<int>(orte.size()); ++i) {
        dazu(Art::klick, i, std::string("click ") + orte[i].name);
    }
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
    for (int i = 0; i < static_cast<int>(orte.size()); ++i) {
        dazu(Art::druck, i, std::string("press ") + orte[i].name);
    }
    for (int i = 0; i < static_cast<int>(orte.size()); ++i) {
        dazu(Art::loslassen, i, std::string("move to and release on ") + orte[i].name);
    }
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

// Lets a timer's tick through only when the walk gives it, so that the walk alone decides when
// time passes.
class Zeitsperre : public QObject {
public:
    bool offen = false;

protected:
    bool eventFilter(QObject* /*ziel*/, QEvent* ereignis) override {
        return ereignis->type() == QEvent::Timer && !offen;
    }
};

const QString tabellenDatei = QStringLiteral("system/highscore.fa");

// The folder every run plays in: the game's pictures linked, a table written afresh per run.
class Spielplatz {
public:
    Spielplatz() { richteEin(); }

    static void richteEin() {
        QDir().mkpath(QStringLiteral("system"));
        const std::filesystem::path bilder("system/gfx");
        if (!std::filesystem::is_symlink(bilder)) {
            std::filesystem::create_directory_symlink(FALBRIK_QUELLE "/system/gfx", bilder);
        }
    }

private:
    Arbeitsverzeichnis verzeichnis_;
};

void schreibeVolleTabelle() {
    const std::string zeile =
        std::to_string(tabellenPunkte) + ";Anna;" +
        std::to_string(Highscore::berechnePruefziffer(tabellenPunkte, "Anna")) + ";\r\n";
    QByteArray text;
    for (int platz = 0; platz < 10; ++platz) {
        text += QByteArray::fromStdString(zeile);
    }
    QFile datei(tabellenDatei);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        datei.write(text) != text.size()) {
        throw std::runtime_error("cannot write the table: " + datei.errorString().toStdString() +
                                 " in " + QDir::currentPath().toStdString());
    }
}

std::multiset<std::string> leseTabelle() {
    std::multiset<std::string> zeilen;
    QFile datei(tabellenDatei);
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
    Lauf() : tabelle_(leseTabelle()) {
        for (const Uhr& uhr : uhren) {
            (fenster_.*uhr.timer)->installEventFilter(&sperre_);
        }
        fenster_.show();
        fenster_.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenster_)) {
            throw std::runtime_error("the window did not become active");
        }
    }
    ~Lauf() {
        if (Anwendung::instanz().beendenAngefordert()) {
            hauptschleifeEndetSofort();
        }
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    bool beendet() const { return Anwendung::instanz().beendenAngefordert(); }

    bool anwendbar(const Ereignis& e) const {
        const TdieGUI& f = fenster_;
        switch (e.art) {
        case Art::klick:
        case Art::druck:
            return gehalten_ < 0;
        case Art::loslassen:
            return gehalten_ >= 0;
        case Art::taste:
            return true;
        case Art::tick:
            return (f.*uhren[static_cast<std::size_t>(e.wahl)].timer)->isActive();
        case Art::creditsEnde:
            return f.tmrCredits->isActive();
        case Art::ende:
        case Art::tabelleUnlesbarAmEnde:
            return f.dieSteuerung->zustand() == Spielzustand::laeuft && f.Timer1->isActive();
        case Art::speichernScheitert:
            return gehalten_ < 0 && !f.edtName->text().isEmpty() && obenBei(ortSpeichern);
        }
        return false;
    }

    std::vector<Bruch> gib(const Ereignis& e) {
        const std::size_t meldungenVorher = rekorder_.meldungen.size();
        const bool eintragVorher = !fenster_.pnlHighscore->isHidden();
        fuehreAus(e);
        std::vector<Bruch> brueche;
        const bool fehlerEingebaut =
            e.art == Art::speichernScheitert || e.art == Art::tabelleUnlesbarAmEnde;
        const std::size_t neueMeldungen = rekorder_.meldungen.size() - meldungenVorher;
        if (neueMeldungen != (fehlerEingebaut ? 1u : 0u)) {
            brueche.push_back({"6 messages", std::to_string(neueMeldungen) + " message box(es)"});
        }
        if (beendet()) {
            return brueche;
        }
        pruefeSchirm(brueche);
        pruefeEintraege(e, eintragVorher, brueche);
        return brueche;
    }

    // What the player sees and what runs.
    std::string schluessel() const {
        if (beendet()) {
            return "the program ended";
        }
        const TdieGUI& f = fenster_;
        std::ostringstream s;
        s << schirm() << " |";
        const auto merke = [&](bool gilt, const char* name) {
            if (gilt) {
                s << ' ' << name;
            }
        };
        merke(gezeigt(f.pnlHilfe), "help");
        merke(gezeigt(f.pnlZurueck), "back");
        merke(gezeigt(f.pnlHilfeButton), "?");
        merke(f.hilfePausiert, "paused-by-help");
        for (const Uhr& uhr : uhren) {
            merke((f.*uhr.timer)->isActive(), uhr.name);
        }
        const QWidget* fokus = QApplication::focusWidget();
        s << " | focus " << (fokus ? fokus->objectName().toStdString() : "none");
        merke(!f.edtName->text().isEmpty(), "| name typed");
        if (gehalten_ >= 0) {
            s << " | holding " << gehaltenName_;
        }
        merke(angebotOffen_, "| entry unsaved");
        return s.str();
    }

    // A player's plain way out of the state: let go of the mouse, then close the help, the
    // entry, the banner, the list, the credits, the pause and the game, one step at a time.
    const Ereignis& heimwaerts() const {
        const TdieGUI& f = fenster_;
        if (gehalten_ >= 0) {
            for (int ort = 0; ort < static_cast<int>(orte.size()); ++ort) {
                if (nameBei(mitte(ort)) != gehaltenName_) {
                    return ereignis(Art::loslassen, ort);
                }
            }
        }
        if (gezeigt(f.pnlHilfe)) {
            for (const int ort : {ortZurueck, ortHilfe}) {
                if (obenBei(ort)) {
                    return ereignis(Art::klick, ort);
                }
            }
            return ereignis(Art::taste, tasteF1);
        }
        if (gezeigt(f.pnlHighscore)) {
            if (QApplication::focusWidget() != f.edtName) {
                return ereignis(Art::klick, ortNamensfeld);
            }
            return f.edtName->text().isEmpty() ? ereignis(Art::taste, tasteA)
                                               : ereignis(Art::klick, ortSpeichern);
        }
        if (gezeigt(f.pnlGameover)) {
            return ereignis(Art::klick, ortBanner);
        }
        if (gezeigt(f.pnlZurueck)) {
            return ereignis(Art::klick, ortZurueck);
        }
        if (f.dieSteuerung->zustand() == Spielzustand::laeuft) {
            return ereignis(Art::taste, tasteEscape);
        }
        return ereignis(Art::klick, ortPauseBeenden);
    }

    bool imHauptmenue() const {
        return !beendet() && schirm() == "main menu" && !gezeigt(fenster_.pnlHilfe) &&
               !gezeigt(fenster_.pnlZurueck) && gehalten_ < 0;
    }

private:
    static bool gezeigt(const QWidget* komponente) { return !komponente->isHidden(); }

    QWidget* komponente(int ort) const {
        return orte[static_cast<std::size_t>(ort)].komponente(fenster_);
    }

    QPoint mitte(int ort) const {
        const QWidget* k = komponente(ort);
        return k->mapTo(&fenster_, k->rect().center());
    }

    // What lies on top at a place, by name: what a press there holds.
    std::string nameBei(QPoint ort) const {
        const QWidget* oben = fenster_.childAt(ort);
        if (oben == nullptr) {
            return "the window";
        }
        return oben->objectName().isEmpty() ? "a square of the board"
                                            : oben->objectName().toStdString();
    }

    bool obenBei(int ort) const { return fenster_.childAt(mitte(ort)) == komponente(ort); }

    void tick(QTimer* timer) {
        sperre_.offen = true;
        QTimerEvent ereignis(timer->timerId());
        QCoreApplication::sendEvent(timer, &ereignis);
        sperre_.offen = false;
    }

    void klicke(int ort) {
        QTest::mousePress(fenster_.windowHandle(), Qt::LeftButton, {}, mitte(ort));
        QTest::mouseRelease(fenster_.windowHandle(), Qt::LeftButton, {}, mitte(ort));
    }

    // Lays a J at the top of an empty well over one square (two for a double end), so that the
    // next gravity step locks it, and with the second square the J that follows, each with a
    // square above the well.
    void endeImNaechstenSchritt(const Ende& ende) {
        Steuerung& s = *fenster_.dieSteuerung;
        s.spielfeld().leeren();
        fenster_.leereFeld();
        s.spielfeld().setzeZelle(5, 2, 0);
        if (ende.doppelt) {
            s.spielfeld().setzeZelle(4, 2, 0);
        }
        s.spielfeld().setzePunkte(ende.punkteVorher);
        s.neuerStein(typJ);
        tick(fenster_.Timer1);
    }

    void fuehreAus(const Ereignis& e) {
        const std::size_t wahl = static_cast<std::size_t>(e.wahl);
        QWindow* fenster = fenster_.windowHandle();
        switch (e.art) {
        case Art::klick:
            return klicke(e.wahl);
        case Art::druck:
            gehalten_ = e.wahl;
            gehaltenName_ = nameBei(mitte(e.wahl));
            QTest::mousePress(fenster, Qt::LeftButton, {}, mitte(e.wahl));
            return;
        case Art::loslassen:
            QTest::mouseMove(fenster, mitte(e.wahl));
            QTest::mouseRelease(fenster, Qt::LeftButton, {}, mitte(e.wahl));
            gehalten_ = -1;
            return;
        case Art::taste: {
            const Taste& t = tasten[wahl];
            QTest::simulateEvent(fenster, true, t.taste, t.umschalt, QString::fromLatin1(t.text),
                                 false);
            QTest::simulateEvent(fenster, false, t.taste, t.umschalt, QString::fromLatin1(t.text),
                                 false);
            return;
        }
        case Art::tick:
            return tick(fenster_.*uhren[wahl].timer);
        case Art::creditsEnde:
            while (fenster_.tmrCredits->isActive()) {
                tick(fenster_.tmrCredits);
            }
            return;
        case Art::ende:
            schreibeVolleTabelle();
            tabelle_ = leseTabelle();
            return endeImNaechstenSchritt(enden[wahl]);
        case Art::speichernScheitert:
            QDir(QStringLiteral("system")).removeRecursively();
            klicke(ortSpeichern);
            Spielplatz::richteEin();
            schreibeVolleTabelle();
            tabelle_ = leseTabelle();
            return;
        case Art::tabelleUnlesbarAmEnde:
            QFile::remove(tabellenDatei);
            QDir().mkpath(tabellenDatei);
            endeImNaechstenSchritt(enden[endeMitPlatz]);
            QDir(tabellenDatei).removeRecursively();
            schreibeVolleTabelle();
            tabelle_ = leseTabelle();
            return;
        }
    }

    // The screens the player may meet, help and the back and help buttons aside.
    std::string schirm() const {
        const TdieGUI& f = fenster_;
        const bool menue = gezeigt(f.pnlMenu);
        const bool knoepfe = gezeigt(f.pnlSpielstarten) && gezeigt(f.pnlHighscores) &&
                             gezeigt(f.pnlCredits) && gezeigt(f.pnlBeenden);
        const bool credits = f.tmrCredits->isActive();
        const bool pause = gezeigt(f.pnlPause);
        const bool banner = gezeigt(f.pnlGameover);
        const bool eintrag = gezeigt(f.pnlHighscore);
        const Spielzustand zustand = f.dieSteuerung->zustand();
        bool liste = gezeigt(f.lblKeineEintraege);
        for (const auto& zeile : f.lblHighscoreListe) {
            liste = liste || gezeigt(zeile[0]) || gezeigt(zeile[1]);
        }
        const bool ueberMenue = pause || banner || eintrag;
        if (menue && zustand == Spielzustand::keinSpiel && !ueberMenue) {
            if (knoepfe && !credits && !liste) {
                return "main menu";
            }
            if (!knoepfe && credits && !liste) {
                return "credits";
            }
            if (!knoepfe && !credits) {
                return "list";
            }
        }
        if (!menue && !credits) {
            if (zustand == Spielzustand::laeuft && !ueberMenue) {
                return "game";
            }
            if (zustand == Spielzustand::pausiert && pause && !banner && !eintrag) {
                return "pause";
            }
            if (zustand == Spielzustand::keinSpiel && banner && !eintrag && !pause) {
                return "game over";
            }
            if (zustand == Spielzustand::keinSpiel && eintrag && !banner && !pause) {
                return "entry";
            }
        }
        std::ostringstream s;
        s << "none of the screens: menu " << menue << ", buttons " << knoepfe << ", credits "
          << credits << ", list " << liste << ", pause " << pause << ", banner " << banner
          << ", entry " << eintrag << ", game state " << static_cast<int>(zustand);
        return s.str();
    }

    // The help toggle inverts the back button whether or not help is open: after the credits
    // ended beneath the help, closing it leaves the back button on the menu, where a click only
    // hides it again. Started from there, a game shows it too, and a click on it during the game
    // inverts the help button as well, so that the help toggle then shows it over the help and
    // hides it beneath, until the game ends. The rules state each step; nothing is lost.
    void pruefeSchirm(std::vector<Bruch>& brueche) {
        const TdieGUI& f = fenster_;
        const std::string s = schirm();
        const bool hilfe = gezeigt(f.pnlHilfe);
        zurueckVerirrt_ = zurueckVerirrt_ || (s == "main menu" && gezeigt(f.pnlZurueck) && !hilfe);
        if (s.starts_with("none")) {
            brueche.push_back({"1 screens", s});
        }
        if ((s == "main menu" || s == "credits" || s == "list") && gezeigt(f.pnlHilfeButton)) {
            brueche.push_back({"1 screens", "the help button on " + s});
        }
        if (gezeigt(f.pnlZurueck) && !hilfe && s != "credits" && s != "list") {
            brueche.push_back({"1 screens", "the back button on " + s, zurueckVerirrt_});
        }
        if ((s == "game" || s == "pause") && gezeigt(f.pnlHilfeButton) == hilfe) {
            brueche.push_back({"1 screens",
                               std::string("the help button ") +
                                   (hilfe ? "over the help on " : "missing on ") + s,
                               zurueckVerirrt_});
        }
        if (f.dieSteuerung->zustand() == Spielzustand::laeuft && (gezeigt(f.pnlMenu) || hilfe)) {
            brueche.push_back({"2 running game on screen", hilfe
                                                               ? "the game runs beneath the help"
                                                               : "the game runs beneath the menu"});
        }
        if (gezeigt(f.pnlHighscore) && (gezeigt(f.pnlMenu) || f.tmrCredits->isActive())) {
            brueche.push_back({"3 entry alone", "the name entry over the menu"});
        }
    }

    // Every line a save adds must carry the score of the game that offered the entry, once.
    void pruefeEintraege(const Ereignis& e, bool eintragVorher, std::vector<Bruch>& brueche) {
        const TdieGUI& f = fenster_;
        const bool eintrag = gezeigt(f.pnlHighscore);
        if (eintrag && (!eintragVorher || e.art == Art::ende)) {
            angebotOffen_ = true;
            angebotenePunkte_ = f.dieSteuerung->spielfeld().punkte();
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

    // Before the window, which reads its bricks from the folder.
    struct Anfang {
        Anfang() {
            Spielplatz::richteEin();
            schreibeVolleTabelle();
        }
    } anfang_;
    Meldungsrekorder rekorder_;
    TdieGUI fenster_{std::make_unique<FesterZufall>(typJ)};
    Zeitsperre sperre_;
    std::multiset<std::string> tabelle_;
    bool angebotOffen_ = false;
    int angebotenePunkte_ = 0;
    bool zurueckVerirrt_ = false;
    /* the place where the left button is held down, or -1, and what it was pressed on */
    int gehalten_ = -1;
    std::string gehaltenName_;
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
    Karte(Ergebnis& ergebnis, int tiefe) : ergebnis_(ergebnis), stufen_(tiefe + 2) {
        Lauf lauf;
        ++ergebnis_.laeufe;
        neuerKnoten(lauf, {}, 0);
    }

    // Tries every event of every state of the level. A run goes on from the state it reached
    // as long as that state has events left to try, and else walks over the transitions known
    // to the next state of the level that has: a fresh window and its replay cost far more.
    void erweitere(int stufe) {
        for (const std::string& ziel : stufen_[static_cast<std::size_t>(stufe)]) {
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
                       (versucheEines(lauf, hier, stufe) || gehZuOffenem(lauf, hier, stufe))) {
                }
            }
        }
    }

    const std::map<std::string, Knoten>& knoten() const { return knoten_; }

    void merke(const std::vector<Bruch>& brueche, const Folge& folge) {
        for (const Bruch& bruch : brueche) {
            if (gemeldet_.insert(bruch.regel + bruch.was + (bruch.gewollt ? "+" : "")).second) {
                ergebnis_.verstoesse.push_back({bruch.regel, bruch.was, folge, bruch.gewollt});
            }
        }
    }

private:
    void neuerKnoten(const Lauf& lauf, const Folge& weg, int stufe) {
        const std::string schluessel = lauf.schluessel();
        Knoten k{weg,
                 stufe,
                 std::vector<bool>(alleEreignisse().size(), lauf.beendet()),
                 {},
                 lauf.imHauptmenue()};
        knoten_.emplace(schluessel, std::move(k));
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

    Ergebnis& ergebnis_;
    std::map<std::string, Knoten> knoten_;
    std::vector<std::vector<std::string>> stufen_;
    std::set<std::string> gemeldet_;
};

} // namespace

Ergebnis erkunde(int tiefe) {
    Spielplatz platz;
    Ergebnis ergebnis;
    ergebnis.tiefe = tiefe;
    Karte karte(ergebnis, tiefe);
    for (int stufe = 0; stufe < tiefe; ++stufe) {
        karte.erweitere(stufe);
    }
    const std::map<std::string, Knoten>& knoten = karte.knoten();

    // The way home: backwards from the main menu over the transitions walked, then a player's
    // plain way out where those show none (the last level's states were not walked on).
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
        if (!findetHeim(k.weg)) {
            karte.merke({{"5 way home", "no way back from " + schluessel}}, k.weg);
        }
    }

    for (const auto& [schluessel, k] : knoten) {
        ergebnis.zustaende[schluessel] = k.weg;
    }
    return ergebnis;
}

} // namespace erkundung
