#include "ereignis.h"
#include "hauptschleife.h"
#include "jpegbild.h"
#include "jpegkodierer.h"
#include "knoepfe.h"
#include "knopftour.h"
#include "spielrunde.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A screen to start from, and the way there from the main menu.
struct Ausgang {
    const char* name;
    std::vector<Ereignis> weg;
    Bildschirm bildschirm;
};

namespace b = bildschirme;

Ereignis klick(Ort ort) {
    return {Ereignis::Art::klick, ort};
}

Ereignis taste(Tastenwahl t) {
    return {Ereignis::Art::taste, t};
}

const Ereignis spielstarten = klick(Ort::spielstarten);
const Ereignis f1 = taste(Tastenwahl::f1);
const Ereignis h = taste(Tastenwahl::h);
const Ereignis grossH = taste(Tastenwahl::grossH);
const Ereignis escape = taste(Tastenwahl::escape);
const Ereignis spielZuEnde{Ereignis::Art::spielZuEnde, {}};

const Bildschirm hilfeMenue{.menue = true, .knoepfe = true, .zurueck = true, .hilfe = true};
const Bildschirm hilfeCredits{.menue = true, .hilfe = true, .credits = true};
const Bildschirm hilfeListe{.menue = true, .hilfe = true, .liste = true};
const Bildschirm hilfePause{.knoepfe = true,
                            .zurueck = true,
                            .hilfe = true,
                            .pause = true,
                            .zustand = Spielzustand::pausiert};

const Ausgang vomMenue{"main menu", {}, b::menue};
const Ausgang vonCredits{"credits", {klick(Ort::credits)}, b::credits};
const Ausgang vonListe{"highscore list", {klick(Ort::highscores)}, b::liste};
const Ausgang vomSpiel{"game", {spielstarten}, b::spiel};
const Ausgang vonPause{"pause", {spielstarten, escape}, b::pause};
const Ausgang vonHilfeMenue{"help over the menu", {f1}, hilfeMenue};
const Ausgang vonHilfeCredits{"help over the credits", {klick(Ort::credits), f1}, hilfeCredits};
const Ausgang vonHilfeListe{"help over the list", {klick(Ort::highscores), h}, hilfeListe};
const Ausgang vonHilfeSpiel{"help over a game", {spielstarten, f1}, b::hilfeSpiel};
const Ausgang vonHilfePause{"help over a pause", {spielstarten, escape, f1}, hilfePause};
const Ausgang vomGameover{"game over", {spielstarten, spielZuEnde}, b::gameover};
const Ausgang vomEintrag{
    "highscore entry, a name typed", {spielstarten, spielZuEnde, taste(Tastenwahl::a)}, b::eintrag};

} // namespace

