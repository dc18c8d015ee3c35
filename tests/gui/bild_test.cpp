#include "bild.h"
#include "dekodierorte.h"
#include "jpegbild.h"
#include "jpegkodierer.h"
#include "meldungsrekorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QColor grund(0, 160, 0);
const QColor rot(255, 0, 0);

QImage flaeche(QSize groesse, const QColor& farbe) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// A green parent with one picture control at (10, 10), 30 x 30.
struct Aufbau {
    QWidget eltern;
    Bild* bild;
    Aufbau() : bild(new Bild(&eltern)) {
        eltern.resize(100, 100);
        QPalette palette;
        palette.setColor(QPalette::Window, grund);
        eltern.setPalette(palette);
        eltern.setAutoFillBackground(true);
        bild->setGeometry(10, 10, 30, 30);
    }
    QColor pixel(int x, int y) { return eltern.grab().toImage().pixelColor(x, y); }
};

// Paints the widget as a screen of that device pixel ratio would.
void maleBei(QWidget& widget, qreal verhaeltnis) {
    QImage bild(widget.size() * verhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    widget.render(&bild);
}

// A JPEG whose header reads well but whose first Huffman table claims three codes of one bit,
// which only the decoding of the pixels rejects.
QByteArray mitKaputterHuffmanTabelle(QByteArray jpeg) {
    const qsizetype dht = jpeg.indexOf("\xff\xc4");
    // marker, length and table class come before the 16 code counts
    const qsizetype einBit = dht + 5;
    if (dht < 0 || jpeg[einBit + 2] < 2) {
        return {};
    }
    jpeg[einBit] = static_cast<char>(jpeg[einBit] + 2);
    jpeg[einBit + 2] = static_cast<char>(jpeg[einBit + 2] - 2);
    return jpeg;
}

} // namespace

TEST(Bild, ShowsItsPictureAtNaturalSizeFromTheTopLeftAndNothingWithoutOne) {
    Aufbau aufbau;
    aufbau.bild->setzeBild(flaeche({20, 20}, rot));
    EXPECT_EQ(aufbau.pixel(10, 10), rot);
    EXPECT_EQ(aufbau.pixel(29, 29), rot);
    EXPECT_EQ(aufbau.pixel(30, 30), grund) << "the picture must not be stretched";

    aufbau.bild->setzeBild(flaeche({50, 50}, rot));
    EXPECT_EQ(aufbau.pixel(39, 39), rot);
    EXPECT_EQ(aufbau.pixel(40, 40), grund) << "the picture must be clipped to the control";

    aufbau.bild->setzeBild(QImage());
    EXPECT_EQ(aufbau.pixel(15, 15), grund);
}

// A press captures the mouse: the picture reports its release wherever it happens, on it or
// off it, hidden or covered meanwhile, at the point in the window, and leaves the rest to the
// window's model. A screen reader's press is reported as a wish to click.
TEST(Bild, ReportsEveryPressAndReleaseAtItsPointInTheWindow) {
    using Zwischendurch = std::function<void(Aufbau&)>;
    const Zwischendurch nichts = [](Aufbau&) {};
    const Zwischendurch verstecken = [](Aufbau& a) { a.bild->hide(); };
    const Zwischendurch verdecken = [](Aufbau& a) {
        auto* decke = new QWidget(&a.eltern);
        decke->setGeometry(0, 0, 100, 100);
        decke->show();
    };
    struct Fall {
        const char* name;
        Qt::MouseButton taste;
        QPoint loslassen;
        Zwischendurch zwischendurch;
        std::vector<std::string> erwartet;
    };
    const QPoint innen(5, 5);
    const QPoint aussen(60, 5);
    // The picture lies at (10, 10) in its window.
    const std::vector<Fall> faelle = {
        {"left on the picture", Qt::LeftButton, innen, nichts, {"down left", "up left 15,15"}},
        {"left dragged off", Qt::LeftButton, aussen, nichts, {"down left", "up left 70,15"}},
        {"right dragged off", Qt::RightButton, aussen, nichts, {"down right", "up right 70,15"}},
        {"left, hidden before the release",
         Qt::LeftButton,
         innen,
         verstecken,
         {"down left", "up left 15,15"}},
        {"left, covered before the release",
         Qt::LeftButton,
         innen,
         verdecken,
         {"down left", "up left 15,15"}},
    };
    for (const Fall& fall : faelle) {
        Aufbau aufbau;
        aufbau.eltern.show();
        std::vector<std::string> ereignisse;
        const auto name = [](Qt::MouseButton taste) {
            return taste == Qt::LeftButton ? "left" : "right";
        };
        QObject::connect(aufbau.bild, &Bild::gedrueckt, [&](Qt::MouseButton taste) {
            ereignisse.push_back(std::string("down ") + name(taste));
        });
        QObject::connect(aufbau.bild, &Bild::losgelassen, [&](Qt::MouseButton taste, QPoint p) {
            ereignisse.push_back(std::string("up ") + name(taste) + " " + std::to_string(p.x()) +
                                 "," + std::to_string(p.y()));
        });

        QTest::mousePress(aufbau.bild, fall.taste, {}, innen);
        fall.zwischendurch(aufbau);
        QTest::mouseRelease(aufbau.bild, fall.taste, {}, fall.loslassen);
        EXPECT_EQ(ereignisse, fall.erwartet) << fall.name;
    }

    Aufbau aufbau;
    int wuensche = 0;
    QObject::connect(aufbau.bild, &Bild::klickVerlangt, [&] { ++wuensche; });
    aufbau.bild->klicke();
    EXPECT_EQ(wuensche, 1);
}

