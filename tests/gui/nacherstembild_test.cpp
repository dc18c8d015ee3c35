/*
 * Checks when NachErstemBild runs its job: once after the window's first frame, not at all once
 * the window is gone, and on request before the first input. Zaehlfenster counts its paints and
 * reports key presses, which lets a test tell what came before the job.
 */
#include "nacherstembild.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Zaehlfenster : public QWidget {
public:
    int gemalt = 0;
    // Starts as a function that does nothing, since calling an empty std::function throws.
    std::function<void()> tasteGesehen = [] {};

protected:
    void paintEvent(QPaintEvent* /*ereignis*/) override { ++gemalt; }
    void keyPressEvent(QKeyEvent* /*ereignis*/) override { tasteGesehen(); }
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

    // Showing and painting again produces further frames, none of which may start the job a second
    // time.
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
    // Runs the event loop after the window's destruction, so that a job still pending would show
    // itself.
    QTest::qWait(20);
    EXPECT_FALSE(gelaufen);
}

// A job with the first input as its deadline runs before that input reaches anyone, even with
// the window never shown; without the deadline input changes nothing.
TEST(NachErstemBild, TheFirstInputCanBeTheDeadline) {
    for (const auto frist : {NachErstemBild::Frist::keine, NachErstemBild::Frist::ersteEingabe}) {
        const bool mitFrist = frist == NachErstemBild::Frist::ersteEingabe;
        Zaehlfenster fenster;
        int laeufe = 0;
        // No run count can be -1, so a key that never arrived is told apart from zero runs.
        int laeufeBeiTaste = -1;
        new NachErstemBild(
            &fenster, [&] { ++laeufe; }, frist);
        fenster.tasteGesehen = [&] { laeufeBeiTaste = laeufe; };

        QTest::keyClick(&fenster, Qt::Key_A);
        QTest::keyClick(&fenster, Qt::Key_B);
        EXPECT_EQ(laeufeBeiTaste, mitFrist ? 1 : 0) << mitFrist;
        EXPECT_EQ(laeufe, mitFrist ? 1 : 0) << mitFrist;
    }
}
