// The game's window timing the arrow keys: "tastenbild N" starts a game with the start button
// and presses Left and Right in turns N times, each timed from the key to the frame painted
// after it. It reaches the window only through its components and Qt's events, so the same
// source measures older builds of the window as well.

#include "anwendung.h"
#include "bildmessung.h"
#include "tdiegui.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <cstdio>

namespace {

void klicke(QWidget& knopf) {
    const QPointF mitte = QRectF(knopf.rect()).center();
    const QPointF imFenster = knopf.mapTo(knopf.window(), mitte);
    const QPointF global = knopf.mapToGlobal(mitte);
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, imFenster, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&knopf, &druck);
    QMouseEvent loslassen(QEvent::MouseButtonRelease, mitte, imFenster, global, Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&knopf, &loslassen);
}

// To the native window, which hands it to the focus widget as a key from the desktop.
void drueckeTaste(QWidget& fenster, Qt::Key taste) {
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster.windowHandle(), &druck);
}

void warteAufSchritt(TdieGUI& fenster) {
    QEventLoop schleife;
    QObject::connect(fenster.Timer1, &QTimer::timeout, &schleife, &QEventLoop::quit);
    QTimer::singleShot(3000, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// A piece that still reaches above the well does not move sideways: gravity brings it down.
bool bewegtSich(TdieGUI& fenster) {
    for (int schritt = 0; schritt < 4; ++schritt) {
        const QImage vorher = fenster.grab().toImage();
        drueckeTaste(fenster, Qt::Key_Left);
        if (fenster.grab().toImage() != vorher) {
            return true;
        }
        warteAufSchritt(fenster);
    }
    return false;
}

int tastenMessung(TdieGUI& fenster, int anzahl) {
    constexpr int aufwaermen = 10;
    fenster.show();
    if (!warteAufSichtbar(fenster)) {
        std::fputs("the window was never exposed\n", stderr);
        return 1;
    }
    klicke(*fenster.imgSpielstarten);
    QCoreApplication::processEvents();
    if (!fenster.pnlMenu->isHidden()) {
        std::fputs("the start button started no game\n", stderr);
        return 1;
    }
    if (!bewegtSich(fenster)) {
        std::fputs("the Left key moved nothing\n", stderr);
        return 1;
    }

    // Gravity goes on; a key whose frame took a step of it is pressed again, untimed.
    int schritte = 0;
    QObject::connect(fenster.Timer1, &QTimer::timeout, [&schritte] { ++schritte; });
    long long tasten = 1;
    for (int i = -aufwaermen; i < anzahl; ++tasten) {
        const Qt::Key taste = tasten % 2 == 0 ? Qt::Key_Left : Qt::Key_Right;
        const int schritteVorher = schritte;
        const Bildzeit zeit = messeBild(fenster, [&] { drueckeTaste(fenster, taste); });
        if (schritte != schritteVorher) {
            continue;
        }
        if (i >= 0) {
            gibAus(zeit);
        }
        ++i;
    }
    if (!fenster.pnlGameover->isHidden()) {
        std::fputs("the game ended while the keys were timed\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Anwendung anwendung(argc, argv);
    TdieGUI fenster;
    return tastenMessung(fenster, QCoreApplication::arguments().value(1).toInt());
}
