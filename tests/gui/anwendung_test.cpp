#include "anwendung.h"
#include "hauptschleife.h"
#include "meldungsrekorder.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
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

        const Meldung erwartet{Anwendung::applicationName(), fall.text, QMessageBox::Critical};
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
