#include "erkundung.h"

#include "anwendung.h"
#include "bilderordner.h"
#include "dreifachklickuhr.h"
#include "hauptschleife.h"
#include "heimweg.h"
#include "knoepfe.h"
#include "schreibsperre.h"
#include "spielrunde.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace erkundung {

namespace {

using Art = Ereignis::Art;
using regeln::Bruch;
using regeln::Regel;

// Every prepared end starts from the run's table of ten places of 7 points: a lock to 7 ties,
// one to 8 makes the table. The falling pieces are all J, which spawn with one square above
// the well.
constexpr int tabellenPunkte = 7;
constexpr int typJ = 1;

// The player's plain way out of any state takes at most nine steps: restore the window, close
// a context menu, let go of the mouse, close the help, pause the game, end it, click into the
// name box, type a letter and save. A way that needs more than twelve counts as none.
constexpr int heimwegHoechstens = 12;

std::vector<Ereignis> baueEreignisse() {
    std::vector<Ereignis> ereignisse;
    const auto anJedemOrt = [&](Art art) {
        for (const Ort ort : alleOrte) {
            ereignisse.push_back({art, ort});
        }
    };
    anJedemOrt(Art::klick);
    for (const Tastenwahl taste : alleTasten) {
        ereignisse.push_back({Art::taste, taste});
    }
    for (const Uhr uhr : alleUhren) {
        ereignisse.push_back({Art::tick, uhr});
    }
    ereignisse.push_back({Art::creditsEnde, {}});
    ereignisse.push_back({Art::dreifachklickVorbei, {}});
    for (const Ende ende : alleEnden) {
        ereignisse.push_back({Art::ende, ende});
    }
    ereignisse.push_back({Art::speichernScheitert, {}});
    ereignisse.push_back({Art::tabelleUnlesbarAmEnde, {}});
    anJedemOrt(Art::druck);
    anJedemOrt(Art::loslassen);
    for (const Tastenwahl taste : {Tastenwahl::runter, Tastenwahl::escape, Tastenwahl::h}) {
        ereignisse.push_back({Art::halten, taste});
    }
    for (const Art art :
         {Art::fokusWeg, Art::fokusZurueck, Art::minimieren, Art::wiederherstellen}) {
        ereignisse.push_back({art, {}});
    }
    anJedemOrt(Art::doppelklick);
    anJedemOrt(Art::rechtsklick);
    anJedemOrt(Art::mittelklick);
    anJedemOrt(Art::rechtsDruck);
    ereignisse.push_back({Art::minimierenNebenbei, {}});
    return ereignisse;
}

// The deeper run's events double the states a held button or another active window makes; the
// faults of the table are made by the walk over the files as shipped, and on a table that
// cannot be written every save fails anyway.
bool gehoertZumLauf(const Ereignis& e, Dateilage lage, bool tief) {
    switch (e.art) {
    case Art::rechtsDruck:
    case Art::minimierenNebenbei:
        return tief;
    case Art::speichernScheitert:
    case Art::tabelleUnlesbarAmEnde:
        return lage == Dateilage::wieGeliefert;
    default:
        return true;
    }
}

int nummer(const Ereignis& gesucht) {
    const auto& alle = alleEreignisse();
    const auto stelle = std::find(alle.begin(), alle.end(), gesucht);
    if (stelle == alle.end()) {
        throw std::logic_error("no such event: " + beschreibe(gesucht));
    }
    return static_cast<int>(stelle - alle.begin());
}

// The plan's picture the window's button or banner stands for, by its object name.
const fensterplan::Bauteil& bauteil(const TdieGUI& fenster, Ort ort) {
    const QString name = komponente(fenster, ort)->objectName();
    for (const fensterplan::Bauteil* b : fensterplan::bauteile) {
        if (name == QLatin1String(b->name)) {
            return *b;
        }
    }
    throw std::logic_error("no picture of the plan: " + beschreibe(ort));
}

// Whether a message names one of the buttons' face files.
bool nenntGesicht(const QString& text) {
    static const std::set<QString> namen = gesichtsdateinamen();
    return std::any_of(namen.begin(), namen.end(),
                       [&](const QString& name) { return text.contains(name); });
}

// A message box as the window opened it: what it said and what ran beneath it.
struct Meldungsumstand {
    regeln::Meldung meldung;
    bool spielLaeuft;
    bool maustasteGehalten;
};

// Stands in for the modal box's own event loop, which takes the release of a mouse button held
// as the box opens: the widget that got the press never gets it.
class Kastenschleife : public QObject {
public:
    bool nimmtLoslassen = false;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (nimmtLoslassen && ereignis->type() == QEvent::MouseButtonRelease &&
            ziel->isWidgetType()) {
            nimmtLoslassen = false;
            return true;
        }
        return false;
    }
};