TEST(Bild, AStoredJpegIsDecodedForPaintingAndReadingAndASetPictureReplacesIt) {
    const QByteArray jpeg = kodiereJpeg(flaeche({20, 20}, rot));
    const QImage dekodiert = JpegBild::ausBytes(jpeg, {20, 20});
    {
        Aufbau aufbau;
        aufbau.bild->setzeJpeg(jpeg);
        EXPECT_EQ(aufbau.pixel(15, 15), dekodiert.pixelColor(5, 5));
        EXPECT_EQ(aufbau.pixel(30, 30), grund);
        EXPECT_EQ(aufbau.bild->bild(), dekodiert);
    }
    {
        Aufbau aufbau;
        aufbau.bild->setzeJpeg(jpeg);
        EXPECT_EQ(aufbau.bild->bild(), dekodiert) << "read before it was ever painted";
        aufbau.bild->setzeJpeg(jpeg);
        aufbau.bild->setzeBild(QImage());
        EXPECT_TRUE(aufbau.bild->bild().isNull()) << "a still undecoded JPEG must be dropped";
        EXPECT_EQ(aufbau.pixel(15, 15), grund);
    }
}

// A screen at ratio 1 never pays for the twins: one removed after the control was painted does
// not turn up when first asked for.
TEST(Bild, AtRatioOneTheTwinIsNeitherReadNorDecoded) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString zwillingsPfad = ordner.filePath("bild@2x.jpg");
    QFile datei(zwillingsPfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(kodiereJpeg(flaeche({40, 40}, Qt::blue)));
    datei.close();

    const Zwilling zwilling = Zwilling::neben(ordner.filePath("bild.jpg"), {20, 20});
    Aufbau aufbau;
    aufbau.bild->setzeBild(flaeche({20, 20}, rot), zwilling);
    EXPECT_EQ(aufbau.pixel(15, 15), rot);
    ASSERT_TRUE(QFile::remove(zwillingsPfad));
    EXPECT_TRUE(zwilling.bild().isNull());
}

TEST(Bild, DataThatIsNoJpegFailsWhenItIsSet) {
    Aufbau aufbau;
    try {
        aufbau.bild->setzeJpeg("kein Bild");
        FAIL() << "no error";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Not a JPEG file: starts with 0x6b 0x65");
    }
}

