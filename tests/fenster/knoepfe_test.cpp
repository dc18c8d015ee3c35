/*
 * Plays mouse presses, releases and clicks against the window's model and checks what they reach,
 * which screen follows and which face a button shows. Points are given in window coordinates, and
 * the model works out from the visible panels and their stacking which component lies on top
 * there. A press and its release are separate calls, so a test can change the screen between them.
 * Screens are reached through small functions that act on a new model; the one for the banner also
 * writes the high score table and needs the test's working directory to exist first.
 */
#include "arbeitsverzeichnis.h"
#include "bildschirm.h"
#include "festerzufall.h"
#include "highscore.h"
#include "tabellenzeile.h"
#include "taste.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace plan = fensterplan;
using plan::Bauteil;
using plan::Punkt;
using Maus = Fenstermodell::Maustaste;
using Gesicht = Fenstermodell::Gesicht;

Punkt mitte(const Bauteil& bild) {
    // Components lie inside panels, so their place is first converted to window coordinates, the
    // kind that releases and stacking queries take.
    return plan::imFenster(bild).mitte();
}

using Weg = std::function<void(Fenstermodell&)>;

const Weg menue = [](Fenstermodell&) {};
const Weg spiel = [](Fenstermodell& m) { m.spielStarten(); };
const Weg zurPause = [](Fenstermodell& m) {
    m.spielStarten();
    m.CMDialogKey(Taste::escape);
};
// Over ten places of 100 points a game of nothing ends with the banner.
const Weg banner = [](Fenstermodell& m) {
    // The table has to be there before the game ends, as the end compares the score with it.
    schreibeDatei(Highscore::dateiName,
                  tabellendatei(std::vector<std::pair<int, std::string>>(10, {100, "Anna"})));
    m.spielStarten();
    m.steuerung().spielEnde();
};

} // namespace

// A press, whatever happens before the release, and the release: the action runs only where the
// left button lets go over the button as it shows then, on top at the point with every panel it
// lies in shown; the right button acts only released on it. The banner is no button: a left
// click on it closes it.
TEST(Loslassen, ActsOnlyOverTheButtonAsShown) {
    // One directory serves the whole table of cases. The file written for the first banner row
    // stays, which does no harm because the rows after it want the banner too.
    const Arbeitsverzeichnis verzeichnis;
    struct Fall {
        const char* name;
        Weg weg;
        // A reference to the layout's own object and not a copy, since the banner is recognised
        // below by its address.
        const Bauteil& bild;
        Maus taste;
        Weg dazwischen;
        // Where the button is let go, which need not be over the picture that was pressed.
        Punkt los;
        Bildschirm danach;
        // The face after the release. A left release restores the normal face even when dragged
        // off, whereas a right release off the button leaves it pressed.
        Gesicht gesicht;
    };
    const Weg nichts = [](Fenstermodell&) {};
    const std::vector<Fall> faelle = {
        {"left on Spiel starten", menue, plan::imgSpielstarten, Maus::links, nichts,
         mitte(plan::imgSpielstarten), bildschirme::spiel, Gesicht::normal},
        {"left dragged off onto Highscores", menue, plan::imgSpielstarten, Maus::links, nichts,
         mitte(plan::imgHighscores), bildschirme::menue, Gesicht::normal},
        {"left on Weiter, hidden by Escape meanwhile", zurPause, plan::imgPauseWeiter, Maus::links,
         [](Fenstermodell& m) { m.CMDialogKey(Taste::escape); }, mitte(plan::imgPauseWeiter),
         bildschirme::spiel, Gesicht::normal},
        {"left on Spiel starten, covered by the help meanwhile",
         menue,
         plan::imgSpielstarten,
         Maus::links,
         [](Fenstermodell& m) { m.FormKeyDown(Taste::f1); },
         mitte(plan::imgSpielstarten),
         {.menue = true, .knoepfe = true, .zurueck = true, .hilfe = true},
         Gesicht::normal},
        {"left on ?, help closed by F1 between", spiel, plan::imgHilfeButton, Maus::links,
         [](Fenstermodell& m) {
             // Opens and closes the help, so the button is covered or hidden for a while but shown
             // again at the release. Only the state at that moment counts, and the click opens the
             // help.
             m.FormKeyDown(Taste::f1);
             m.FormKeyDown(Taste::f1);
         },
         mitte(plan::imgHilfeButton), bildschirme::hilfeSpiel, Gesicht::normal},
        {"right released off it", menue, plan::imgSpielstarten, Maus::rechts, nichts,
         mitte(plan::imgHighscores), bildschirme::menue, Gesicht::gedrueckt},
        {"right on it", menue, plan::imgCredits, Maus::rechts, nichts, mitte(plan::imgCredits),
         bildschirme::credits, Gesicht::normal},
        {"left on the banner", banner, plan::imgGameover, Maus::links, nichts,
         mitte(plan::imgGameover), bildschirme::menue, Gesicht::entwurf},
        {"left from the banner dragged off", banner, plan::imgGameover, Maus::links, nichts,
         mitte(plan::imgHilfeButton), bildschirme::gameover, Gesicht::entwurf},
        {"right on the banner", banner, plan::imgGameover, Maus::rechts, nichts,
         mitte(plan::imgGameover), bildschirme::gameover, Gesicht::entwurf},
    };
    for (const Fall& fall : faelle) {
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        fall.weg(m);
        m.druecke(fall.bild, fall.taste);
        fall.dazwischen(m);
        // The release goes to the picture that was pressed, together with the point, so the model
        // can tell a click from a drag that ended elsewhere.
        m.lasseLos(fall.bild, fall.taste, fall.los);
        EXPECT_EQ(Bildschirm::von(m), fall.danach) << fall.name;
        // The banner has no pair of button faces, so its rows are not checked for one and their
        // face value is not used.
        if (&fall.bild != &plan::imgGameover) {
            EXPECT_EQ(m.gesicht(plan::knopfVon(fall.bild)), fall.gesicht) << fall.name;
        }
    }
}