// One run of a fresh window, from its start, with every message box recorded.
class Lauf {
public:
    explicit Lauf(Dateilage lage)
        : regeln_(lage == Dateilage::unbeschreibbareTabelle), lage_(lage),
          runde_(typJ, Spielordner::Bilder::verweis, bilderordner(lage)) {
        Anwendung::instanz().setzeAusgabe([this](const Meldung& meldung) {
            const bool gehalten = QGuiApplication::mouseButtons() != Qt::NoButton;
            const Bildschirm b = runde_.bildschirm();
            meldungen_.push_back({{meldung.text.toStdString(), true, regeln::schreibtZurueck(b),
                                   nenntGesicht(meldung.text)},
                                  b.zustand == Spielzustand::laeuft,
                                  gehalten});
            kasten_.nimmtLoslassen = kasten_.nimmtLoslassen || gehalten;
        });
        QApplication::instance()->installEventFilter(&kasten_);
        // The desktop's clipboard outlives the window; every run starts with it empty.
        QGuiApplication::clipboard()->clear();
        sperreTabellenschreiben(false);
        schreibeStarttabelle();
    }
    // Lets go of a held button, which the test library would otherwise keep held for the next
    // window.
    ~Lauf() {
        if (gehalten_) {
            runde_.lasseLosBei({0, 0}, rechtsGehalten_ ? Qt::RightButton : Qt::LeftButton);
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
            return wach && !gehalten_;
        case Art::loslassen:
            return gehalten_ && !f.isMinimized();
        case Art::taste:
        case Art::halten:
            return wach;
        case Art::tick:
            return timer(f, e.uhr())->isActive();
        case Art::creditsEnde:
            return f.tmrCredits->isActive();
        case Art::dreifachklickVorbei:
            return dreifachklick_.wartetBei().has_value();
        case Art::spielZuEnde:
            return false;
        case Art::ende:
        case Art::tabelleUnlesbarAmEnde:
            return f.modell().steuerung().zustand() == Spielzustand::laeuft && f.Timer1->isActive();
        case Art::speichernScheitert:
            // A click that closes a context menu goes no further.
            return wach && !gehalten_ && !f.edtName->text().isEmpty() && obenBei(Ort::speichern) &&
                   QApplication::activePopupWidget() == nullptr;
        case Art::fokusWeg:
            return wach;
        case Art::fokusZurueck:
            return !f.isActiveWindow() && !f.isMinimized();
        case Art::minimieren:
            return wach && !gehalten_;
        case Art::minimierenNebenbei:
            return !f.isMinimized() && !(wach && !gehalten_);
        case Art::wiederherstellen:
            return f.isMinimized();
        }
        return false;
    }

    std::vector<Bruch> gib(const Ereignis& e) {
        const regeln::Vorher vorher = merkeVorher(e);
        const std::size_t meldungenVorher = meldungen_.size();
        fuehreAus(e);
        const std::vector<Meldungsumstand> neue(
            meldungen_.begin() + static_cast<std::ptrdiff_t>(meldungenVorher), meldungen_.end());
        // The window stays until the run ends, so a save in the event that ends the program is
        // checked too. What the rules read is what the window shows: the entry's panel and the
        // score's label.
        regeln::Nachher nachher{beendet(),
                                runde_.bildschirm(),
                                !fenster_.pnlHighscore->isHidden(),
                                runde_.steuerung().spielfeld().punkte(),
                                fenster_.lblScore->text().toInt(),
                                {}};
        for (const Meldungsumstand& m : neue) {
            nachher.meldungen.push_back(m.meldung);
        }
        std::vector<Bruch> brueche =
            regeln_.pruefe(vorher, nachher,
                           e.art == Art::speichernScheitert || e.art == Art::tabelleUnlesbarAmEnde,
                           e.art == Art::ende);
        pruefeMeldungsumstaende(e, neue, brueche);
        if (!beendet()) {
            pruefeFenster(e, vorher.bildschirm, brueche);
            pruefeAnsicht(brueche);
        }
        return brueche;
    }