// Each row starts a fresh window at the main menu, walks to the screen to start from, checks
// it, and then checks where one event leads. The table of ten 1000-point places lets no game
// in; with an empty table every finished game is offered the entry.
TEST(Bildschirme, EveryTransitionOfTheOrdinaryFlowsLeadsToItsScreen) {
    struct Fall {
        const Ausgang& von;
        Ereignis ereignis;
        Bildschirm nach;
        bool leereTabelle = false;
    };
    const std::vector<Fall> faelle = {
        {vomMenue, spielstarten, b::spiel},
        {vomMenue, klick(Ort::highscores), b::liste},
        {vomMenue, klick(Ort::credits), b::credits},
        {vomMenue, f1, hilfeMenue},
        {vomMenue, h, hilfeMenue},
        {vomMenue, grossH, hilfeMenue},
        {vomMenue, escape, b::menue},
        {vonCredits, f1, hilfeCredits},
        {vonListe, grossH, hilfeListe},
        {vonCredits, klick(Ort::zurueck), b::menue},
        {vonCredits, Ereignis{Ereignis::Art::creditsEnde, {}}, b::menue},
        {vonListe, klick(Ort::zurueck), b::menue},
        {vonListe, escape, b::liste},
        {vonHilfeMenue, klick(Ort::zurueck), b::menue},
        {vonHilfeMenue, f1, b::menue},
        {vonHilfeCredits, h, b::credits},
        {vonHilfeListe, f1, b::liste},
        {vomSpiel, escape, b::pause},
        {vomSpiel, f1, b::hilfeSpiel},
        {vomSpiel, h, b::hilfeSpiel},
        {vomSpiel, klick(Ort::hilfe), b::hilfeSpiel},
        {vomSpiel, spielZuEnde, b::gameover},
        {vomSpiel, spielZuEnde, b::eintrag, true},
        {vonPause, escape, b::spiel},
        {vonPause, klick(Ort::weiter), b::spiel},
        {vonPause, klick(Ort::pauseBeenden), b::gameover},
        {vonPause, klick(Ort::pauseBeenden), b::eintrag, true},
        {vonPause, f1, hilfePause},
        {vonPause, klick(Ort::hilfe), hilfePause},
        {vonHilfeSpiel, f1, b::spiel},
        {vonHilfeSpiel, escape, b::hilfeSpiel},
        {vonHilfePause, grossH, b::pause},
        {vonHilfeSpiel, klick(Ort::zurueck), b::spiel},
        {vonHilfePause, klick(Ort::zurueck), b::spiel},
        {vomGameover, Ereignis{Ereignis::Art::tick, Uhr::gameover}, b::menue},
        {vomGameover, klick(Ort::banner), b::menue},
        {vomGameover, escape, b::gameover},
        {vomEintrag, klick(Ort::speichern), b::menue, true},
    };
    for (std::size_t zeile = 0; zeile < faelle.size(); ++zeile) {
        const Fall& fall = faelle[zeile];
        const std::string name = "row " + std::to_string(zeile) + ", from " + fall.von.name;
        Spielrunde runde;
        if (fall.leereTabelle) {
            runde.schreibeTabelle({});
        } else {
            runde.schreibeVolleTabelle();
        }
        for (const Ereignis& schritt : fall.von.weg) {
            gib(runde, schritt);
        }
        ASSERT_EQ(runde.bildschirm(), fall.von.bildschirm) << name;

        gib(runde, fall.ereignis);
        EXPECT_EQ(runde.bildschirm(), fall.nach) << name;
        EXPECT_TRUE(runde.rekorder.meldungen.empty()) << name;
    }
}

// No prompt, and nothing is written: the highscore file is not even created.
TEST(Bildschirme, TheQuitButtonEndsTheProgramAtOnce) {
    Spielrunde runde;
    runde.klicke(runde.fenster.imgBeenden);
    EXPECT_TRUE(Anwendung::instanz().beendenAngefordert());
    EXPECT_TRUE(hauptschleifeEndetSofort());
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
    EXPECT_FALSE(QFileInfo::exists(Spielrunde::highscoreDatei));
}

namespace {

enum class Dateien { beide, nurGedrueckt, keine };

QByteArray flaeche(QSize groesse, Qt::GlobalColor farbe) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return kodiereJpeg(bild);
}

} // namespace