// The face stored with the layout until the first press, then the file of the last press or
// release, each change counted, even back to the same face.
TEST(Gesicht, FollowsPressAndReleaseOfEveryButton) {
    const Arbeitsverzeichnis verzeichnis;
    struct Schritt {
        Maus taste;
        // True for a press, false for a release.
        bool druck;
        Gesicht gesicht;
        // The total after this step and not the change it makes. Each step adds one, so it also
        // serves as the step's number in messages.
        unsigned int wechsel;
    };
    // The fifth step presses with the middle button, which changes the face like the left one
    // although no action hangs on it here.
    const std::vector<Schritt> schritte = {
        {Maus::links, true, Gesicht::gedrueckt, 1}, {Maus::links, false, Gesicht::normal, 2},
        {Maus::links, true, Gesicht::gedrueckt, 3}, {Maus::links, false, Gesicht::normal, 4},
        {Maus::mitte, true, Gesicht::gedrueckt, 5},
    };
    // Let go of at the window's corner, where no button lies, so that none acts.
    const Punkt daneben{0, 0};
    for (const plan::Bildknopf& knopf : plan::bildknoepfe) {
        // A new model for each button, so that its count starts from zero and its face from the
        // layout.
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        EXPECT_EQ(m.gesicht(knopf), Gesicht::entwurf) << knopf.wort;
        // No file belongs to the face from the layout, so the answer is null until the first
        // press.
        EXPECT_EQ(m.gesichtDatei(knopf), nullptr) << knopf.wort;
        for (const Schritt& s : schritte) {
            if (s.druck) {
                m.druecke(knopf.bild, s.taste);
            } else {
                m.lasseLos(knopf.bild, s.taste, daneben);
            }
            EXPECT_EQ(m.gesicht(knopf), s.gesicht) << knopf.wort << " step " << s.wechsel;
            // Compares the text of the file names, as equal names need not share one address.
            EXPECT_STREQ(m.gesichtDatei(knopf),
                         s.gesicht == Gesicht::gedrueckt ? knopf.gedruecktDatei : knopf.normalDatei)
                << knopf.wort;
            EXPECT_EQ(m.gesichtWechsel(knopf), s.wechsel) << knopf.wort;
        }
    }
}