    // What the player sees and what runs.
    std::string schluessel() const {
        if (beendet()) {
            return "the program ended";
        }
        const Bildschirm b = runde_.bildschirm();
        std::ostringstream s;
        s << b.kennung();
        for (const Uhr uhr : alleUhren) {
            if (timer(fenster_, uhr)->isActive()) {
                s << ' ' << beschreibe(uhr);
            }
        }
        // Away from the desktop's focus, what gets the keys once the window has it back.
        const bool wach = fenster_.isActiveWindow() && !fenster_.isMinimized();
        const QWidget* fokus = wach ? QApplication::focusWidget() : fenster_.focusWidget();
        s << " | focus " << (fokus ? fokus->objectName().toStdString() : "none");
        regeln::merke(s, QApplication::activePopupWidget() != nullptr, "| context menu");
        regeln::merke(s, fenster_.isMinimized(), "| minimised");
        regeln::merke(s, !fenster_.isActiveWindow(), "| inactive");
        regeln::merke(s, !fenster_.edtName->text().isEmpty(), "| name typed");
        if (gehalten_) {
            s << " | holding " << gehaltenName_
              << (rechtsGehalten_ ? " with the right button" : "");
        }
        regeln_.merkeIn(s);
        return s.str();
    }

    // What the key leaves out and the next event may still depend on: the name box's text,
    // cursor, selection, undo and redo (its context menu offers them), the clipboard, a triple
    // click waiting, and where the keys go once a context menu closes.
    std::string innen() const {
        const Eingabefeld& feld = *fenster_.edtName;
        std::ostringstream s;
        s << "name \"" << feld.text().toStdString() << "\" at " << feld.cursorPosition()
          << ", selected " << feld.selectionStart() << '+' << feld.selectedText().size()
          << (feld.isUndoAvailable() ? ", undo" : "") << (feld.isRedoAvailable() ? ", redo" : "")
          << " | clipboard \"" << QGuiApplication::clipboard()->text().toStdString() << '"';
        if (const std::optional<QPoint> bei = dreifachklick_.wartetBei()) {
            s << " | triple click at " << bei->x() << ',' << bei->y();
        }
        const QWidget* fokus = fenster_.focusWidget();
        const QWindow* fokusfenster = QGuiApplication::focusWindow();
        s << " | the window's focus " << (fokus ? fokus->objectName().toStdString() : "none")
          << ", the desktop's "
          << (fokusfenster ? fokusfenster->objectName().toStdString() : "none") << " | buttons "
          << QGuiApplication::mouseButtons().toInt();
        return s.str();
    }

    // A player's plain way out of the state: bring the window back, close a context menu, let go
    // of the mouse, then close the help, the entry, the banner, the list, the credits, the pause
    // and the game, one step at a time.
    Ereignis heimwaerts() const {
        const Bildschirm b = runde_.bildschirm();
        if (fenster_.isMinimized()) {
            return {Art::wiederherstellen, {}};
        }
        if (!fenster_.isActiveWindow()) {
            return {Art::fokusZurueck, {}};
        }
        if (QApplication::activePopupWidget() != nullptr) {
            return {Art::taste, Tastenwahl::escape};
        }
        if (gehalten_) {
            for (const Ort ort : alleOrte) {
                if (nameBei(ortImFenster(runde_, ort)) != gehaltenName_) {
                    return {Art::loslassen, ort};
                }
            }
        }
        if (b.hilfe) {
            for (const Ort ort : {Ort::zurueck, Ort::hilfe}) {
                if (obenBei(ort)) {
                    return {Art::klick, ort};
                }
            }
            return {Art::taste, Tastenwahl::f1};
        }
        if (b.eintrag) {
            if (QApplication::focusWidget() != fenster_.edtName) {
                return {Art::klick, Ort::namensfeld};
            }
            return fenster_.edtName->text().isEmpty() ? Ereignis{Art::taste, Tastenwahl::a}
                                                      : Ereignis{Art::klick, Ort::speichern};
        }
        if (b.gameover) {
            return {Art::klick, Ort::banner};
        }
        if (b.zurueck) {
            return {Art::klick, Ort::zurueck};
        }
        if (b.zustand == Spielzustand::laeuft) {
            return {Art::taste, Tastenwahl::escape};
        }
        return {Art::klick, Ort::pauseBeenden};
    }

