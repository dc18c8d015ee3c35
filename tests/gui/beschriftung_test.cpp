/*
 * Checks that the label takes its size from its text and font, holds one edge still while that
 * size changes, and leaves its parent's background visible. The expected sizes are measured with
 * the label's own font, so no pixel width depends on which font is installed.
 */
#include "beschriftung.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

QFont grosseSchrift() {
    QFont schrift;
    schrift.setPixelSize(30);
    return schrift;
}

} // namespace

TEST(Beschriftung, FitsItsTextAndMeasuresAnEmptyTextAsOneBlank) {
    QWidget eltern;
    Beschriftung beschriftung(&eltern);
    beschriftung.setGeometry(20, 30, 100, 100);
    const QFontMetrics masse(beschriftung.font());

    // The 100 x 100 set above must give way to the size of the text, while the corner stays at
    // (20, 30).
    beschriftung.setText("12345");
    EXPECT_EQ(beschriftung.geometry(),
              QRect(20, 30, masse.horizontalAdvance("12345"), masse.height()));
    beschriftung.setText("");
    EXPECT_EQ(beschriftung.width(), masse.horizontalAdvance(" "));
    EXPECT_GT(beschriftung.width(), 0);
}

TEST(Beschriftung, KeepsItsLeftOrRightEdgeAsTextAndFontChange) {
    for (const bool rechtsbuendig : {false, true}) {
        QWidget eltern;
        Beschriftung beschriftung(&eltern);
        beschriftung.setGeometry(339, 264, 6, 13);
        beschriftung.setzeRechtsbuendig(rechtsbuendig);
        // The label starts at x 339 with width 6, so its right edge is 339 + 6 = 345.
        // QRect::right() would give 344.
        const int kante = rechtsbuendig ? 345 : 339;
        const auto festeKante = [&] {
            return rechtsbuendig ? beschriftung.x() + beschriftung.width() : beschriftung.x();
        };

        int vorherigeBreite = 0;
        // Each text is wider than the one before, and even the empty one must exceed 0, so every
        // step really resizes the label.
        for (const char* text : {"", "9", "10", "123456"}) {
            beschriftung.setText(text);
            EXPECT_EQ(festeKante(), kante) << text;
            EXPECT_GT(beschriftung.width(), vorherigeBreite) << text;
            vorherigeBreite = beschriftung.width();
        }
        beschriftung.setFont(grosseSchrift());
        EXPECT_EQ(festeKante(), kante) << "after the font change";
        EXPECT_GT(beschriftung.width(), vorherigeBreite) << "after the font change";
    }
}

TEST(Beschriftung, LetsItsParentShowThrough) {
    QWidget eltern;
    eltern.resize(100, 50);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    eltern.setPalette(palette);
    eltern.setAutoFillBackground(true);
    Beschriftung beschriftung(&eltern);
    beschriftung.move(10, 10);
    // Blanks give the label an area but draw no glyphs, so its centre shows the parent's red
    // unless the label fills its own background.
    beschriftung.setText("   ");
    const QImage bild = eltern.grab().toImage();
    EXPECT_EQ(bild.pixelColor(beschriftung.geometry().center()), QColor(Qt::red));
}
