#include "arbeitsverzeichnis.h"
#include "bildschirm.h"
#include "festerzufall.h"
#include "highscore.h"
#include "tabellenzeile.h"
#include "tastendruck.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace taste = tastendruck;
constexpr Spielzustand pausiert = Spielzustand::pausiert;

using Weg = std::function<void(Fenstermodell&)>;

// Ten places of 100 points: a game of nothing ends with the banner, and the list shows them.
void schreibeVolleTabelle() {
    schreibeDatei(Highscore::dateiName,
                  tabellendatei(std::vector<std::pair<int, std::string>>(10, {100, "Anna"})));
}

const Weg menue = [](Fenstermodell&) {};
const Weg hilfeMenue = [](Fenstermodell& m) { m.hilfeUmschalten(); };
// A few rows down, so that the piece can move, turn and step.
const Weg spiel = [](Fenstermodell& m) {
    m.spielStarten();
    for (int schritt = 0; schritt < 3; ++schritt) {
        m.Timer1Timer();
    }
};
const Weg zurPause = [](Fenstermodell& m) {
    spiel(m);
    m.CMDialogKey(Taste::escape);
};
const Weg hilfeSpiel = [](Fenstermodell& m) {
    spiel(m);
    m.hilfeUmschalten();
};
const Weg hilfePause = [](Fenstermodell& m) {
    zurPause(m);
    m.hilfeUmschalten();
};
const Weg liste = [](Fenstermodell& m) {
    schreibeVolleTabelle();
    m.highscoresZeigen();
};
const Weg leereListe = [](Fenstermodell& m) { m.highscoresZeigen(); };
const Weg credits = [](Fenstermodell& m) { m.creditsStarten(); };
const Weg banner = [](Fenstermodell& m) {
    schreibeVolleTabelle();
    m.spielStarten();
    m.steuerung().spielEnde();
};
// Over an empty table any game ends with the entry.
const Weg zumEintrag = [](Fenstermodell& m) {
    m.spielStarten();
    m.steuerung().spielEnde();
};
const Weg zumEintragMitName = [](Fenstermodell& m) {
    zumEintrag(m);
    m.setzeName("Jo");
};

constexpr Bildschirm ueberMenue{.menue = true, .knoepfe = true, .zurueck = true, .hilfe = true};
constexpr Bildschirm ueberPause{
    .knoepfe = true, .zurueck = true, .hilfe = true, .pause = true, .zustand = pausiert};

const std::vector<Tastendruck> hilfetasten = {taste::f1, taste::h, taste::grossH};

} // namespace

