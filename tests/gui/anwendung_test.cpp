#include "anwendung.h"
#include "hauptschleife.h"
#include "meldungsfenster.h"
#include "meldungsrekorder.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// Whatever a handler throws is shown in the standard error box, and the loop goes on with the
// next event.
TEST(Anwendung, ShowsAnErrorFromAnEventHandlerAndGoesOn) {
    struct Fall {
        const char* name;
        std::function<void()> handler;
        QString text;
    };
    const std::vector<Fall> faelle = {
        {"a runtime error",
         [] { throw std::runtime_error("Cannot open file system/highscore.fa"); },
         "Cannot open file system/highscore.fa."},
        {"something that is no exception", [] { throw 42; }, "."},
    };
    for (const Fall& fall : faelle) {
        Meldungsrekorder rekorder;
        QEventLoop schleife;
        bool weiter = false;
        QTimer::singleShot(0, &schleife, fall.handler);
        QTimer::singleShot(5, &schleife, [&] {
            weiter = true;
            schleife.quit();
        });
        schleife.exec();

        const Meldung erwartet{"FALBRIK", fall.text, QMessageBox::Critical};
        EXPECT_EQ(rekorder.meldungen, std::vector<Meldung>{erwartet}) << fall.name;
        EXPECT_TRUE(weiter) << fall.name;
    }
}

// A request made while no loop runs (as during the window's construction) ends the loop as soon
// as it starts.
TEST(Anwendung, TerminationRequestedBeforeTheLoopEndsItAtOnce) {
    Anwendung& anwendung = Anwendung::instanz();
    anwendung.beenden();
    EXPECT_TRUE(anwendung.beendenAngefordert());
    EXPECT_TRUE(hauptschleifeEndetSofort());
    EXPECT_FALSE(anwendung.beendenAngefordert()) << "the request was honoured";
}

// Qt's own texts read German in the German game, whatever the locale the tests run in.
TEST(Anwendung, QtsOwnTextsAreGerman) {
    QLineEdit feld;
    const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (const QAction* aktion : menue->actions()) {
        if (!aktion->isSeparator()) {
            texte << aktion->text().section('\t', 0, 0);
        }
    }
    EXPECT_EQ(texte, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                  "Einf&ügen", "Löschen", "Alles auswählen"}));
}

// A message box is wide enough for its caption in a window frame's title bar, beside the frame's
// icon and buttons, which Qt's own allowance of 50 pixels does not cover. A box whose text is
// wider than its caption keeps the width Qt gives it.
TEST(Anwendung, AMessageBoxIsAsWideAsItsCaptionNeeds) {
    struct Fall {
        Meldung meldung;
        bool breiter;
    };
    const std::vector<Fall> faelle = {
        {{"Kritischer Fehler: Bilddatei nicht gefunden",
          "Bitte überprüfen sie, ob folgende Datei existiert:\n\nsystem/gfx/brick_25x25_rot.jpg",
          QMessageBox::NoIcon},
         true},
        {{"FALBRIK", "Cannot open file system/highscore.fa.", QMessageBox::Critical}, false},
    };
    for (const auto& [meldung, breiter] : faelle) {
        const std::string name = meldung.titel.toStdString();
        const auto box = meldungsfenster(meldung);
        box->show();
        QMessageBox schlicht(meldung.symbol, meldung.titel, meldung.text, QMessageBox::Ok);
        schlicht.show();

        QFont fett = QApplication::font();
        fett.setBold(true);
        EXPECT_GT(titelleistenBreite(meldung.titel),
                  QFontMetrics(fett).horizontalAdvance(meldung.titel) + 50)
            << name;
        EXPECT_GE(box->width(), titelleistenBreite(meldung.titel)) << name;
        if (breiter) {
            EXPECT_GT(box->width(), schlicht.width()) << name;
        } else {
            EXPECT_EQ(box->size(), schlicht.size()) << name;
        }
        EXPECT_EQ(box->windowTitle(), meldung.titel);
        EXPECT_EQ(box->text(), meldung.text);
        EXPECT_EQ(box->icon(), meldung.symbol);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    }
}