// A tour through every screen that presses each of the nine buttons, with each set of button
// files: the pressed face while the button is held, the normal face after the release, and a
// missing file leaving the face as it was. The action runs in every case.
TEST(Bildschirme, EveryButtonShowsItsFilesWhereTheyExistAndActsAllTheSame) {
    for (const Dateien dateien : {Dateien::beide, Dateien::nurGedrueckt, Dateien::keine}) {
        const std::string name = "files variant " + std::to_string(static_cast<int>(dateien));
        Spielrunde runde;
        TdieGUI& f = runde.fenster;
        std::map<Bild*, QImage> gespeichert;
        std::map<Bild*, QImage> gedrueckt;
        std::map<Bild*, QImage> normal;
        for (const Knopf& knopf : knoepfe) {
            Bild* bild = f.*knopf.bild;
            gespeichert[bild] = bild->bild();
            runde.ordner.entferne(knopf.gedrueckt);
            runde.ordner.entferne(knopf.normal);
            if (dateien != Dateien::keine) {
                runde.ordner.schreibe(knopf.gedrueckt, flaeche(bild->size(), Qt::red));
                gedrueckt[bild] = JpegBild::ausDatei(knopf.gedrueckt, bild->size()).value();
            }
            if (dateien == Dateien::beide) {
                runde.ordner.schreibe(knopf.normal, flaeche(bild->size(), Qt::green));
                normal[bild] = JpegBild::ausDatei(knopf.normal, bild->size()).value();
            }
        }
        const auto letztes = [](const std::map<Bild*, QImage>& bilder, Bild* bild,
                                const QImage& sonst) {
            const auto gefunden = bilder.find(bild);
            return gefunden == bilder.end() ? sonst : gefunden->second;
        };
        for (const Tourschritt& schritt : knopftour) {
            Bild* bild = f.*schritt.knopf;
            const std::string wo = name + ", " + bild->objectName().toStdString();
            runde.tippe(schritt.vorher);
            ASSERT_TRUE(bild->isVisible()) << wo;
            const QImage vorher = bild->bild();

            QTest::mousePress(bild, Qt::LeftButton, {}, {5, 5});
            const QImage nachDruck = letztes(gedrueckt, bild, vorher);
            EXPECT_EQ(bild->bild(), nachDruck) << wo;
            QTest::mouseRelease(bild, Qt::LeftButton, {}, {5, 5});
            EXPECT_EQ(bild->bild(), letztes(normal, bild, nachDruck)) << wo;
            EXPECT_EQ(runde.bildschirm(), schritt.nach) << wo;
        }
        for (const Knopf& knopf : knoepfe) {
            if (dateien == Dateien::keine) {
                EXPECT_EQ((f.*knopf.bild)->bild(), gespeichert[f.*knopf.bild]) << name;
            }
        }
        EXPECT_TRUE(hauptschleifeEndetSofort()) << name;
        EXPECT_TRUE(runde.rekorder.meldungen.empty()) << name;
    }
}

// A button acts only on a release over it, whichever mouse button: sliding off cancels.
TEST(Bildschirme, AButtonActsOnlyOnAReleaseOverIt) {
    struct Fall {
        const char* name;
        Qt::MouseButton taste;
        QPoint loslassen;
        Bildschirm nach;
    };
    const std::vector<Fall> faelle = {
        {"left, released on the button", Qt::LeftButton, {5, 5}, bildschirme::credits},
        {"left, dragged off the button", Qt::LeftButton, {5, 200}, bildschirme::menue},
        {"right, released on the button", Qt::RightButton, {5, 5}, bildschirme::credits},
        {"middle, released on the button", Qt::MiddleButton, {5, 5}, bildschirme::credits},
        {"right, dragged off the button", Qt::RightButton, {5, 200}, bildschirme::menue},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        runde.klicke(runde.fenster.imgCredits, fall.taste, fall.loslassen);
        EXPECT_EQ(runde.bildschirm(), fall.nach) << fall.name;
    }
}