    bool imHauptmenue() const {
        if (beendet()) {
            return false;
        }
        const Bildschirm b = runde_.bildschirm();
        return b.name() == "main menu" && !b.hilfe && !b.zurueck && !gehalten_ &&
               fenster_.isActiveWindow() && !fenster_.isMinimized();
    }

private:
    // What an event's checks compare with: the screen before it, and the button a left release
    // in it falls on, pressed there before, as the player sees it, or the pressed button it
    // falls off.
    regeln::Vorher merkeVorher(const Ereignis& e) const {
        regeln::Vorher v{runde_.bildschirm(), !fenster_.pnlHighscore->isHidden(),
                         !fenster_.edtName->text().isEmpty()};
        const bool ohneMenue = QApplication::activePopupWidget() == nullptr;
        if (e.art == Art::klick && istKnopf(e.ort()) && obenBei(e.ort()) && ohneMenue) {
            v.gewirkt = &bauteil(fenster_, e.ort());
        }
        const std::optional<Ort> gedrueckt = gedruecktAufKnopf();
        if (e.art == Art::loslassen && gehalten_ && !rechtsGehalten_ && gedrueckt) {
            if (fenster_.childAt(ortImFenster(runde_, e.ort())) == gedruecktAuf_) {
                v.gewirkt = istKnopf(*gedrueckt) ? &bauteil(fenster_, *gedrueckt) : nullptr;
            } else {
                v.daneben = true;
            }
        }
        return v;
    }

    /* the button or banner the left press went to */
    std::optional<Ort> gedruecktAufKnopf() const {
        for (const Ort o : alleOrte) {
            if (o != Ort::namensfeld && gedruecktAuf_ != nullptr &&
                komponente(fenster_, o) == gedruecktAuf_) {
                return o;
            }
        }
        return std::nullopt;
    }

    std::string nameBei(QPoint ort) const {
        const QWidget* oben = fenster_.childAt(ort);
        for (const Ort o : alleOrte) {
            if (oben == komponente(fenster_, o)) {
                return oben->objectName().toStdString();
            }
        }
        return "nothing that acts";
    }

    bool obenBei(Ort ort) const {
        return fenster_.childAt(ortImFenster(runde_, ort)) == komponente(fenster_, ort);
    }

    // The table afresh, which the walk then expects as it is.
    void schreibeStarttabelle() {
        runde_.schreibeTabelle(starttabelle(lage_, tabellenPunkte));
        regeln_.tabelleGeschrieben();
    }

    // The next gravity step ends the game as `ende` says.
    void endeImNaechstenSchritt(Ende ende) {
        bereiteEndeVor(runde_.steuerung(), fenster_.modell(), ende, tabellenPunkte, typJ);
        runde_.tick(fenster_.Timer1);
    }

    void fuehreAus(const Ereignis& e) {
        switch (e.art) {
        case Art::druck:
        case Art::rechtsDruck: {
            const QPoint ort = ortImFenster(runde_, e.ort());
            gehalten_ = e.ort();
            gehaltenName_ = nameBei(ort);
            rechtsGehalten_ = e.art == Art::rechtsDruck;
            // A press that closes a context menu goes no further.
            gedruecktAuf_ =
                QApplication::activePopupWidget() == nullptr ? fenster_.childAt(ort) : nullptr;
            return ::gib(runde_, e);
        }
        case Art::loslassen:
            ::gib(runde_, e);
            gehalten_.reset();
            return;
        case Art::dreifachklickVorbei:
            return dreifachklick_.laufeAb();
        case Art::ende:
            schreibeStarttabelle();
            return endeImNaechstenSchritt(e.ende());
        case Art::speichernScheitert:
            QDir(QStringLiteral("system")).removeRecursively();
            runde_.klickeBei(ortImFenster(runde_, Ort::speichern));
            runde_.ordner.legeBilderAn();
            schreibeStarttabelle();
            return;
        case Art::tabelleUnlesbarAmEnde:
            QFile::remove(Spielrunde::highscoreDatei);
            QDir().mkpath(Spielrunde::highscoreDatei);
            endeImNaechstenSchritt(Ende::platz);
            QDir(Spielrunde::highscoreDatei).removeRecursively();
            schreibeStarttabelle();
            return;
        default:
            return ::gib(runde_, e);
        }
    }