// What a click reaches: panels above pictures and labels beside them, a later panel above an
// earlier one, hidden components not at all.
TEST(ObenBei, FollowsTheStacking) {
    const Arbeitsverzeichnis verzeichnis;
    struct Fall {
        const char* name;
        Weg weg;
        Punkt punkt;
        // Null where the point meets no component, as outside the window.
        const Bauteil* oben;
    };
    const Weg hilfe = [](Fenstermodell& m) { m.hilfeUmschalten(); };
    // Unlike the help over the menu, this one covers a game, which it pauses.
    const Weg hilfeImSpiel = [](Fenstermodell& m) {
        m.spielStarten();
        m.hilfeUmschalten();
    };
    // Opens the entry directly, without a game or a table that would earn it.
    const Weg eintrag = [](Fenstermodell& m) { m.zeigeSpielEnde(true); };
    const std::vector<Fall> faelle = {
        {"a menu button over the menu's picture", menue, mitte(plan::imgSpielstarten),
         &plan::imgSpielstarten},
        {"the menu's picture beside the buttons", menue, {5, 200}, &plan::imgMenu},
        {"the hidden help button's place on the menu", menue, mitte(plan::imgHilfeButton),
         &plan::imgLogo},
        {"the help button in a game", spiel, mitte(plan::imgHilfeButton), &plan::imgHilfeButton},
        {"the help over the menu's buttons", hilfe, mitte(plan::imgSpielstarten), &plan::imgHilfe},
        {"the back button over the help", hilfeImSpiel, mitte(plan::imgZurueck), &plan::imgZurueck},
        {"Weiter inside the pause panel", zurPause, mitte(plan::imgPauseWeiter),
         &plan::imgPauseWeiter},
        {"the board in a game", spiel, {100, 100}, &plan::imgBackground},
        {"the score label over the background", spiel, {341, 318}, &plan::lblScore},
        {"the name box in the entry", eintrag, mitte(plan::edtName), &plan::edtName},
        {"outside the window", menue, {-1, 5}, nullptr},
    };
    for (const Fall& fall : faelle) {
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        fall.weg(m);
        const Bauteil* oben = m.obenBei(fall.punkt);
        // Compares addresses, so the very component of the layout is meant and not one that looks
        // the same. The message checks for null before it reads the name.
        EXPECT_EQ(oben, fall.oben) << fall.name << ": " << (oben ? oben->name : "nothing");
    }
}

// A click without the mouse lands on the picture's centre, or nowhere where that would reach
// another component.
TEST(Klickpunkt, IsTheCentreOnlyWhereThePictureIsOnTop) {
    const Arbeitsverzeichnis verzeichnis;
    struct Fall {
        const char* name;
        Weg weg;
        const Bauteil& bild;
        // Whether a point is expected at all: false for a button that is hidden or lies beneath
        // the help.
        bool erreichbar;
    };
    const std::vector<Fall> faelle = {
        {"a menu button", menue, plan::imgSpielstarten, true},
        {"a menu button beneath the help", [](Fenstermodell& m) { m.hilfeUmschalten(); },
         plan::imgSpielstarten, false},
        {"the back button, clipped by its panel", [](Fenstermodell& m) { m.hilfeUmschalten(); },
         plan::imgZurueck, true},
        {"the hidden help button", menue, plan::imgHilfeButton, false},
        {"the banner", banner, plan::imgGameover, true},
    };
    for (const Fall& fall : faelle) {
        Fenstermodell m(std::make_unique<FesterZufall>(3));
        fall.weg(m);
        const std::optional<Punkt> punkt = m.klickpunkt(fall.bild);
        // Ends the test on a mismatch, so that a missing point is reported before its coordinates
        // are looked at.
        ASSERT_EQ(punkt.has_value(), fall.erreichbar) << fall.name;
        // Rows that expect no point get here with an empty optional, which must not be
        // dereferenced.
        if (punkt) {
            // The expected centre comes from the layout alone, while the model also had to find
            // the picture on top there.
            EXPECT_EQ(punkt->x, mitte(fall.bild).x) << fall.name;
            EXPECT_EQ(punkt->y, mitte(fall.bild).y) << fall.name;
        }
    }
}