// Each row: a screen, keys that each do the same there, and the screen they leave. Escape pauses
// and resumes a game, and nothing else: over the help it does nothing, so a game paused beneath
// the help stays paused. F1, h and H toggle the help on every screen but the entry, whose name
// box keeps them: h and H are typed, F1 does nothing, and Escape hands in a name typed.
TEST(Tasten, EscapeAndTheHelpKeysOnEveryScreen) {
    struct Fall {
        const char* name;
        Weg weg;
        Bildschirm vorher;
        std::vector<Tastendruck> tasten;
        Bildschirm nachher;
        // The key's character goes into the name box.
        bool getippt = false;
    };
    const std::vector<Fall> faelle = {
        {"main menu", menue, bildschirme::menue, {taste::escape}, bildschirme::menue},
        {"main menu", menue, bildschirme::menue, hilfetasten, ueberMenue},
        {"help over the main menu", hilfeMenue, ueberMenue, {taste::escape}, ueberMenue},
        {"help over the main menu", hilfeMenue, ueberMenue, hilfetasten, bildschirme::menue},
        {"game", spiel, bildschirme::spiel, {taste::escape}, bildschirme::pause},
        {"game", spiel, bildschirme::spiel, hilfetasten, bildschirme::hilfeSpiel},
        {"pause", zurPause, bildschirme::pause, {taste::escape}, bildschirme::spiel},
        {"pause", zurPause, bildschirme::pause, hilfetasten, ueberPause},
        {"help over a game it paused",
         hilfeSpiel,
         bildschirme::hilfeSpiel,
         {taste::escape},
         bildschirme::hilfeSpiel},
        {"help over a game it paused", hilfeSpiel, bildschirme::hilfeSpiel, hilfetasten,
         bildschirme::spiel},
        {"help over a game paused with Escape",
         hilfePause,
         ueberPause,
         {taste::escape},
         ueberPause},
        {"help over a game paused with Escape", hilfePause, ueberPause, hilfetasten,
         bildschirme::pause},
        {"list", liste, bildschirme::liste, {taste::escape}, bildschirme::liste},
        // The toggle inverts the back button on its own, as on every screen.
        {"list",
         liste,
         bildschirme::liste,
         hilfetasten,
         {.menue = true, .hilfe = true, .liste = true}},
        {"empty list",
         leereListe,
         bildschirme::leereListe,
         {taste::escape},
         bildschirme::leereListe},
        {"empty list",
         leereListe,
         bildschirme::leereListe,
         hilfetasten,
         {.menue = true, .hilfe = true, .keineEintraege = true}},
        {"credits", credits, bildschirme::credits, {taste::escape}, bildschirme::credits},
        {"credits",
         credits,
         bildschirme::credits,
         hilfetasten,
         {.menue = true, .hilfe = true, .credits = true}},
        {"game-over banner", banner, bildschirme::gameover, {taste::escape}, bildschirme::gameover},
        {"game-over banner",
         banner,
         bildschirme::gameover,
         hilfetasten,
         {.knoepfe = true,
          .zurueck = true,
          .hilfe = true,
          .hilfeButton = true,
          .gameover = true,
          .gameoverUhr = true}},
        {"entry, an empty box",
         zumEintrag,
         bildschirme::eintrag,
         {taste::escape, taste::f1},
         bildschirme::eintrag},
        {"entry, an empty box",
         zumEintrag,
         bildschirme::eintrag,
         {taste::h, taste::grossH},
         bildschirme::eintrag,
         true},
        {"entry after a name",
         zumEintragMitName,
         bildschirme::eintrag,
         {taste::f1},
         bildschirme::eintrag},
        {"entry after a name",
         zumEintragMitName,
         bildschirme::eintrag,
         {taste::h, taste::grossH},
         bildschirme::eintrag,
         true},
        {"entry after a name",
         zumEintragMitName,
         bildschirme::eintrag,
         {taste::escape},
         bildschirme::menue},
    };
    for (const Fall& fall : faelle) {
        for (const Tastendruck& t : fall.tasten) {
            const std::string wo = std::string(t.name) + " on " + fall.name;
            const Arbeitsverzeichnis verzeichnis;
            Fenstermodell m(std::make_unique<FesterZufall>(5));
            fall.weg(m);
            ASSERT_EQ(Bildschirm::von(m), fall.vorher) << wo;
            const std::string name = m.name();

            tippe(m, t);
            EXPECT_EQ(Bildschirm::von(m), fall.nachher) << wo;
            EXPECT_EQ(m.name(), fall.getippt ? name + t.zeichen : name) << wo;
        }
    }
}

// The arrow keys move, turn and step the piece of a running game, and nothing on another screen;
// Return, Tab and a letter do nothing but on the entry. What each does is the controller's
// operation, played on a twin brought the same way.
TEST(Tasten, TheArrowsSteerOnlyARunningGame) {
    using Zug = void (Steuerung::*)();
    struct Tastenzug {
        Tastendruck druck;
        /* nullptr: nothing */
        Zug zug;
    };
    const std::vector<Tastenzug> tastenzuege = {
        {taste::links, &Steuerung::links},
        {taste::rechts, &Steuerung::rechts},
        {taste::hoch, &Steuerung::drehen},
        {taste::runter, &Steuerung::schritt},
        {taste::eingabe, nullptr},
        {taste::tab, nullptr},
        {taste::a, nullptr},
    };
    struct Fall {
        const char* name;
        Weg weg;
        bool gesteuert;
    };
    const std::vector<Fall> faelle = {
        {"game", spiel, true},
        {"pause", zurPause, false},
        {"help over a game it paused", hilfeSpiel, false},
        {"help over a game paused with Escape", hilfePause, false},
        {"game-over banner", banner, false},
        {"main menu", menue, false},
    };
    const auto zellen = [](const Fenstermodell& m) {
        std::array<std::pair<int, int>, 4> z;
        for (int i = 0; i < 4; ++i) {
            z[static_cast<std::size_t>(i)] = {m.steuerung().x(i), m.steuerung().y(i)};
        }
        return z;
    };
    for (const Fall& fall : faelle) {
        for (const Tastenzug& tz : tastenzuege) {
            const std::string wo = std::string(tz.druck.name) + " on " + fall.name;
            const Arbeitsverzeichnis verzeichnis;
            Fenstermodell m(std::make_unique<FesterZufall>(5));
            fall.weg(m);
            Fenstermodell zwilling(std::make_unique<FesterZufall>(5));
            fall.weg(zwilling);
            const Bildschirm vorher = Bildschirm::von(m);
            if (fall.gesteuert && tz.zug) {
                const auto davor = zellen(zwilling);
                (zwilling.steuerung().*tz.zug)();
                ASSERT_NE(zellen(zwilling), davor) << wo << ": the operation shows";
            }

            tippe(m, tz.druck);
            EXPECT_EQ(zellen(m), zellen(zwilling)) << wo;
            EXPECT_EQ(Bildschirm::von(m), vorher) << wo;
        }
    }
}