    // The window is a view of the model: each designed component, found by its object name,
    // is shown or hidden as the model's flag says, and a label shows the model's text.
    void pruefeAnsicht(std::vector<Bruch>& brueche) const {
        const Fenstermodell& m = fenster_.modell();
        for (const auto& [b, w] : ansicht_) {
            if (w == nullptr) {
                brueche.push_back({Regel::ansicht, std::string("no widget for ") + b->name});
                continue;
            }
            if (w->isHidden() == m.sichtbar(*b)) {
                brueche.push_back({Regel::ansicht, std::string(b->name) +
                                                       (w->isHidden() ? " hidden" : " shown") +
                                                       " where the model has it otherwise"});
            }
            if (const auto* label = qobject_cast<const QLabel*>(w);
                label != nullptr && label->text().toStdString() != m.text(*b)) {
                brueche.push_back({Regel::ansicht, std::string(b->name) + " shows \"" +
                                                       label->text().toStdString() +
                                                       "\", the model holds \"" + m.text(*b) +
                                                       "\""});
            }
        }
    }

    // The desktop's events leave the game as it was: no screen changes, no timer stops, and a
    // running game runs on.
    void pruefeFenster(const Ereignis& e, const Bildschirm& vorher, std::vector<Bruch>& brueche) {
        const bool desktop = e.art == Art::fokusWeg || e.art == Art::fokusZurueck ||
                             e.art == Art::minimieren || e.art == Art::minimierenNebenbei ||
                             e.art == Art::wiederherstellen;
        if (desktop && !(runde_.bildschirm() == vorher)) {
            brueche.push_back({Regel::desktop, beschreibe(e) + " changed the screen from " +
                                                   vorher.name() + " to " +
                                                   runde_.bildschirm().name()});
        }
    }

    // A modal box runs an event loop of its own: over a running game, the gravity timer goes on
    // under it where the player cannot steer; opened by a press, it takes the release, so the
    // button pressed never acts. (A game that ends on its own with a button held elsewhere
    // leaves that button nothing to do.)
    void pruefeMeldungsumstaende(const Ereignis& e, const std::vector<Meldungsumstand>& neue,
                                 std::vector<Bruch>& brueche) {
        const bool maus = e.art == Art::klick || e.art == Art::doppelklick ||
                          e.art == Art::rechtsklick || e.art == Art::mittelklick ||
                          e.art == Art::druck || e.art == Art::rechtsDruck;
        for (const Meldungsumstand& m : neue) {
            if (m.spielLaeuft) {
                brueche.push_back({Regel::keineMeldungImSpiel,
                                   "a message box over a running game: " + m.meldung.text});
            }
            if (maus && m.maustasteGehalten) {
                brueche.push_back(
                    {Regel::keineMeldungImSpiel,
                     "a message box while a mouse button is held: " + m.meldung.text});
            }
        }
    }

    // Declared first: the run's first table is written as the window is built.
    regeln::Regelwerk regeln_;
    Dateilage lage_;
    Kastenschleife kasten_;
    // Declared before the window, which may report as it closes.
    std::vector<Meldungsumstand> meldungen_;
    Spielrunde runde_;
    TdieGUI& fenster_ = runde_.fenster;
    Dreifachklickuhr dreifachklick_{fenster_.edtName};
    // Each designed component's widget, found once: a search of the window's few hundred
    // widgets after every event cost the walk a seventh of its time.
    std::vector<std::pair<const fensterplan::Bauteil*, const QWidget*>> ansicht_ = [this] {
        std::vector<std::pair<const fensterplan::Bauteil*, const QWidget*>> ansicht;
        for (const fensterplan::Bauteil* b : fensterplan::bauteile) {
            ansicht.emplace_back(b, fenster_.findChild<const QWidget*>(QLatin1String(b->name)));
        }
        return ansicht;
    }();
    /* the place where a mouse button is held down, what lay on top there, and which button */
    std::optional<Ort> gehalten_;
    std::string gehaltenName_;
    const QWidget* gedruecktAuf_ = nullptr;
    bool rechtsGehalten_ = false;
};

