// Runs with QT_SCALE_FACTOR=2: every widget has device pixel ratio 2, as on a dense screen.
#include "bild.h"
#include "dekodierorte.h"
#include "fenstertest.h"
#include "jpegbild.h"
#include "jpegkodierer.h"
#include "qtplan.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace plan = fensterplan;

// Device pixels in which two pictures of one size differ; -1 when their sizes differ.
long abweichend(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long anzahl = 0;
    for (int zeile = 0; zeile < x.height(); ++zeile) {
        for (int spalte = 0; spalte < x.width(); ++spalte) {
            anzahl += x.pixel(spalte, zeile) != y.pixel(spalte, zeile);
        }
    }
    return anzahl;
}

// The widget as it is painted on the screen, in device pixels.
QImage aufnahme(QWidget& widget) {
    return widget.grab().toImage();
}

// The part of a device-pixel picture that lies under a rectangle in the window's pixels.
QImage bereich(const QImage& geraet, const QRect& fenster) {
    return geraet.copy(QRect(fenster.topLeft() * 2, fenster.size() * 2));
}

// Device pixels that change when the picture is sampled at every second pixel and doubled
// back: none for a picture scaled up from the window's own pixels.
long feinerAlsVerdoppelt(const QImage& geraet) {
    const QImage halb =
        geraet.scaled(geraet.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return abweichend(geraet,
                      halb.scaled(geraet.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// A picture of the window's own density as the picture control paints it at ratio 2.
QImage vergroessert(const QImage& einfach) {
    QImage geraet(einfach.size() * 2, QImage::Format_RGB32);
    geraet.setDevicePixelRatio(2);
    QPainter maler(&geraet);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(0, 0, einfach);
    maler.end();
    geraet.setDevicePixelRatio(1);
    return geraet;
}

// The place of a component of the plan in the window.
QRect platz(const plan::Bauteil& bauteil) {
    return zuQt(plan::imFenster(bauteil));
}

QImage resource(const QString& name) {
    const QByteArray jpeg = QResource(":/bilder/" + name).uncompressedData();
    return JpegBild::ausBytes(jpeg, JpegBild::groesse(jpeg));
}

QImage flaeche(QSize groesse, const QColor& farbe) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// Stripes one pixel wide, which no picture scaled up from half the size can show.
QImage streifen(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x) {
            bild.setPixelColor(x, y, x % 2 ? QColor(0, 0, 255) : QColor(255, 255, 0));
        }
    }
    return bild;
}

} // namespace

TEST(Dichte, TheTestRunsAtDevicePixelRatioTwo) {
    QWidget widget;
    ASSERT_EQ(widget.devicePixelRatioF(), 2.0) << "QT_SCALE_FACTOR=2 is not set";
}

// A picture control given a twin beside its file: the twin when it fits, the picture itself
// drawn at twice its size when there is none that fits, and never a message about the twin.
TEST(Dichte, APictureShowsItsTwinOrFallsBackToItselfSilently) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("bild.jpg");
    const QString zwillingsPfad = ordner.filePath("bild@2x.jpg");
    const QByteArray jpeg = kodiereJpeg(flaeche({20, 10}, Qt::red));
    const QImage einfach = JpegBild::ausBytes(jpeg, {20, 10});
    const QImage verdoppelt = einfach.scaled(40, 20);

    struct Fall {
        const char* name;
        QByteArray zwilling; // empty: no file
        bool zwillingGezeigt;
    };
    const QByteArray passend = kodiereJpeg(streifen({40, 20}));
    const std::vector<Fall> faelle = {
        {"twin of twice the size", passend, true},
        {"no twin", {}, false},
        {"twin of the same size", kodiereJpeg(streifen({20, 10})), false},
        {"twin of twice the width only", kodiereJpeg(streifen({40, 10})), false},
        {"twin that is no JPEG", "kein Bild", false},
    };
    for (const Fall& fall : faelle) {
        for (const bool ausJpeg : {false, true}) {
            SCOPED_TRACE(std::string(fall.name) +
                         (ausJpeg ? ", stored JPEG" : ", decoded picture"));
            QFile::remove(zwillingsPfad);
            if (!fall.zwilling.isEmpty()) {
                QFile datei(zwillingsPfad);
                ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
                datei.write(fall.zwilling);
            }
            Meldungsrekorder rekorder;
            QWidget eltern;
            eltern.resize(40, 30);
            auto* bild = new Bild(&eltern);
            bild->setGeometry(10, 10, 20, 10);
            if (ausJpeg) {
                bild->setzeJpeg(jpeg, Zwilling::neben(pfad, einfach.size()));
            } else {
                bild->setzeBild(einfach, Zwilling::neben(pfad, einfach.size()));
            }
            const QImage gezeigt = bereich(aufnahme(eltern), bild->geometry());
            const QImage erwartet =
                fall.zwillingGezeigt ? JpegBild::ausBytes(passend, {40, 20}) : verdoppelt;
            EXPECT_EQ(abweichend(gezeigt, erwartet), 0);
            EXPECT_TRUE(rekorder.meldungen.empty());
        }
    }
}

