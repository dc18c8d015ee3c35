#include "arbeitsverzeichnis.h"
#include "bildschirm.h"
#include "festerzufall.h"
#include "highscore.h"
#include "tabellenzeile.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int punkte = 42;

// A game of 42 points ended over an empty table, which offers it the first place.
void oeffneEintrag(Fenstermodell& m) {
    m.spielStarten();
    m.steuerung().spielfeld().setzePunkte(punkte);
    m.steuerung().spielEnde();
}

} // namespace

// Each character typed into the name box passes the filter first: Backspace edits, a blank may
// not begin the name, and any other character refused hands in a name already typed.
TEST(Namensfilter, LetsInOrHandsIn) {
    struct Fall {
        const char* name;
        const char* vorher;
        char zeichen;
        bool erlaubt;
        bool gespeichert;
    };
    const std::vector<Fall> faelle = {
        {"Backspace in an empty box", "", '\b', true, false},
        {"Backspace after a name", "Anna", '\b', true, false},
        {"a leading blank", "", ' ', false, false},
        {"a blank after a name", "Anna", ' ', true, false},
        {"a letter first", "", 'a', true, false},
        {"a digit after a name", "Anna", '7', true, false},
        {"Return after a name", "Anna", '\r', false, true},
        {"Escape after a name", "Anna", '\x1b', false, true},
        {"a full stop after a name", "Anna", '.', false, true},
        {"a full stop in an empty box", "", '.', false, false},
        {"Return in an empty box", "", '\r', false, false},
    };
    for (const Fall& fall : faelle) {
        const Arbeitsverzeichnis verzeichnis;
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        oeffneEintrag(m);
        m.setzeName(fall.vorher);

        EXPECT_EQ(m.edtNameKeyPress(fall.zeichen), fall.erlaubt) << fall.name;
        EXPECT_EQ(Bildschirm::von(m), fall.gespeichert ? bildschirme::menue : bildschirme::eintrag)
            << fall.name;
        EXPECT_EQ(leseDatei(Highscore::dateiName),
                  fall.gespeichert ? tabellendatei({{punkte, fall.vorher}}) : "")
            << fall.name;
    }
}

// Every byte the box can be given, in the classes a player would name them by. After a name, a
// byte goes in and Speichern then stores the name as the box shows it, or it is refused and
// hands in the name before it; in an empty box a refused byte does nothing. The semicolon,
// which separates a line's fields, is refused: let in, the box would show "Jo;" and the save
// would store nothing.
TEST(Namensfilter, EveryByteGoesInOrHandsIn) {
    enum class Wirkung { hinein, nichts, gespeichert };
    using enum Wirkung;
    struct Klasse {
        const char* name;
        bool (*gilt)(unsigned char);
        Wirkung imLeerenFeld;
        Wirkung nachEinemNamen;
    };
    const std::vector<Klasse> klassen = {
        {"Backspace", [](unsigned char c) { return c == '\b'; }, hinein, hinein},
        {"a digit", [](unsigned char c) { return c >= '0' && c <= '9'; }, hinein, hinein},
        {"an ASCII capital", [](unsigned char c) { return c >= 'A' && c <= 'Z'; }, hinein, hinein},
        {"an ASCII small letter", [](unsigned char c) { return c >= 'a' && c <= 'z'; }, hinein,
         hinein},
        {"a blank", [](unsigned char c) { return c == ' '; }, nichts, hinein},
        {"the semicolon", [](unsigned char c) { return c == ';'; }, nichts, gespeichert},
        {"NUL, CR or LF", [](unsigned char c) { return c == 0 || c == '\r' || c == '\n'; }, nichts,
         gespeichert},
        {"another control character",
         [](unsigned char c) {
             return (c < 0x20 && c != 0 && c != '\b' && c != '\r' && c != '\n') || c == 0x7f;
         },
         nichts, gespeichert},
        {"other ASCII punctuation",
         [](unsigned char c) {
             return (c > ' ' && c < '0') || (c > '9' && c < 'A' && c != ';') ||
                    (c > 'Z' && c < 'a') || (c > 'z' && c < 0x7f);
         },
         nichts, gespeichert},
        {"a byte above 127: Latin-1, or part of a UTF-8 character",
         [](unsigned char c) { return c >= 0x80; }, nichts, gespeichert},
    };
    for (int wert = 0; wert < 256; ++wert) {
        const auto byte = static_cast<unsigned char>(wert);
        const auto zeichen = static_cast<char>(byte);
        std::vector<const Klasse*> treffer;
        for (const Klasse& klasse : klassen) {
            if (klasse.gilt(byte)) {
                treffer.push_back(&klasse);
            }
        }
        ASSERT_EQ(treffer.size(), 1U) << "byte " << wert << " lies in one class";
        const Klasse& klasse = *treffer.front();
        for (const std::string vorher : {"", "Jo"}) {
            const std::string wo = "byte " + std::to_string(wert) + " (" + klasse.name + "), " +
                                   (vorher.empty() ? "in an empty box" : "after a name");
            const Wirkung soll = vorher.empty() ? klasse.imLeerenFeld : klasse.nachEinemNamen;
            const Arbeitsverzeichnis verzeichnis;
            Fenstermodell m(std::make_unique<FesterZufall>(3));
            oeffneEintrag(m);
            m.setzeName(vorher);

            EXPECT_EQ(m.edtNameKeyPress(zeichen), soll == hinein) << wo;
            EXPECT_EQ(Bildschirm::von(m),
                      soll == gespeichert ? bildschirme::menue : bildschirme::eintrag)
                << wo;
            EXPECT_EQ(leseDatei(Highscore::dateiName),
                      soll == gespeichert ? tabellendatei({{punkte, vorher}}) : "")
                << wo;
            if (soll != hinein || vorher.empty()) {
                continue;
            }
            // What the box shows then, as the view edits it.
            const std::string gezeigt =
                zeichen == '\b' ? vorher.substr(0, vorher.size() - 1) : vorher + zeichen;
            m.setzeName(gezeigt);
            m.highscoreSpeichern();
            EXPECT_EQ(leseDatei(Highscore::dateiName), tabellendatei({{punkte, gezeigt}})) << wo;
        }
    }
}

