#include "spielrunde.h"

#include "highscore.h"

#include <QTest>
#include <QTimerEvent>
#include <stdexcept>

Spielrunde::Spielrunde() {
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        throw std::runtime_error("the window did not become active");
    }
    fenster.Timer1->stop();
}

void Spielrunde::klicke(QWidget* ziel, Qt::MouseButton taste, QPoint loslassen) {
    if (!ziel->isVisible()) {
        throw std::runtime_error(ziel->objectName().toStdString() + " cannot be clicked");
    }
    QTest::mousePress(ziel, taste, {}, {5, 5});
    QTest::mouseRelease(ziel, taste, {}, loslassen);
}

void Spielrunde::drueckeBei(QPoint ort) {
    QTest::mousePress(fenster.windowHandle(), Qt::LeftButton, {}, ort);
}

void Spielrunde::lasseLosBei(QPoint ort) {
    QTest::mouseMove(fenster.windowHandle(), ort);
    QTest::mouseRelease(fenster.windowHandle(), Qt::LeftButton, {}, ort);
}

QPoint Spielrunde::mitte(const QWidget* komponente) const {
    return komponente->mapTo(&fenster, komponente->rect().center());
}

void Spielrunde::druecke(Qt::Key taste, const QString& text, Qt::KeyboardModifiers umschalt) {
    QWindow* ziel = fenster.windowHandle();
    QTest::simulateEvent(ziel, true, taste, umschalt, text, false);
    QTest::simulateEvent(ziel, false, taste, umschalt, text, false);
}

namespace {

Qt::Key tasteFuer(QChar zeichen) {
    const char16_t code = zeichen.unicode();
    if (code >= 'a' && code <= 'z') {
        return static_cast<Qt::Key>(Qt::Key_A + (code - 'a'));
    }
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == ' ') {
        return static_cast<Qt::Key>(code);
    }
    switch (code) {
    case '\b':
        return Qt::Key_Backspace;
    case '\t':
        return Qt::Key_Tab;
    case '\r':
        return Qt::Key_Return;
    case 0x1b:
        return Qt::Key_Escape;
    case 0x7f:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

void Spielrunde::tippe(const QString& zeichen) {
    for (const QChar z : zeichen) {
        druecke(tasteFuer(z), QString(z));
    }
}

void Spielrunde::tick(QTimer* timer) {
    if (!timer->isActive()) {
        throw std::runtime_error(timer->objectName().toStdString() + " is not running");
    }
    QTimerEvent ereignis(timer->timerId());
    QCoreApplication::sendEvent(timer, &ereignis);
}

void Spielrunde::starte() {
    klicke(fenster.imgSpielstarten);
}

void Spielrunde::pausiere() {
    starte();
    druecke(Qt::Key_Escape, "\x1b");
}

void Spielrunde::spieleBisZumEnde() {
    for (int schritte = 0; steuerung().zustand() != Spielzustand::keinSpiel; ++schritte) {
        if (schritte == 1000) {
            throw std::runtime_error("the game does not end");
        }
        druecke(Qt::Key_Down);
    }
}

void Spielrunde::schreibeTabelle(const std::vector<std::pair<int, std::string>>& eintraege) {
    QByteArray text;
    for (const auto& [punkte, name] : eintraege) {
        const int pruefziffer = Highscore::berechnePruefziffer(punkte, name);
        text += QByteArray::fromStdString(std::to_string(punkte) + ';' + name + ';' +
                                          std::to_string(pruefziffer) + ";\r\n");
    }
    ordner.schreibe(highscoreDatei, text);
}

void Spielrunde::schreibeVolleTabelle() {
    schreibeTabelle(std::vector<std::pair<int, std::string>>(10, {1000, "Meister"}));
}