// The twin is decided at every paint: a control first painted at ratio 1 shows its twin once
// it is painted at 2, as when the window moves to a denser screen.
TEST(Dichte, TheChoiceIsMadeAtPaintTime) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QByteArray zwilling = kodiereJpeg(streifen({40, 40}));
    QFile datei(ordner.filePath("bild@2x.jpg"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(zwilling);
    datei.close();

    Bild bild(nullptr);
    bild.resize(20, 20);
    bild.setzeBild(flaeche({20, 20}, Qt::red),
                   Zwilling::neben(ordner.filePath("bild.jpg"), {20, 20}));
    QImage einfach(20, 20, QImage::Format_RGB32);
    bild.render(&einfach);
    EXPECT_EQ(abweichend(einfach, flaeche({20, 20}, Qt::red)), 0) << "at ratio 1";
    EXPECT_EQ(abweichend(aufnahme(bild), JpegBild::ausBytes(zwilling, {40, 40})), 0)
        << "at ratio 2";
}

class DichteFenster : public FensterTest {
protected:
    static QImage gfx(const char* datei, QSize groesse) {
        return JpegBild::ausDatei(QStringLiteral("system/gfx/") + datei, groesse).value();
    }
};

TEST_F(DichteFenster, TheMenuShowsTheTwinsOfItsPictures) {
    const QImage menue = aufnahme(fenster);
    ASSERT_EQ(menue.size(), zuQt(plan::fenstergroesse) * 2);
    // Each picture at its place in the window; of the backdrop only the part below the buttons.
    QRect unterDenKnoepfen = platz(plan::imgMenu);
    unterDenKnoepfen.setTop(platz(plan::imgBeenden).bottom() + 1);
    struct Teil {
        const plan::Bauteil& bild;
        QRect sichtbar; // in the window
    };
    const std::vector<Teil> teile = {
        {plan::imgLogo, platz(plan::imgLogo)},
        {plan::imgMenu, unterDenKnoepfen},
        {plan::imgEntwickler, platz(plan::imgEntwickler)},
        {plan::imgSpielstarten, platz(plan::imgSpielstarten)},
        {plan::imgHighscores, platz(plan::imgHighscores)},
        {plan::imgCredits, platz(plan::imgCredits)},
        {plan::imgBeenden, platz(plan::imgBeenden)},
    };
    for (const Teil& teil : teile) {
        const QString zwilling = QString::fromLatin1(teil.bild.name) + "@2x.jpg";
        EXPECT_EQ(abweichend(bereich(menue, teil.sichtbar),
                             bereich(resource(zwilling),
                                     teil.sichtbar.translated(-platz(teil.bild).topLeft()))),
                  0)
            << teil.bild.name;
    }
    EXPECT_GT(feinerAlsVerdoppelt(menue), 10000);
}

// At ratio 2 the worker decodes the menu's twins, and its first paint never needs the pictures
// themselves.
TEST_F(DichteFenster, TheMenusTwinsAreDecodedAheadAndTheirPicturesNever) {
    aufnahme(fenster);
    EXPECT_EQ(dekodierteBilder(fenster),
              (std::vector<std::string>{
                  "imgBeenden: nowhere, twin ahead", "imgCredits: nowhere, twin ahead",
                  "imgEntwickler: nowhere, twin ahead", "imgHighscores: nowhere, twin ahead",
                  "imgLogo: nowhere, twin ahead", "imgMenu: nowhere, twin ahead",
                  "imgSpielstarten: nowhere, twin ahead"}));
}

TEST_F(DichteFenster, AGameShowsTheTwinsOfTheScreenTheBricksAndAPressedButton) {
    fenster.modell().spielStarten();
    fenster.spiegle();
    const QImage spiel = aufnahme(fenster);
    QRect untererBrunnen = zuQt(plan::brett);
    untererBrunnen.setTop(untererBrunnen.center().y() + 1);
    EXPECT_EQ(abweichend(bereich(spiel, untererBrunnen),
                         bereich(resource("imgBackground@2x.jpg"), untererBrunnen)),
              0);
    EXPECT_EQ(
        abweichend(bereich(spiel, platz(plan::imgHilfeButton)), resource("imgHilfeButton@2x.jpg")),
        0);

    // The new O piece shows the yellow brick's twin in each of its squares.
    int quadrate = 0;
    for (const auto& spalte : fenster.imgFeld) {
        for (Bild* quadrat : spalte) {
            if (!quadrat->bild().isNull()) {
                ++quadrate;
                EXPECT_EQ(abweichend(bereich(spiel, quadrat->geometry()),
                                     gfx("brick_25x25_gelb@2x.jpg", TdieGUI::steinGroesse * 2)),
                          0);
            }
        }
    }
    EXPECT_EQ(quadrate, 4);
    EXPECT_GT(feinerAlsVerdoppelt(spiel), 10000);

    // A pressed button reads its face from the 1x file, and shows the twin beside it.
    steuerung().pauseUmschalten();
    QTest::mousePress(fenster.imgPauseWeiter, Qt::LeftButton, {}, {5, 5});
    const QRect weiter = platz(plan::imgPauseWeiter);
    EXPECT_EQ(abweichend(bereich(aufnahme(fenster), weiter),
                         gfx("pause_weiter_on@2x.jpg", weiter.size() * 2)),
              0);
}

// The lines the game writes to the terminal while the object lives.
class Terminalzeilen {
public:
    Terminalzeilen() { vorher_ = qInstallMessageHandler(&Terminalzeilen::fange); }
    ~Terminalzeilen() { qInstallMessageHandler(vorher_); }
    Terminalzeilen(const Terminalzeilen&) = delete;
    Terminalzeilen& operator=(const Terminalzeilen&) = delete;

    static inline std::vector<std::string> zeilen;

private:
    static void fange(QtMsgType /*art*/, const QMessageLogContext& /*wo*/, const QString& text) {
        zeilen.push_back(text.toStdString());
    }
    QtMessageHandler vorher_;
};

// A pressed face's twin that cannot be used is named on the terminal like a broken face, once,
// and the button shows its face from the 1x file.
TEST_F(DichteFenster, ABrokenTwinOfAFaceIsNamedOnceOnTheTerminal) {
    ordner.schreibe("system/gfx/menu_credits_on@2x.jpg", "no picture at all");
    Terminalzeilen terminal;
    Terminalzeilen::zeilen.clear();

    const auto einfach =
        JpegBild::ausDatei("system/gfx/menu_credits_on.jpg", zuQt(plan::imgCredits.ort.groesse()));
    ASSERT_TRUE(einfach);
    for (int mal = 0; mal < 2; ++mal) {
        QTest::mousePress(fenster.imgCredits, Qt::LeftButton, {}, {5, 5});
        EXPECT_EQ(abweichend(bereich(aufnahme(fenster), platz(plan::imgCredits)),
                             vergroessert(*einfach)),
                  0)
            << "the pressed face from its own file, magnified";
        QTest::mouseMove(fenster.imgCredits, {-20, -20});
        QTest::mouseRelease(fenster.imgCredits, Qt::LeftButton, {}, {-20, -20});
    }

    ASSERT_EQ(Terminalzeilen::zeilen.size(), 1U);
    EXPECT_EQ(Terminalzeilen::zeilen[0].rfind("system/gfx/menu_credits_on@2x.jpg", 0), 0U)
        << Terminalzeilen::zeilen[0];
    EXPECT_TRUE(Terminalzeilen::zeilen[0].ends_with(
        "; the button shows its face at single density."))
        << Terminalzeilen::zeilen[0];
}
