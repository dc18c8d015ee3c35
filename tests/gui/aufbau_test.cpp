/*
 * Compares windows through a textual description of their widget trees: one built at once against
 * one that is finished after its first frame or at the first click. Equal lists of lines mean
 * equal windows, and a failure prints the lines of both. Zeuge takes the same description at the
 * moment a press arrives, before the click can change the window. The last test looks instead at
 * which pictures were decoded ahead.
 */
#include "bildschirm.h"
#include "dekodierorte.h"
#include "festerzufall.h"
#include "meldungsrekorder.h"
#include "qtplan.h"
#include "spielordner.h"
#include "tdiegui.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every widget beneath eltern, depth first in stacking order, with what a player or a rule could
// tell apart: class, name, place, visibility, text and font.
void beschreibe(const QWidget* eltern, std::vector<std::string>& zeilen) {
    // Direct children only, as the recursion below reaches the rest; a full search would list
    // deeper widgets once per level.
    for (const QWidget* kind : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect ort = kind->geometry();
        QString text;
        if (const auto* beschriftung = qobject_cast<const QLabel*>(kind)) {
            text = beschriftung->text();
        } else if (const auto* feld = qobject_cast<const QLineEdit*>(kind)) {
            text = feld->text();
        }
        // isHidden tells a widget's own state, so a window that was never shown can equal one on
        // the screen; isVisible would differ throughout. The text goes in with the last arg, which
        // fills its three places in one pass, so a %9 within it stays as it is.
        zeilen.push_back(
            QStringLiteral("%1 %2 %3,%4 %5x%6 %7 '%8' %9")
                .arg(kind->metaObject()->className(), kind->objectName())
                .arg(ort.x())
                .arg(ort.y())
                .arg(ort.width())
                .arg(ort.height())
                .arg(kind->isHidden() ? "hidden" : "shown", text, kind->font().toString())
                .toStdString());
        beschreibe(kind, zeilen);
    }
}

std::vector<std::string> beschreibung(const QWidget& fenster) {
    std::vector<std::string> zeilen;
    beschreibe(&fenster, zeilen);
    return zeilen;
}

// Notes what the window was like when a mouse press reached the watched object.
class Zeuge : public QObject {
public:
    Zeuge(QObject* beobachtet, const TdieGUI& fenster) : fenster_(fenster) {
        // Qt asks the filter installed last first, so this one sees the press before the object's
        // own handler does.
        beobachtet->installEventFilter(this);
    }

    std::vector<std::string> beimDruck;

protected:
    bool eventFilter(QObject* /*objekt*/, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseButtonPress) {
            beimDruck = beschreibung(fenster_);
        }
        // Lets the press through, so that the click still starts the game.
        return false;
    }

private:
    const TdieGUI& fenster_;
};

} // namespace

TEST(Aufbau, AWindowFinishedAfterItsFirstFrameEqualsOneBuiltAtOnce) {
    Spielordner ordner;
    Meldungsrekorder rekorder;
    TdieGUI sofort(std::make_unique<FesterZufall>(3));
    // Both windows get the same fixed source, so chance cannot make them differ.
    TdieGUI spaeter(std::make_unique<FesterZufall>(3), TdieGUI::Aufbau::nachErstemBild);
    EXPECT_EQ(spaeter.edtName, nullptr);
    EXPECT_EQ(spaeter.lblScore->geometry(), zuQt(fensterplan::lblScore.ort)) << "measured already";

    spaeter.show();
    // edtName turning non-null is the sign that the window is finished; the wait gives up after
    // 3000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spaeter.edtName != nullptr; }, 3000));
    EXPECT_EQ(beschreibung(spaeter), beschreibung(sofort));
    EXPECT_TRUE(rekorder.meldungen.empty());
}

TEST(Aufbau, TheFirstClickBeforeTheFirstFrameFindsTheWindowFinished) {
    Spielordner ordner;
    Meldungsrekorder rekorder;
    const TdieGUI sofort(std::make_unique<FesterZufall>(3));
    TdieGUI spaeter(std::make_unique<FesterZufall>(3), TdieGUI::Aufbau::nachErstemBild);
    spaeter.show();
    // No events are processed between show and this line. Were the window finished already, the
    // click would prove nothing.
    ASSERT_EQ(spaeter.edtName, nullptr) << "the first frame came before the click";
    Zeuge zeuge(spaeter.imgSpielstarten, spaeter);

    QTest::mouseClick(spaeter.imgSpielstarten, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(zeuge.beimDruck, beschreibung(sofort));
    EXPECT_EQ(Bildschirm::von(spaeter.modell()), bildschirme::spiel);
}

// The menu is the first screen: its pictures go to the worker while the window is built, and
// its first paint at ratio 1 decodes nothing else, least of all a twin.
TEST(Aufbau, TheMenusPicturesAreDecodedAheadAndNothingElseForTheFirstFrame) {
    Spielordner ordner;
    Meldungsrekorder rekorder;
    TdieGUI fenster(std::make_unique<FesterZufall>(3));
    // Paints the window into a pixmap without showing it, which triggers the decoding that the
    // list then reports.
    fenster.grab();
    EXPECT_EQ(dekodierteBilder(fenster),
              (std::vector<std::string>{
                  "imgBeenden: ahead, twin nowhere", "imgCredits: ahead, twin nowhere",
                  "imgEntwickler: ahead, twin nowhere", "imgHighscores: ahead, twin nowhere",
                  "imgLogo: ahead, twin nowhere", "imgMenu: ahead, twin nowhere",
                  "imgSpielstarten: ahead, twin nowhere"}));
}
