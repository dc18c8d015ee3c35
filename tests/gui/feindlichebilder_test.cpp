// Picture files the player's folder holds are input like any other: a brick, a button face and
// a twin, each replaced by something hostile, and what the player then sees.

#include "hauptschleife.h"
#include "jpegbild.h"
#include "jpegfaelschung.h"
#include "jpegkodierer.h"
#include "meldungsrekorder.h"
#include "spielordner.h"
#include "spielrunde.h"
#include "spitzenspeicher.h"
#include "tdiegui.h"
#include "zwilling.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A picture that fills its place, with detail enough that a file cut short still has its header.
QImage muster(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    for (int x = 0; x < groesse.width(); ++x) {
        for (int y = 0; y < groesse.height(); ++y) {
            bild.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
        }
    }
    return bild;
}

// How the game takes a file: as if there were none, refused for its size, or broken as a JPEG
// (what the decoder refuses, or what cannot be read). A header beyond 65500 pixels the decoder
// itself calls broken.
enum class Folge { wieFehlend, abgelehnt, kaputt, gezeigt };

// Every file the decoder refuses, from a good picture of the place's size.
void schreibeJpeg(Spielordner& ordner, const QString& pfad, const QByteArray& jpeg) {
    ASSERT_FALSE(jpeg.isEmpty());
    ordner.schreibe(pfad, jpeg);
}

struct Feindlich {
    const char* name;
    /* puts it in place of the game's file at pfad, for a place of groesse */
    std::function<void(Spielordner& ordner, const QString& pfad, QSize groesse)> anlegen;
    Folge folge;
};

const std::vector<Feindlich>& feindlicheDateien() {
    static const std::vector<Feindlich> faelle = {
        {"header claims 30000 x 30000",
         [](Spielordner& o, const QString& p, QSize g) {
             o.schreibe(p, mitKopfgroesse(kodiereJpeg(muster(g)), {30000, 30000}));
         },
         Folge::abgelehnt},
        {"header claims 65500 x 65500",
         [](Spielordner& o, const QString& p, QSize g) {
             o.schreibe(p, mitKopfgroesse(kodiereJpeg(muster(g)), {65500, 65500}));
         },
         Folge::abgelehnt},
        {"header claims 65535 x 65535",
         [](Spielordner& o, const QString& p, QSize g) {
             o.schreibe(p, mitKopfgroesse(kodiereJpeg(muster(g)), {65535, 65535}));
         },
         Folge::kaputt},
        {"a picture of another size",
         [](Spielordner& o, const QString& p, QSize g) {
             o.schreibe(p, kodiereJpeg(muster(g + QSize(1, 1))));
         },
         Folge::abgelehnt},
        {"over the bound, a good picture padded",
         [](Spielordner& o, const QString& p, QSize g) {
             o.schreibe(p, kodiereJpeg(muster(g)) + QByteArray(JpegBild::hoechstgroesse, '\0'));
         },
         Folge::abgelehnt},
        {"truncated",
         [](Spielordner& o, const QString& p, QSize g) {
             const QByteArray jpeg = kodiereJpeg(muster(g));
             o.schreibe(p, jpeg.left(jpeg.size() - 40));
         },
         Folge::gezeigt},
        {"empty", [](Spielordner& o, const QString& p, QSize) { o.schreibe(p, {}); },
         Folge::kaputt},
        {"text", [](Spielordner& o, const QString& p, QSize) { o.schreibe(p, "kein Bild"); },
         Folge::kaputt},
        {"CMYK",
         [](Spielordner& o, const QString& p, QSize g) { schreibeJpeg(o, p, alsCmyk(muster(g))); },
         Folge::kaputt},
        {"progressive, more than 500 scans",
         [](Spielordner& o, const QString& p, QSize g) {
             schreibeJpeg(o, p, mitVielenScans(muster(g)));
         },
         Folge::kaputt},
        {"two frame headers",
         [](Spielordner& o, const QString& p, QSize g) {
             schreibeJpeg(o, p, mitZweiRahmen(kodiereJpeg(muster(g))));
         },
         Folge::kaputt},
        {"height 0, left to a DNL marker",
         [](Spielordner& o, const QString& p, QSize g) {
             schreibeJpeg(o, p, mitKopfgroesse(kodiereJpeg(muster(g)), {g.width(), 0}));
         },
         Folge::kaputt},
        {"12-bit samples",
         [](Spielordner& o, const QString& p, QSize g) {
             schreibeJpeg(o, p, mitZwoelfBit(kodiereJpeg(muster(g))));
         },
         Folge::kaputt},
        {"lossless",
         [](Spielordner& o, const QString& p, QSize g) {
             schreibeJpeg(o, p, alsVerlustfrei(kodiereJpeg(muster(g))));
         },
         Folge::kaputt},
        {"a sampling the decoder cannot convert",
         [](Spielordner& o, const QString& p, QSize g) {
             schreibeJpeg(o, p, mitDreifacherAbtastung(kodiereJpeg(muster(g))));
         },
         Folge::kaputt},
        // A regular file whose first read fails, whoever runs the tests: root reads a file of
        // mode 000 all the same.
        {"unreadable",
         [](Spielordner& o, const QString& p, QSize) {
             o.entferne(p);
             ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), p));
         },
         Folge::kaputt},
        {"FIFO",
         [](Spielordner& o, const QString& p, QSize) {
             o.entferne(p);
             ASSERT_EQ(::mkfifo(p.toLocal8Bit().constData(), 0644), 0);
         },
         Folge::wieFehlend},
        {"link to /dev/zero",
         [](Spielordner& o, const QString& p, QSize) {
             o.entferne(p);
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p));
         },
         Folge::wieFehlend},
        {"folder",
         [](Spielordner& o, const QString& p, QSize) {
             o.entferne(p);
             ASSERT_TRUE(QDir().mkpath(p));
         },
         Folge::wieFehlend},
    };
    return faelle;
}

