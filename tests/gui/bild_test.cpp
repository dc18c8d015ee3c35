#include "bild.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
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

TEST(Bild, ReportsPressReleaseAndClickLikeThePlatformsPictures) {
    struct Fall {
        const char* name;
        Qt::MouseButton taste;
        QPoint loslassen;
        std::vector<std::string> erwartet;
    };
    const QPoint innen(5, 5);
    const QPoint aussen(60, 5);
    const std::vector<Fall> faelle = {
        {"left on the picture", Qt::LeftButton, innen, {"down left", "click", "up left"}},
        {"left dragged off: captured, no click", Qt::LeftButton, aussen, {"down left", "up left"}},
        {"right on the picture", Qt::RightButton, innen, {"down right", "up right"}},
        {"right dragged off: not captured", Qt::RightButton, aussen, {"down right"}},
    };
    for (const Fall& fall : faelle) {
        Aufbau aufbau;
        std::vector<std::string> ereignisse;
        const auto name = [](Qt::MouseButton taste) {
            return taste == Qt::LeftButton ? "left" : "right";
        };
        QObject::connect(aufbau.bild, &Bild::gedrueckt, [&](Qt::MouseButton taste) {
            ereignisse.push_back(std::string("down ") + name(taste));
        });
        QObject::connect(aufbau.bild, &Bild::losgelassen, [&](Qt::MouseButton taste) {
            ereignisse.push_back(std::string("up ") + name(taste));
        });
        QObject::connect(aufbau.bild, &Bild::geklickt, [&] { ereignisse.push_back("click"); });

        QTest::mousePress(aufbau.bild, fall.taste, {}, innen);
        QTest::mouseRelease(aufbau.bild, fall.taste, {}, fall.loslassen);
        EXPECT_EQ(ereignisse, fall.erwartet) << fall.name;
    }
}