// Qt hands the release to the button that got the press, even once a key has hidden or covered
// it, or the pointer has slid onto another button: none of these releases may act.
TEST(Bildschirme, AHeldButtonDoesNotActOnceHiddenCoveredOrLeft) {
    using Runde = std::function<void(Spielrunde&)>;
    const Runde pausieren = &Spielrunde::zurPause;
    const auto eintragen = [&](Spielrunde& r) {
        r.zumEintrag();
        r.tippe("Anna");
    };
    const auto h = [](Spielrunde& r) { r.druecke(Qt::Key_H, "h"); };
    struct Fall {
        const char* name;
        Runde vorher;
        Bild* TdieGUI::*knopf;
        Runde gehalten;
        // Where the release happens; the button itself if empty.
        Bild* TdieGUI::*loslassen;
        Bildschirm nach;
        int eintraege = 0;
    };
    const std::vector<Fall> faelle = {
        {"Speichern held across Return", eintragen, &TdieGUI::imgHighscoreSpeichern,
         [](Spielrunde& r) { r.druecke(Qt::Key_Return, "\r"); }, nullptr, bildschirme::menue, 1},
        {"Spiel starten held across h", [](Spielrunde&) {}, &TdieGUI::imgSpielstarten, h, nullptr,
         hilfeMenue},
        {"the pause panel's Beenden held across Escape and h", pausieren, &TdieGUI::imgPauseBeenden,
         [&](Spielrunde& r) {
             r.druecke(Qt::Key_Escape, "\x1b");
             h(r);
         },
         nullptr, b::hilfeSpiel},
        {"the pause panel's Beenden slid onto Weiter", pausieren, &TdieGUI::imgPauseBeenden,
         [](Spielrunde&) {}, &TdieGUI::imgPauseWeiter, bildschirme::pause},
        {"the menu's Beenden slid onto Credits", [](Spielrunde&) {}, &TdieGUI::imgBeenden,
         [](Spielrunde&) {}, &TdieGUI::imgCredits, bildschirme::menue},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        runde.schreibeTabelle({});
        fall.vorher(runde);
        Bild* knopf = runde.fenster.*fall.knopf;
        runde.drueckeBei(runde.mitte(knopf));
        fall.gehalten(runde);
        runde.lasseLosBei(
            runde.mitte(runde.fenster.*(fall.loslassen ? fall.loslassen : fall.knopf)));

        EXPECT_EQ(runde.bildschirm(), fall.nach) << fall.name;
        EXPECT_FALSE(Anwendung::instanz().beendenAngefordert()) << fall.name;
        runde.steuerung().highscoresLaden();
        int eintraege = 0;
        while (runde.steuerung().highscorePunkte(eintraege) >= 0) {
            ++eintraege;
        }
        EXPECT_EQ(eintraege, fall.eintraege) << fall.name;
        EXPECT_TRUE(runde.rekorder.meldungen.empty()) << fall.name;
    }
}

// The bars of this window end a game with four ends in one step: two at 6 points, then two at
// 7. With ten places of 6 the first two tie and show the banner, the last two make the table.
TEST(Bildschirme, AGameThatEndsAtATieAndThenAtAPlaceKeepsItsEntry) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    runde.schreibeTabelle(std::vector<std::pair<int, std::string>>(10, {6, "Anna"}));
    runde.zumEintrag();

    EXPECT_EQ(runde.bildschirm(), bildschirme::eintrag);
    EXPECT_TRUE(f.pnlGameover->isHidden());
    EXPECT_FALSE(f.tmrGameover->isActive());
    EXPECT_EQ(QApplication::focusWidget(), f.edtName);

    runde.tippe("Zed\r");
    EXPECT_EQ(runde.bildschirm(), bildschirme::menue);
    runde.steuerung().highscoresLaden();
    EXPECT_EQ(runde.steuerung().highscorePunkte(0), 7);
    EXPECT_EQ(runde.steuerung().highscoreName(0), "Zed");
    EXPECT_EQ(runde.steuerung().highscorePunkte(9), 6);
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
}

// However a game ends, the help toggle pauses the next game again.
TEST(Bildschirme, AGameEndClearsWhatTheHelpToggleWaitsFor) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    runde.schreibeVolleTabelle();
    runde.zumSpiel();
    runde.druecke(Qt::Key_F1);
    ASSERT_TRUE(f.modell().hilfePausiert());
    runde.steuerung().spielEnde();
    EXPECT_FALSE(f.modell().hilfePausiert());

    runde.druecke(Qt::Key_F1);
    runde.tick(f.tmrGameover);
    runde.zumSpiel();
    runde.druecke(Qt::Key_F1);
    EXPECT_EQ(runde.steuerung().zustand(), Spielzustand::pausiert);
    EXPECT_TRUE(f.modell().hilfePausiert());
}

namespace {

std::vector<int> creditsHoehen(const TdieGUI& f) {
    return {f.Label1->y(), f.Label2->y(), f.Label3->y(),
            f.Label4->y(), f.Label5->y(), f.Label6->y()};
}

const std::vector<int> creditsStart = {488, 568, 592, 608, 640, 664};

std::vector<int> verschoben(int pixel) {
    std::vector<int> hoehen = creditsStart;
    for (int& hoehe : hoehen) {
        hoehe -= pixel;
    }
    return hoehen;
}

} // namespace

