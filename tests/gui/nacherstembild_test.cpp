#include "nacherstembild.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Zaehlfenster : public QWidget {
public:
    int gemalt = 0;

protected:
    void paintEvent(QPaintEvent* /*ereignis*/) override { ++gemalt; }
};

} // namespace

TEST(NachErstemBild, RunsItsJobOnceAfterTheWindowsFirstFrame) {
    Zaehlfenster fenster;
    fenster.resize(40, 40);
    int laeufe = 0;
    int gemaltBeimLauf = 0;
    new NachErstemBild(&fenster, [&] {
        ++laeufe;
        gemaltBeimLauf = fenster.gemalt;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(laeufe, 0) << "a window never shown has no first frame";

    fenster.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return laeufe > 0; }, 3000));
    EXPECT_GE(gemaltBeimLauf, 1);

    fenster.hide();
    fenster.show();
    fenster.repaint();
    QTest::qWait(20);
    EXPECT_EQ(laeufe, 1);
}

TEST(NachErstemBild, AJobWhoseWindowIsGoneNeverRuns) {
    bool gelaufen = false;
    {
        Zaehlfenster fenster;
        new NachErstemBild(&fenster, [&] { gelaufen = true; });
        fenster.show();
    }
    QTest::qWait(20);
    EXPECT_FALSE(gelaufen);
}
