/*
 * Checks how the program starts when brick pictures are missing or unusable. A missing file is
 * reported through the application's message output and leads to a request to end, with the window
 * still built; a file that is there but is no JPEG makes the constructor throw instead. Both tests
 * damage a fresh copy of the pictures and share one application object, whose output and end
 * request outlive a round.
 */
#include "festerzufall.h"
#include "hauptschleife.h"
#include "meldungsrekorder.h"
#include "spielordner.h"
#include "steine.h"
#include "tdiegui.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QString titel = "Kritischer Fehler: Bilddatei nicht gefunden";

Meldung fehlt(const QString& pfad) {
    return {titel, "Bitte überprüfen sie, ob folgende Datei existiert:\n\n" + pfad,
            QMessageBox::NoIcon};
}

// The window under construction, found while its message box is up.
const TdieGUI* imBau() {
    // The test has no reference to the window until its constructor returns, but Qt lists it as
    // soon as its QWidget base exists.
    for (const QWidget* fenster : QApplication::topLevelWidgets()) {
        if (const auto* gui = qobject_cast<const TdieGUI*>(fenster)) {
            return gui;
        }
    }
    return nullptr;
}

} // namespace

TEST(Start, EachMissingBrickFileIsReportedInTypeOrderAndEndsTheProgram) {
    struct Fall {
        const char* name;
        std::vector<QString> fehlend;
    };
    // The order within fehlend matters, since the reports are compared as a sequence: light blue
    // comes before red.
    const std::vector<Fall> faelle = {
        {"yellow", {"system/gfx/brick_25x25_gelb.jpg"}},
        {"red and light blue",
         {"system/gfx/brick_25x25_hellblau.jpg", "system/gfx/brick_25x25_rot.jpg"}},
    };
    for (const Fall& fall : faelle) {
        // The request to end raised in the first round must be gone by the second, or the test
        // stops here.
        ASSERT_FALSE(Anwendung::instanz().beendenAngefordert()) << fall.name;
        Spielordner ordner;
        for (const QString& pfad : fall.fehlend) {
            ordner.entferne(pfad);
        }
        std::vector<Meldung> meldungen;
        std::vector<bool> timerLiefBeiMeldung;
        Anwendung::instanz().setzeAusgabe([&](const Meldung& meldung) {
            meldungen.push_back(meldung);
            timerLiefBeiMeldung.push_back(imBau()->Timer1->isActive());
        });

        TdieGUI fenster(std::make_unique<FesterZufall>(3));
        // The lambda above holds references to this round's vectors, so it is replaced before they
        // go out of scope.
        Anwendung::instanz().setzeAusgabe([](const Meldung&) {});

        std::vector<Meldung> erwartet;
        for (const QString& pfad : fall.fehlend) {
            erwartet.push_back(fehlt(pfad));
        }
        EXPECT_EQ(meldungen, erwartet) << fall.name;
        // Expects one false for each missing file, so {false, false} in the second case: the timer
        // stood still during each report.
        EXPECT_EQ(timerLiefBeiMeldung, std::vector<bool>(fall.fehlend.size(), false)) << fall.name;
        EXPECT_FALSE(fenster.Timer1->isActive()) << fall.name;
        EXPECT_TRUE(Anwendung::instanz().beendenAngefordert()) << fall.name;
        for (int typ = 0; typ < steine::anzahl; ++typ) {
            const bool fehlte = std::find(fall.fehlend.begin(), fall.fehlend.end(),
                                          steine::ziegelDateien[typ]) != fall.fehlend.end();
            EXPECT_EQ(fenster.steinBilder[typ].isNull(), fehlte) << fall.name << " " << typ;
        }

        fenster.show();
        EXPECT_TRUE(hauptschleifeEndetSofort()) << fall.name;
        EXPECT_EQ(fenster.modell().steuerung().zustand(), Spielzustand::keinSpiel) << fall.name;
    }
}

// The error escapes the window's construction and is shown in the standard error box; its text
// names the brick file.
TEST(Start, ABrickFileThatIsNoJpegEscapesTheConstructorNamingTheFile) {
    struct Fall {
        const char* name;
        QByteArray inhalt;
        std::string meldung;
    };
    // The bytes in the first message are the start of the content: 'k' is 0x6b and 'e' is 0x65.
    const std::vector<Fall> faelle = {
        {"text", "kein Bild",
         "system/gfx/brick_25x25_blau.jpg is not a JPEG picture the game can show (Not a JPEG "
         "file: starts with 0x6b 0x65)"},
        {"empty", {}, "system/gfx/brick_25x25_blau.jpg is empty"},
    };
    for (const Fall& fall : faelle) {
        Spielordner ordner;
        Meldungsrekorder rekorder;
        ordner.schreibe("system/gfx/brick_25x25_blau.jpg", fall.inhalt);
        try {
            TdieGUI fenster;
            ADD_FAILURE() << fall.name << ": the window was built";
        } catch (const std::runtime_error& fehler) {
            EXPECT_EQ(fehler.what(), fall.meldung) << fall.name;
        }
        EXPECT_TRUE(rekorder.meldungen.empty()) << fall.name;
        // Unlike a missing file, this error leaves no request to end.
        EXPECT_FALSE(Anwendung::instanz().beendenAngefordert()) << fall.name;
    }
}