// Speichern with an empty box does nothing; with a name it stores the game's score, closes the
// entry onto the menu and asks for the keys back to the window.
TEST(Speichern, StoresTheScoreAndHandsTheKeysBack) {
    struct Fall {
        const char* name;
        const char* eingabe;
        Bildschirm danach;
        Fenstermodell::Fokus fokus;
        std::string tabelle;
    };
    const std::vector<Fall> faelle = {
        {"no name", "", bildschirme::eintrag, Fenstermodell::Fokus::name, ""},
        {"a name", "Anna", bildschirme::menue, Fenstermodell::Fokus::fenster,
         tabellendatei({{punkte, "Anna"}})},
    };
    for (const Fall& fall : faelle) {
        const Arbeitsverzeichnis verzeichnis;
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        oeffneEintrag(m);
        ASSERT_EQ(m.fokus(), Fenstermodell::Fokus::name) << fall.name;
        const unsigned int wechsel = m.fokusWechsel();
        m.setzeName(fall.eingabe);

        m.highscoreSpeichern();
        EXPECT_EQ(Bildschirm::von(m), fall.danach) << fall.name;
        EXPECT_EQ(m.fokus(), fall.fokus) << fall.name;
        EXPECT_EQ(m.fokusWechsel(), wechsel + (fall.tabelle.empty() ? 0 : 1)) << fall.name;
        EXPECT_EQ(leseDatei(Highscore::dateiName), fall.tabelle) << fall.name;
    }
}

// The list shows each place of the table in its row; a row whose score reads negative stays
// empty, and the line for an empty list shows where no row does. Zurück empties it.
TEST(Highscoreliste, ShowsEachPlaceInItsRow) {
    using Zeile = Fenstermodell::Listenzeile;
    struct Fall {
        const char* name;
        std::vector<std::pair<int, std::string>> tabelle;
        std::vector<Zeile> zeilen;
        bool keineEintraege;
    };
    const std::vector<Fall> faelle = {
        {"an empty table", {}, {}, true},
        {"two places",
         {{50, "Anna"}, {30, "Bert"}},
         {{true, "Anna", "50"}, {true, "Bert", "30"}},
         false},
        {"a negative score written by hand",
         {{50, "Anna"}, {-5, "Cleo"}, {30, "Bert"}},
         {{true, "Anna", "50"}, {}, {true, "Bert", "30"}},
         false},
        {"only a negative score", {{-5, "Cleo"}}, {}, true},
    };
    const auto vergleiche = [](const Fenstermodell& m, const std::vector<Zeile>& zeilen,
                               const std::string& name) {
        for (std::size_t platz = 0; platz < m.liste().size(); ++platz) {
            const Zeile erwartet = platz < zeilen.size() ? zeilen[platz] : Zeile{};
            const Zeile& zeile = m.liste()[platz];
            EXPECT_EQ(zeile.sichtbar, erwartet.sichtbar) << name << " row " << platz;
            EXPECT_EQ(zeile.name, erwartet.name) << name << " row " << platz;
            EXPECT_EQ(zeile.punkte, erwartet.punkte) << name << " row " << platz;
        }
    };
    for (const Fall& fall : faelle) {
        const Arbeitsverzeichnis verzeichnis;
        if (!fall.tabelle.empty()) {
            schreibeDatei(Highscore::dateiName, tabellendatei(fall.tabelle));
        }
        Fenstermodell m(std::make_unique<FesterZufall>(3));

        m.highscoresZeigen();
        vergleiche(m, fall.zeilen, fall.name);
        EXPECT_EQ(m.keineEintraegeSichtbar(), fall.keineEintraege) << fall.name;

        m.zurueck();
        vergleiche(m, {}, std::string(fall.name) + ", after Zurück");
        EXPECT_FALSE(m.keineEintraegeSichtbar()) << fall.name;
    }
}