// The header is all that is read when the picture is set; should its pixels fail later, the
// control shows nothing, what lies beneath is painted again and the decoder's message goes to
// the standard error box, once.
TEST(Bild, AJpegWhosePixelsFailToDecodeLeavesTheControlEmptyAndIsReported) {
    const QByteArray kaputt = mitKaputterHuffmanTabelle(kodiereJpeg(flaeche({30, 30}, rot)));
    ASSERT_FALSE(kaputt.isEmpty());
    const Meldung erwartet{Anwendung::titel, "Bogus Huffman table definition.",
                           QMessageBox::Critical};

    Meldungsrekorder rekorder;
    Aufbau gemalt;
    gemalt.bild->setzeJpeg(kaputt);
    gemalt.pixel(15, 15);
    QCoreApplication::processEvents();
    EXPECT_EQ(rekorder.meldungen, std::vector<Meldung>{erwartet});
    EXPECT_EQ(gemalt.pixel(15, 15), grund);
    EXPECT_FALSE(gemalt.bild->testAttribute(Qt::WA_OpaquePaintEvent))
        << "an empty control must let the screen beneath be painted";
    EXPECT_TRUE(gemalt.bild->bild().isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(rekorder.meldungen.size(), 1U);

    Aufbau gelesen;
    gelesen.bild->setzeJpeg(kaputt);
    EXPECT_THROW(gelesen.bild->bild(), std::runtime_error);
    EXPECT_TRUE(gelesen.bild->bild().isNull());
}

// What a worker decodes ahead is what the control would have decoded itself at its first paint,
// errors included; a picture set anew in the meantime replaces it.
TEST(Bild, PicturesDecodedAheadAreTheOnesThePaintWouldDecode) {
    const QByteArray rotJpeg = kodiereJpeg(flaeche({20, 20}, rot));
    const QByteArray blauJpeg = kodiereJpeg(flaeche({20, 20}, Qt::blue));
    const QByteArray kaputt = mitKaputterHuffmanTabelle(kodiereJpeg(flaeche({30, 30}, rot)));
    ASSERT_FALSE(kaputt.isEmpty());
    Aufbau gut;
    Aufbau schlecht;
    Aufbau ersetzt;
    gut.bild->setzeJpeg(rotJpeg);
    schlecht.bild->setzeJpeg(kaputt);
    ersetzt.bild->setzeJpeg(rotJpeg);
    {
        const auto vorlauf = Bild::dekodiereVoraus({gut.bild, schlecht.bild, ersetzt.bild}, 1);
        ersetzt.bild->setzeJpeg(blauJpeg);
    }

    const QImage rotDekodiert = JpegBild::ausBytes(rotJpeg, {20, 20});
    EXPECT_EQ(gut.pixel(15, 15), rotDekodiert.pixelColor(5, 5));
    EXPECT_EQ(gut.bild->bild(), rotDekodiert);
    try {
        schlecht.bild->bild();
        FAIL() << "no error";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Bogus Huffman table definition");
    }
    EXPECT_TRUE(schlecht.bild->bild().isNull());
    EXPECT_EQ(ersetzt.bild->bild(), JpegBild::ausBytes(blauJpeg, {20, 20}));
}

// At ratio 2 the twin is what gets read ahead: it is there although its file went right after.
// Without a twin the picture itself is decoded when first needed, as ever.
TEST(Bild, AtRatioTwoTheTwinIsReadAhead) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString zwillingsPfad = ordner.filePath("bild@2x.jpg");
    const QByteArray zwillingsJpeg = kodiereJpeg(flaeche({40, 40}, Qt::blue));
    QFile datei(zwillingsPfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(zwillingsJpeg);
    datei.close();
    const QByteArray rotJpeg = kodiereJpeg(flaeche({20, 20}, rot));
    const Zwilling zwilling = Zwilling::neben(ordner.filePath("bild.jpg"), {20, 20});
    const Zwilling keiner = Zwilling::neben(ordner.filePath("fehlt.jpg"), {20, 20});
    Aufbau mitZwilling;
    Aufbau ohneZwilling;
    mitZwilling.bild->setzeJpeg(rotJpeg, zwilling);
    ohneZwilling.bild->setzeJpeg(rotJpeg, keiner);

    Bild::dekodiereVoraus({mitZwilling.bild, ohneZwilling.bild}, 2).wait();
    ASSERT_TRUE(QFile::remove(zwillingsPfad));

    EXPECT_EQ(zwilling.bild().size(), QSize(40, 40));
    EXPECT_EQ(zwilling.bild().devicePixelRatio(), 2);
    EXPECT_EQ(zwilling.bild().pixelColor(20, 20),
              JpegBild::ausBytes(zwillingsJpeg, {40, 40}).pixelColor(20, 20));
    EXPECT_TRUE(keiner.bild().isNull());
    EXPECT_EQ(ohneZwilling.bild->bild(), JpegBild::ausBytes(rotJpeg, {20, 20}));
}

// The worker gets what the first paint at its ratio needs and nothing else: at 1 the picture and
// never its twin, at 2 the twin and the picture only where there is no twin. A twin that turns
// out missing on the worker leaves its picture to the first paint.
TEST(Bild, DecodingAheadTakesWhatTheFirstPaintAtItsRatioNeeds) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath("bild@2x.jpg"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(kodiereJpeg(flaeche({40, 40}, Qt::blue)));
    datei.close();
    const QString mitZwilling = ordner.filePath("bild.jpg");

    struct Fall {
        const char* name;
        qreal verhaeltnis;
        std::optional<QString> zwilling; // the picture's file beside which it is; none: no twin
        std::string erwartet;
    };
    const std::vector<Fall> faelle = {
        {"ratio 1", 1, mitZwilling, "ahead, twin nowhere"},
        {"ratio 1 without a twin", 1, std::nullopt, "ahead, twin nowhere"},
        {"ratio 2", 2, mitZwilling, "nowhere, twin ahead"},
        {"ratio 2 without a twin", 2, std::nullopt, "ahead, twin nowhere"},
        {"ratio 2, the twin's file missing", 2, ordner.filePath("fehlt.jpg"),
         "at first use, twin ahead"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Aufbau aufbau;
        aufbau.bild->setzeJpeg(kodiereJpeg(flaeche({20, 20}, rot)),
                               fall.zwilling ? Zwilling::neben(*fall.zwilling, {20, 20})
                                             : Zwilling());
        Bild::dekodiereVoraus({aufbau.bild}, fall.verhaeltnis).wait();
        maleBei(aufbau.eltern, fall.verhaeltnis);
        EXPECT_EQ(dekodierorte(*aufbau.bild), fall.erwartet);
    }
}
