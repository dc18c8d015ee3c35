/*
 * Checks decoding from bytes and from files: correct pictures, damaged data, refused sizes and
 * paths that hold no picture. The test pictures are encoded in memory and, where needed, altered
 * before they are decoded or written to a temporary folder. Three outcomes are kept apart: an
 * empty result when there is no regular file, Abgelehnt for a wrong size or an oversized file, and
 * another runtime_error for data that cannot be read or decoded.
 */
#include "jpegbild.h"
#include "jpegfaelschung.h"
#include "jpegkodierer.h"
#include "spitzenspeicher.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Red on the left, blue on the right: a mirrored, transposed or mis-strided decode shows.
QImage zweifarbig() {
    QImage bild(40, 20, QImage::Format_RGB32);
    QPainter maler(&bild);
    maler.fillRect(0, 0, 20, 20, QColor(220, 30, 30));
    maler.fillRect(20, 0, 20, 20, QColor(30, 30, 220));
    return bild;
}

// JPEG is lossy, so each channel may differ by up to 11: for a red of 220, values from 209 to 231
// pass and 232 fails.
bool nahe(QRgb ist, QColor soll) {
    return std::abs(qRed(ist) - soll.red()) < 12 && std::abs(qGreen(ist) - soll.green()) < 12 &&
           std::abs(qBlue(ist) - soll.blue()) < 12;
}

// The sampled columns 5 and 35 lie about 15 pixels from the colour border at 20, where compression
// may blend the two halves. The size is asserted first, because the pixel reads depend on it.
void pruefeZweifarbig(const QImage& bild) {
    ASSERT_EQ(bild.size(), QSize(40, 20));
    EXPECT_TRUE(nahe(bild.pixel(5, 10), QColor(220, 30, 30)));
    EXPECT_TRUE(nahe(bild.pixel(35, 10), QColor(30, 30, 220)));
    EXPECT_EQ(qAlpha(bild.pixel(35, 10)), 255);
}

// Turns the outcome into a string, so that a decode which wrongly succeeds shows up as a readable
// mismatch instead of passing unnoticed.
std::string fehlerVon(const QByteArray& daten) {
    try {
        JpegBild::ausBytes(daten, {40, 20});
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "(no error)";
}

} // namespace

TEST(JpegBild, DecodesBytesAndFilesWithTheirSizeColoursAndOrientation) {
    const QByteArray jpeg = kodiereJpeg(zweifarbig());
    pruefeZweifarbig(JpegBild::ausBytes(jpeg, {40, 20}));

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("bild.jpg");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(jpeg);
    // Closing flushes the buffered bytes; without it the decoder could find an incomplete file.
    datei.close();
    pruefeZweifarbig(JpegBild::ausDatei(pfad, {40, 20}).value());
}

TEST(JpegBild, DataThatIsNoJpegFailsWithTheDecodersMessage) {
    EXPECT_EQ(fehlerVon("Hallo Welt"), "Not a JPEG file: starts with 0x48 0x61");
    // A JPEG begins with the bytes 0xff 0xd8, followed by the 0xff of the next marker, so dropping
    // the first byte leaves 0xd8 0xff in front.
    EXPECT_EQ(fehlerVon(kodiereJpeg(zweifarbig()).mid(1)),
              "Not a JPEG file: starts with 0xd8 0xff");
    EXPECT_NE(fehlerVon(QByteArray()), "(no error)");
}

// A file cut short in its picture data still has a readable header; the decoder fills in the
// rest and only warns.
TEST(JpegBild, ATruncatedJpegStillGivesAWholePicture) {
    // The varied gradient gives plenty of picture data, so that cutting off the last quarter falls
    // there and not in the header. The modulo keeps green in range: x = 100 and y = 3 give 300,
    // stored as 44.
    QImage verlauf(256, 64, QImage::Format_RGB32);
    for (int x = 0; x < verlauf.width(); ++x) {
        for (int y = 0; y < verlauf.height(); ++y) {
            verlauf.setPixel(x, y, qRgb(x, (x * y) % 256, 255 - x));
        }
    }
    const QByteArray jpeg = kodiereJpeg(verlauf);
    const QImage bild = JpegBild::ausBytes(jpeg.left(jpeg.size() * 3 / 4), verlauf.size());
    EXPECT_EQ(bild.size(), verlauf.size());
}

