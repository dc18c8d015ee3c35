// The yardstick for the game's start-up: a bare Qt window of the game window's size, caption,
// place and title-bar buttons, with nothing in it.

#include "fensterplan.h"
#include "qtplan.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("FALBRIK"));
    fenster.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    fenster.setFixedSize(zuQt(fensterplan::fenstergroesse));
    fenster.move(zuQt(fensterplan::fensterort));
    fenster.show();
    return anwendung.exec();
}