// No case may cost more than the game's pictures themselves.
constexpr long speicherGrenzeMB = 50;

} // namespace

// A brick the window cannot use ends the program: missing, with the message that names it;
// refused or broken, with the standard error box naming it.
TEST(FeindlicheBilder, ABrickIsUsedOnlyAsAJpegOfItsSquaresSize) {
    const QString pfad = QStringLiteral("system/gfx/brick_25x25_blau.jpg");
    for (const Feindlich& fall : feindlicheDateien()) {
        Spielordner ordner;
        fall.anlegen(ordner, pfad, TdieGUI::steinGroesse);
        Meldungsrekorder rekorder;
        const Spitzenspeicher speicher;
        std::string fehler;
        try {
            TdieGUI fenster;
            EXPECT_EQ(fenster.steinBilder[1].isNull(), fall.folge != Folge::gezeigt) << fall.name;
        } catch (const std::runtime_error& ausnahme) {
            fehler = ausnahme.what();
        }
        EXPECT_LT(speicher.anstiegInMB(), speicherGrenzeMB) << fall.name;
        switch (fall.folge) {
        case Folge::wieFehlend:
            ASSERT_EQ(rekorder.meldungen.size(), 1U) << fall.name;
            EXPECT_TRUE(rekorder.meldungen[0].text.endsWith(pfad)) << fall.name;
            EXPECT_TRUE(hauptschleifeEndetSofort()) << fall.name;
            break;
        case Folge::abgelehnt:
        case Folge::kaputt:
            EXPECT_EQ(fehler.rfind(pfad.toStdString(), 0), 0U) << fall.name << ": " << fehler;
            EXPECT_EQ(fehler.find("()"), std::string::npos)
                << fall.name << ": a function's name is no reason a player can act on: " << fehler;
            EXPECT_TRUE(rekorder.meldungen.empty()) << fall.name;
            break;
        case Folge::gezeigt:
            EXPECT_EQ(fehler, "") << fall.name;
            EXPECT_TRUE(rekorder.meldungen.empty()) << fall.name;
            break;
        }
        EXPECT_FALSE(Anwendung::instanz().beendenAngefordert()) << fall.name;
    }
}