// The decoder's own message says nothing of the file, so every failure of a file names it, with
// the decoder's reason but not the names of its functions; a file of another size than its
// place, or too large for any, is refused as such.
TEST(JpegBild, EveryFailureOfAFileNamesItsPath) {
    QTemporaryDir ordner;
    // The file is closed, and so flushed, when the lambda returns; the returned path is also the
    // one expected in the messages.
    const auto schreibe = [&](const QString& name, const QByteArray& inhalt) {
        QFile datei(ordner.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return datei.fileName();
    };
    struct Fall {
        const char* name;
        QString pfad;
        std::string meldung;
        bool abgelehnt;
    };
    const QByteArray jpeg = kodiereJpeg(zweifarbig());
    const QString keinBild = schreibe("kein.jpg", "Hallo Welt");
    const QString leer = schreibe("leer.jpg", {});
    const QString riesig = schreibe("riesig.jpg", mitKopfgroesse(jpeg, {65500, 65500}));
    // The padding alone is as long as the bound, so the file exceeds it whatever the encoder
    // produced, while the picture in front stays intact.
    const QString lang = schreibe("lang.jpg", jpeg + QByteArray(JpegBild::hoechstgroesse, ' '));
    const QString scans = schreibe("scans.jpg", mitVielenScans(zweifarbig()));
    const QString abtastung = schreibe("abtastung.jpg", mitDreifacherAbtastung(jpeg));
    const QString cmyk = schreibe("cmyk.jpg", alsCmyk(zweifarbig()));
    const QString unlesbar = ordner.filePath("unlesbar.jpg");
    // Opening this link works, but reading from its start fails because nothing is mapped at
    // address 0. Removed read permission would not stop a test run as root.
    ASSERT_TRUE(QFile::link("/proc/self/mem", unlesbar));
    const auto nichtZuZeigen = [](const QString& pfad, const std::string& grund) {
        return pfad.toStdString() + " is not a JPEG picture the game can show (" + grund + ")";
    };
    const std::vector<Fall> faelle = {
        {"no JPEG", keinBild, nichtZuZeigen(keinBild, "Not a JPEG file: starts with 0x48 0x61"),
         false},
        {"more scans than the decoder may read", scans,
         nichtZuZeigen(scans, "Progressive JPEG image has more than 500 scans"), false},
        {"a sampling with no name", abtastung,
         nichtZuZeigen(abtastung, "Could not determine subsampling type for JPEG image"), false},
        {"CMYK", cmyk, nichtZuZeigen(cmyk, "Unsupported color conversion request"), false},
        {"unreadable", unlesbar, unlesbar.toStdString() + " cannot be read", false},
        {"empty", leer, leer.toStdString() + " is empty", false},
        {"huge header", riesig,
         riesig.toStdString() + ": the picture is 65500 x 65500 pixels, not 40 x 20", true},
        {"over the bound", lang, lang.toStdString() + " is larger than 1024 KB", true},
    };
    for (const Fall& fall : faelle) {
        try {
            JpegBild::ausDatei(fall.pfad, {40, 20});
            ADD_FAILURE() << fall.name << ": no error";
        } catch (const JpegBild::Abgelehnt& fehler) {
            // Handlers are tried in order; with Abgelehnt first, a refusal lands here and is not
            // taken for an ordinary failure.
            EXPECT_TRUE(fall.abgelehnt) << fall.name;
            EXPECT_EQ(fehler.what(), fall.meldung) << fall.name;
        } catch (const std::runtime_error& fehler) {
            EXPECT_FALSE(fall.abgelehnt) << fall.name;
            EXPECT_EQ(fehler.what(), fall.meldung) << fall.name;
        }
    }
}

// Only a regular file is read; nothing else there counts as a picture, and none blocks.
TEST(JpegBild, WhatIsNoRegularFileGivesNoPicture) {
    QTemporaryDir ordner;
    // A FIFO without a writer would block a plain open for reading, and /dev/zero would never
    // reach an end. The last link points to nothing.
    ASSERT_EQ(::mkfifo(ordner.filePath("fifo.jpg").toLocal8Bit().constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", ordner.filePath("null.jpg")));
    ASSERT_TRUE(QFile::link(ordner.filePath("nirgends"), ordner.filePath("verwaist.jpg")));
    for (const char* name : {"fehlt.jpg", "fifo.jpg", "null.jpg", "verwaist.jpg", ""}) {
        EXPECT_FALSE(JpegBild::ausDatei(ordner.filePath(name), {40, 20})) << name;
    }
}

// The header is checked before the decoder allocates what it claims.
TEST(JpegBild, AHeaderOfAnotherSizeIsRefusedBeforeItsPixelsAreAllocated) {
    const QByteArray jpeg = kodiereJpeg(zweifarbig());
    // Created after the encoding, so that the encoder's memory is not counted as part of the rise.
    const Spitzenspeicher speicher;
    // At four bytes a pixel, 30000 x 30000 alone would take 3.6 GB, far above the limit of 50 MB.
    // The size 41 x 20 is only one column off and shows that the comparison is exact.
    for (const QSize behauptet : {QSize(65500, 65500), QSize(30000, 30000), QSize(41, 20)}) {
        EXPECT_THROW(JpegBild::ausBytes(mitKopfgroesse(jpeg, behauptet), {40, 20}),
                     JpegBild::Abgelehnt)
            << behauptet.width() << " x " << behauptet.height();
    }
    EXPECT_LT(speicher.anstiegInMB(), 50);
}