// One pixel per tick; the pass ends with the 575th tick, when Label6 reaches 89, and puts
// everything back, so the next pass starts from the beginning.
TEST(Bildschirme, TheCreditsScrollOnePixelPerTickAndEndAfter575) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    EXPECT_EQ(f.tmrCredits->interval(), 30);
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        runde.zuDenCredits();
        ASSERT_EQ(creditsHoehen(f), creditsStart) << durchgang;
        for (int tick = 1; tick < 575; ++tick) {
            runde.tick(f.tmrCredits);
        }
        EXPECT_EQ(creditsHoehen(f), verschoben(574)) << durchgang;
        EXPECT_EQ(runde.bildschirm(), bildschirme::credits) << durchgang;

        runde.tick(f.tmrCredits);
        EXPECT_EQ(creditsHoehen(f), creditsStart) << durchgang;
        EXPECT_EQ(runde.bildschirm(), bildschirme::menue) << durchgang;
    }
    for (const Beschriftung* zeile : {f.Label1, f.Label6}) {
        EXPECT_EQ(zeile->x(), 112);
    }
}

// The back button stops the scroll at once; the labels wait at their start for the next pass.
TEST(Bildschirme, TheBackButtonStopsTheCreditsAndPutsTheLabelsBack) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    runde.zuDenCredits();
    for (int tick = 0; tick < 100; ++tick) {
        runde.tick(f.tmrCredits);
    }
    ASSERT_EQ(creditsHoehen(f), verschoben(100));

    runde.klicke(f.imgZurueck);
    EXPECT_EQ(runde.bildschirm(), bildschirme::menue);
    EXPECT_EQ(creditsHoehen(f), creditsStart);

    runde.zuDenCredits();
    runde.tick(f.tmrCredits);
    EXPECT_EQ(creditsHoehen(f), verschoben(1));
}

// A click closes the banner before its time and stops the timer, so no later tick can close
// anything; the timer's own tick does the same after 2000 ms.
TEST(Bildschirme, TheGameOverBannerClosesOnItsTickOrOnAnEarlierClick) {
    for (const bool klick : {false, true}) {
        Spielrunde runde;
        TdieGUI& f = runde.fenster;
        runde.schreibeVolleTabelle();
        runde.zumEintrag();
        ASSERT_EQ(runde.bildschirm(), bildschirme::gameover) << klick;
        EXPECT_EQ(f.tmrGameover->interval(), 2000) << klick;

        if (klick) {
            runde.klicke(f.imgGameover);
        } else {
            runde.tick(f.tmrGameover);
        }
        EXPECT_EQ(runde.bildschirm(), bildschirme::menue) << klick;
        EXPECT_FALSE(f.tmrGameover->isActive()) << klick;
        EXPECT_TRUE(f.pnlGameover->isHidden()) << klick;
    }
}

// Help that paused a game and was left by the back button must not leave the next help open
// over a game that runs on beneath it.
TEST(Bildschirme, HelpAfterTheBackButtonPausesTheGameAgain) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    runde.zumSpiel();
    runde.druecke(Qt::Key_F1);
    runde.klicke(f.imgZurueck);
    ASSERT_EQ(runde.bildschirm(), bildschirme::spiel);

    runde.druecke(Qt::Key_H, "h");
    EXPECT_EQ(runde.steuerung().zustand(), Spielzustand::pausiert);
    EXPECT_FALSE(f.pnlHilfe->isHidden());
    runde.druecke(Qt::Key_H, "h");
    EXPECT_EQ(runde.bildschirm(), bildschirme::spiel);
}

TEST(Bildschirme, EveryButtonCarriesItsWordForAScreenReader) {
    Spielrunde runde;
    const TdieGUI& f = runde.fenster;
    for (const Knopf& knopf : knoepfe) {
        EXPECT_EQ((f.*knopf.bild)->accessibleName(), knopf.wort) << knopf.name;
    }
    EXPECT_EQ(f.imgHilfeButton->toolTip(), "Hilfe");
}