// The text of the refusal says what was wrong, so the player can mend the file.
TEST(FeindlicheBilder, ARefusedBrickSaysWhatSizeItClaimed) {
    Spielordner ordner;
    ordner.schreibe("system/gfx/brick_25x25_blau.jpg",
                    mitKopfgroesse(kodiereJpeg(muster({25, 25})), {30000, 30000}));
    try {
        TdieGUI fenster;
        ADD_FAILURE() << "the window was built";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "system/gfx/brick_25x25_blau.jpg: the picture is 30000 x "
                                    "30000 pixels, not 25 x 25");
    }
}

// A face the window cannot use, pressed or normal, is passed over like a missing one: the button
// keeps the face it shows, no box opens, and the release acts.
TEST(FeindlicheBilder, AButtonActsWhateverItsFacesHold) {
    const QString gedruecktDatei = QStringLiteral("system/gfx/menu_credits_on.jpg");
    const QString normalDatei = QStringLiteral("system/gfx/menu_credits.jpg");
    for (const Feindlich& fall : feindlicheDateien()) {
        for (const QString& pfad : {gedruecktDatei, normalDatei}) {
            const std::string wo = std::string(fall.name) + ", " + pfad.toStdString();
            Spielrunde runde;
            Bild* knopf = runde.fenster.imgCredits;
            fall.anlegen(runde.ordner, pfad, knopf->size());
            const Spitzenspeicher speicher;

            const QImage vorDemDruck = knopf->bild();
            QTest::mousePress(knopf, Qt::LeftButton, {}, {5, 5});
            const QImage vorDemLoslassen = knopf->bild();
            QTest::mouseRelease(knopf, Qt::LeftButton, {}, {5, 5});

            const QImage& vorher = pfad == gedruecktDatei ? vorDemDruck : vorDemLoslassen;
            const QImage& nachher = pfad == gedruecktDatei ? vorDemLoslassen : knopf->bild();
            EXPECT_EQ(nachher == vorher, fall.folge != Folge::gezeigt) << wo;
            EXPECT_LT(speicher.anstiegInMB(), speicherGrenzeMB) << wo;
            EXPECT_TRUE(runde.rekorder.meldungen.empty()) << wo;
            EXPECT_EQ(runde.bildschirm(), bildschirme::credits) << wo;
        }
    }
}

// The help button is pressed over a running game: a box there would stand over the game while
// it runs on, and swallow the release that opens the help.
TEST(FeindlicheBilder, TheHelpButtonWithABrokenFaceOpensTheHelpOverAGame) {
    Spielrunde runde;
    Bild* knopf = runde.fenster.imgHilfeButton;
    runde.ordner.schreibe("system/gfx/background_help_on.jpg",
                          mitVielenScans(muster(knopf->size())));
    runde.zumSpiel();

    runde.klicke(knopf);

    EXPECT_EQ(runde.bildschirm(), bildschirme::hilfeSpiel);
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
}

// A twin the window cannot use counts as none, without a word: the picture is shown from its
// own file.
TEST(FeindlicheBilder, ATwinIsUsedOnlyAsAJpegOfTwiceThePicturesSize) {
    const QString pfad = QStringLiteral("system/gfx/brick_25x25_blau.jpg");
    for (const Feindlich& fall : feindlicheDateien()) {
        Spielordner ordner;
        fall.anlegen(ordner, mitDichte(pfad, 2), TdieGUI::steinGroesse * 2);
        Meldungsrekorder rekorder;
        const Spitzenspeicher speicher;
        const QImage zwilling = Zwilling::neben(pfad, TdieGUI::steinGroesse).bild();
        EXPECT_LT(speicher.anstiegInMB(), speicherGrenzeMB) << fall.name;
        EXPECT_EQ(zwilling.isNull(), fall.folge != Folge::gezeigt) << fall.name;
        EXPECT_TRUE(rekorder.meldungen.empty()) << fall.name;
    }
}
