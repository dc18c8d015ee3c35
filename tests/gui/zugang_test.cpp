#include "anwendung.h"
#include "hauptschleife.h"
#include "jpegbild.h"
#include "jpegkodierer.h"
#include "knoepfe.h"
#include "knopftour.h"
#include "spielrunde.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

QAccessibleInterface* zugang(QObject* objekt) {
    return QAccessible::queryAccessibleInterface(objekt);
}

void druecke(Bild* knopf) {
    zugang(knopf)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// A tour through every screen that presses each of the nine buttons by its action alone. With
// only the pressed face on disk, the face shows that the press came, and the screen that the
// release did what it does after a click; the keyboard focus never moves to a picture.
TEST(Bildschirmleser, EveryButtonIsAPushButtonThatItsPressActionClicks) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    for (const Knopf& k : knoepfe) {
        runde.ordner.entferne(k.normal);
        QImage gesicht((f.*k.bild)->size(), QImage::Format_RGB32);
        gesicht.fill(Qt::magenta);
        runde.ordner.schreibe(k.gedrueckt, kodiereJpeg(gesicht));
    }
    for (const Tourschritt& schritt : knopftour) {
        Bild* knopf = f.*schritt.knopf;
        const std::string wo = knopf->objectName().toStdString();
        runde.tippe(schritt.vorher);
        QAccessibleInterface* knopfZugang = zugang(knopf);
        EXPECT_EQ(knopfZugang->role(), QAccessible::PushButton) << wo;
        EXPECT_EQ(knopfZugang->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()})
            << wo;
        EXPECT_FALSE(knopfZugang->state().invisible) << wo;

        druecke(knopf);
        EXPECT_EQ(knopf->bild(),
                  JpegBild::ausDatei(::knopf(schritt.knopf).gedrueckt, knopf->size()).value())
            << wo;
        EXPECT_EQ(runde.bildschirm(), schritt.nach) << wo;
        EXPECT_EQ(qobject_cast<Bild*>(QApplication::focusWidget()), nullptr) << wo;
    }
    EXPECT_TRUE(Anwendung::instanz().beendenAngefordert());
    EXPECT_TRUE(hauptschleifeEndetSofort());
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
}

// A screen reader lists the buttons of hidden screens too, and those that another screen covers.
// A hidden one reads as not showing; neither's press does anything, as a click at its place
// would not reach it: the menu's start button beneath a running game starts no other, and the
// pause panel's continue button beneath the help resumes no game under it. No action of a
// picture takes the keyboard focus, which the arrow keys need.
TEST(Bildschirmleser, AButtonOutOfReachDoesNothingAndNoneTakesTheFocus) {
    const auto spiel = [](Spielrunde& r) {
        r.zumSpiel();
        r.druecke(Qt::Key_Down);
    };
    const auto hilfeUeberPause = [&](Spielrunde& r) {
        spiel(r);
        r.druecke(Qt::Key_Escape, "\x1b");
        r.druecke(Qt::Key_F1);
    };
    struct Fall {
        const char* name;
        std::function<void(Spielrunde&)> vorher;
        Bild* TdieGUI::*knopf;
        bool verborgen;
    };
    const std::vector<Fall> faelle = {
        {"the start button beneath a game", spiel, &TdieGUI::imgSpielstarten, true},
        {"the continue button beneath the help", hilfeUeberPause, &TdieGUI::imgPauseWeiter, false},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        fall.vorher(runde);
        Bild* knopf = runde.fenster.*fall.knopf;
        const Bildschirm vorher = runde.bildschirm();
        const int zeile = runde.steuerung().y(0);
        const QImage gesicht = knopf->bild();
        QWidget* fokus = QApplication::focusWidget();
        QAccessibleInterface* knopfZugang = zugang(knopf);
        EXPECT_EQ(knopfZugang->state().invisible, fall.verborgen) << fall.name;
        EXPECT_FALSE(knopfZugang->state().focusable) << fall.name;

        druecke(knopf);
        knopfZugang->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(runde.bildschirm(), vorher) << fall.name;
        EXPECT_EQ(runde.steuerung().y(0), zeile) << fall.name;
        EXPECT_EQ(knopf->bild(), gesicht) << fall.name;
        EXPECT_EQ(QApplication::focusWidget(), fokus) << fall.name;
    }
}

// The words LEVEL, LINES and SCORE stand only in the game's picture; the counters show bare
// numbers and tell a screen reader both, after every change. (Qt sends its events only while a
// screen reader listens, which the test through AT-SPI covers.) So does "Name:" beside the box.
TEST(Bildschirmleser, TheWindowIsAFrameAndCountersAndNameBoxSayWhatTheyAre) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    EXPECT_EQ(zugang(&f)->role(), QAccessible::Window);
    EXPECT_EQ(zugang(&f)->text(QAccessible::Name), "FALBRIK");
    EXPECT_EQ(zugang(f.edtName)->text(QAccessible::Name), "Name");
    const std::vector<std::pair<Beschriftung*, QString>> zaehler = {
        {f.lblLevel, "Level 1"}, {f.lblReihen, "Reihen 0"}, {f.lblScore, "Punkte 0"}};
    for (const auto& [beschriftung, name] : zaehler) {
        EXPECT_EQ(zugang(beschriftung)->text(QAccessible::Name), name);
        EXPECT_EQ(beschriftung->text(), name.section(' ', 1));
    }

    runde.zumEintrag();
    const QString punkte = QString::number(runde.steuerung().spielfeld().punkte());
    ASSERT_NE(punkte, "0");
    EXPECT_EQ(f.lblScore->text(), punkte);
    EXPECT_EQ(zugang(f.lblScore)->text(QAccessible::Name), "Punkte " + punkte);
}

// Each screen that bears its words only in a picture names it, as a notification, which a
// screen reader reads out when it comes into view; the help says its keys as well.
TEST(Bildschirmleser, EveryScreenWhoseWordsArePicturesIsAnnouncedWhenShown) {
    struct Fall {
        std::function<void(Spielrunde&)> zeigen;
        Bild* TdieGUI::*bild;
        QString name;
        QString beschreibungEnthaelt;
    };
    const std::vector<Fall> faelle = {
        {&Spielrunde::zurPause, &TdieGUI::imgPause, "Pause", ""},
        {&Spielrunde::zurHilfeImSpiel, &TdieGUI::imgHilfe, "Hilfe",
         "H oder F1: Hilfe öffnen und schließen"},
        {&Spielrunde::zumEintrag, &TdieGUI::imgHighscore, "Highscore!", ""},
        {&Spielrunde::zumBanner, &TdieGUI::imgGameover, "Game Over", ""},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        Bild* bild = runde.fenster.*fall.bild;
        QAccessibleInterface* bildZugang = zugang(bild);
        EXPECT_EQ(bildZugang->role(), QAccessible::Notification);
        EXPECT_EQ(bildZugang->text(QAccessible::Name), fall.name);
        EXPECT_TRUE(bildZugang->text(QAccessible::Description).contains(fall.beschreibungEnthaelt))
            << fall.name.toStdString();
        EXPECT_TRUE(bildZugang->state().invisible) << fall.name.toStdString();

        fall.zeigen(runde);
        EXPECT_FALSE(bildZugang->state().invisible) << fall.name.toStdString();
    }
}