struct Knoten {
    Folge weg;
    /* Lauf::innen() where weg leads */
    std::string innen;
    int stufe = 0;
    std::vector<bool> versucht;
    /* event -> the state it led to */
    std::map<int, std::string> kanten;
    bool heim = false;

    bool hatOffene() const {
        return std::find(versucht.begin(), versucht.end(), false) != versucht.end();
    }
};

// Where the transitions walked show no way home (the last level's states were not walked on),
// the player's plain way out must lead there.
bool findetHeim(Dateilage lage, const Folge& weg) {
    Lauf lauf(lage);
    if (!regeln::wiederhole(lauf, weg, alleEreignisse())) {
        return false;
    }
    for (int schritt = 0; schritt < heimwegHoechstens && !lauf.beendet() && !lauf.imHauptmenue();
         ++schritt) {
        const Ereignis e = lauf.heimwaerts();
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
    return regeln::beschreibe(folge, alleEreignisse());
}

namespace {

// The states found so far, the events tried from each and where they led.
class Karte {
public:
    Karte(regeln::Ergebnis& ergebnis, Dateilage lage, bool tief)
        : ergebnis_(ergebnis), protokoll_(ergebnis), lage_(lage), tief_(tief) {
        Lauf lauf(lage_);
        ++ergebnis_.laeufe;
        neuerKnoten(lauf, {}, 0);
    }

    bool hatStufe(int stufe) const { return stufe < static_cast<int>(stufen_.size()); }

    // Tries every event of every state of the level, each where the state's shortest
    // sequence leads, so that every sequence reported or replayed does what the walk saw. A run
    // goes on from the state it reached as long as that state has events left to try, and else
    // walks over the transitions known to the next state of the level that has, if need be
    // after the player's plain way out of a state just found: a fresh window and its replay
    // cost far more. A state reached that way with something else inside than its shortest
    // sequence left (another name typed, say) is left to a fresh run.
    void erweitere(int stufe) {
        const std::vector<std::string> ziele = stufen_[static_cast<std::size_t>(stufe)];
        for (const std::string& ziel : ziele) {
            while (knoten_.at(ziel).hatOffene()) {
                Lauf lauf(lage_);
                ++ergebnis_.laeufe;
                const Knoten& k = knoten_.at(ziel);
                if (!regeln::wiederhole(lauf, k.weg, alleEreignisse()) ||
                    lauf.schluessel() != ziel || lauf.innen() != k.innen) {
                    merke(
                        {{Regel::wiederholung,
                          "does not reach the same state again: " + ziel + "\n    with " + k.innen +
                              "\n    but: " + lauf.schluessel() + "\n    with " + lauf.innen()}},
                        k.weg);
                    std::fill(knoten_[ziel].versucht.begin(), knoten_[ziel].versucht.end(), true);
                    break;
                }
                std::string hier = ziel;
                std::set<std::string> anders;
                while (!lauf.beendet() &&
                       (versucheEines(lauf, hier, stufe, anders) ||
                        gehZuOffenem(lauf, hier, stufe, anders) ||
                        (gehHeimwaerts(lauf, hier) && gehZuOffenem(lauf, hier, stufe, anders)))) {
                }
            }
        }
    }

    const std::map<std::string, Knoten>& knoten() const { return knoten_; }

    // Keeps each broken rule once, with the shortest sequence that breaks it.
    void merke(const std::vector<Bruch>& brueche, const Folge& folge) {
        protokoll_.merke(brueche, folge);
    }

private:
    void neuerKnoten(const Lauf& lauf, const Folge& weg, int stufe) {
        const std::string schluessel = lauf.schluessel();
        std::vector<bool> versucht(alleEreignisse().size(), lauf.beendet());
        for (std::size_t i = 0; i < versucht.size(); ++i) {
            versucht[i] = versucht[i] || !gehoertZumLauf(alleEreignisse()[i], lage_, tief_);
        }
        knoten_.emplace(
            schluessel,
            Knoten{weg, lauf.innen(), stufe, std::move(versucht), {}, lauf.imHauptmenue()});
        if (!hatStufe(stufe)) {
            stufen_.resize(static_cast<std::size_t>(stufe) + 1);
        }
        stufen_[static_cast<std::size_t>(stufe)].push_back(schluessel);
    }

    // Gives the next event not yet tried from hier, if hier is of this level and as its
    // shortest sequence left it (else it joins anders); hier becomes the state it led to.
    bool versucheEines(Lauf& lauf, std::string& hier, int stufe, std::set<std::string>& anders) {
        const auto bekannt = knoten_.find(hier);
        if (bekannt == knoten_.end() || bekannt->second.stufe != stufe) {
            return false;
        }
        Knoten& h = bekannt->second;
        if (lauf.innen() != h.innen) {
            anders.insert(hier);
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
    // try, other than those in anders; false when there is none, or the window does not go
    // where they led before (they were found from states as their shortest sequences left
    // them). hier follows the window.
    bool gehZuOffenem(Lauf& lauf, std::string& hier, int stufe,
                      const std::set<std::string>& anders) {
        if (!knoten_.contains(hier)) {
            return false;
        }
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
                    if (n.stufe == stufe && n.hatOffene() && !anders.contains(nach)) {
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
            hier = lauf.schluessel();
            if (hier != schritt->second) {
                return false;
            }
        }
        return true;
    }

    // From a state whose transitions are not known yet, takes the player's plain way out until
    // a state that has some; the events are checked like any other, on the way they took, if
    // hier is as its shortest sequence left it.
    bool gehHeimwaerts(Lauf& lauf, std::string& hier) {
        const auto start = knoten_.find(hier);
        if (start == knoten_.end() || lauf.innen() != start->second.innen) {
            return false;
        }
        Folge folge = start->second.weg;
        for (int schritt = 0; schritt < heimwegHoechstens; ++schritt) {
            if (const auto bekannt = knoten_.find(hier);
                bekannt != knoten_.end() && !bekannt->second.kanten.empty()) {
                return true;
            }
            const Ereignis e = lauf.heimwaerts();
            if (lauf.beendet() || !lauf.anwendbar(e)) {
                return false;
            }
            folge.push_back(nummer(e));
            merke(lauf.gib(e), folge);
            ++ergebnis_.ereignisse;
            hier = lauf.schluessel();
        }
        return false;
    }

    regeln::Ergebnis& ergebnis_;
    regeln::Protokoll protokoll_;
    Dateilage lage_;
    bool tief_;
    std::map<std::string, Knoten> knoten_;
    std::vector<std::vector<std::string>> stufen_;
};

// Leaves the table writable for what runs after the walk.
class Schreibsperre {
public:
    Schreibsperre() = default;
    ~Schreibsperre() { sperreTabellenschreiben(false); }
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;
};

} // namespace

regeln::Ergebnis erkunde(Dateilage lage, int kappe, bool tief) {
    const Schreibsperre sperre;
    regeln::Ergebnis ergebnis;
    Karte karte(ergebnis, lage, tief);
    int stufe = 0;
    // A broken rule stops the walk after its level, which holds the shortest sequences that
    // break it: past it the broken states multiply without end.
    for (; karte.hatStufe(stufe) && (kappe == 0 || stufe < kappe) && !regeln::gebrochen(ergebnis);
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
    const std::set<std::string> daheim = mitHeimweg(knoten);
    for (const auto& [schluessel, k] : knoten) {
        if (schluessel == "the program ended" || daheim.contains(schluessel)) {
            continue;
        }
        ++ergebnis.laeufe;
        if (ergebnis.fixpunkt || !findetHeim(lage, k.weg)) {
            karte.merke({{Regel::heimweg, "no way back from " + schluessel}}, k.weg);
        }
    }

    for (const auto& [schluessel, k] : knoten) {
        ergebnis.zustaende[schluessel] = k.weg;
    }
    return ergebnis;
}

} // namespace erkundung
