/*
 * Drives the real game window with simulated clicks and keys, while its time stands still until a
 * test ticks it. An event filter holds back the ticks of the window's timers, and tick lets one
 * through. The routes to the screens chain these inputs from the main menu; called elsewhere, a
 * route can throw because the picture it clicks is hidden. Keys need an active window, so the
 * constructor and holeFokus wait for the activation.
 */
#include "spielrunde.h"

#include "tabellenzeile.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimerEvent>
#include <stdexcept>
#include <utility>

Spielrunde::Spielrunde(unsigned int stein, Spielordner::Bilder bilder, const QString& bilderQuelle)
    : Spielrunde(std::make_unique<FesterZufall>(stein), bilder, bilderQuelle) {}

// Members are built in the order the class declares them: the picture folder, the recorder, then
// the window, which therefore finds its files when it is made.
Spielrunde::Spielrunde(std::unique_ptr<Zufallsquelle> zufall, Spielordner::Bilder bilder,
                       const QString& bilderQuelle)
    : ordner(bilder, bilderQuelle), fenster(std::move(zufall)) {
    for (QTimer* timer : {fenster.Timer1, fenster.tmrCredits, fenster.tmrGameover}) {
        timer->installEventFilter(&sperre_);
    }
    aktiviere(fenster);
}

// Returning true swallows the event before the timer sees it. No timeout is emitted, yet the timer
// stays active, so isActive still tells what the game has set.
bool Spielrunde::Zeitsperre::eventFilter(QObject* /*ziel*/, QEvent* ereignis) {
    return ereignis->type() == QEvent::Timer && !offen;
}

// Most often the window system has activated the window once its events are handled; only
// otherwise wait, which sleeps between looks.
void Spielrunde::aktiviere(QWidget& ziel) {
    ziel.show();
    ziel.activateWindow();
    QCoreApplication::processEvents();
    if (!ziel.isActiveWindow() && !QTest::qWaitForWindowActive(&ziel)) {
        throw std::runtime_error("the window did not become active");
    }
}

void Spielrunde::klicke(QWidget* ziel, Qt::MouseButton taste, QPoint loslassen) {
    // A widget covered by another still counts as visible; only a hidden one is refused.
    if (!ziel->isVisible()) {
        throw std::runtime_error(ziel->objectName().toStdString() + " cannot be clicked");
    }
    QTest::mousePress(ziel, taste, {}, {5, 5});
    QTest::mouseRelease(ziel, taste, {}, loslassen);
}

void Spielrunde::drueckeBei(QPoint ort, Qt::MouseButton taste) {
    QTest::mousePress(fenster.windowHandle(), taste, {}, ort);
}

void Spielrunde::lasseLosBei(QPoint ort, Qt::MouseButton taste) {
    QTest::mouseMove(fenster.windowHandle(), ort);
    QTest::mouseRelease(fenster.windowHandle(), taste, {}, ort);
}

void Spielrunde::klickeBei(QPoint ort, Qt::MouseButton taste) {
    QTest::mousePress(fenster.windowHandle(), taste, {}, ort);
    QTest::mouseRelease(fenster.windowHandle(), taste, {}, ort);
}

void Spielrunde::doppelklickeBei(QPoint ort) {
    QTest::mouseDClick(fenster.windowHandle(), Qt::LeftButton, {}, ort);
}

QPoint Spielrunde::mitte(const QWidget* komponente) const {
    // The window must be an ancestor of komponente for mapTo to work.
    return komponente->mapTo(&fenster, komponente->rect().center());
}

void Spielrunde::druecke(Qt::Key taste, const QString& text, Qt::KeyboardModifiers umschalt) {
    halte(taste, text, 1, umschalt);
}

void Spielrunde::halte(Qt::Key taste, const QString& text, int anschlaege,
                       Qt::KeyboardModifiers umschalt) {
    QWindow* ziel = fenster.windowHandle();
    for (int i = 0; i < anschlaege; ++i) {
        // With anschlaege 3 this sends one fresh press and two marked as auto-repeat; with 0 just
        // the release below is sent.
        QTest::simulateEvent(ziel, true, taste, umschalt, text, i > 0);
    }
    QTest::simulateEvent(ziel, false, taste, umschalt, text, false);
}

namespace {

Qt::Key tasteFuer(QChar zeichen) {
    const char16_t code = zeichen.unicode();
    if (code >= 'a' && code <= 'z') {
        // For 'h' this is Key_A + 7, which is Key_H, the same key as for 'H'; the case survives
        // only in the text that tippe sends along.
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
    sperre_.offen = true;
    // QTimer answers only to its own id, and sendEvent handles the timeout before it returns, so
    // the gate can close again right after it.
    QTimerEvent ereignis(timer->timerId());
    QCoreApplication::sendEvent(timer, &ereignis);
    sperre_.offen = false;
}

void Spielrunde::verliereFokus() {
    // holeFokus merely hides this window, so a later call shows the same one again.
    if (!anderes_) {
        anderes_ = std::make_unique<QWidget>();
    }
    aktiviere(*anderes_);
}

// The other window closes once the game has the activation back. Left open, it would take the
// activation whenever the game is minimised later, and with it close a context menu the game
// holds open: what a minimise does would hang on a focus lost long before.
void Spielrunde::holeFokus() {
    aktiviere(fenster);
    if (anderes_) {
        anderes_->hide();
    }
}

void Spielrunde::minimiere() {
    fenster.showMinimized();
    QCoreApplication::processEvents();
}

void Spielrunde::stelleWiederHer() {
    fenster.showNormal();
    QCoreApplication::processEvents();
    holeFokus();
}

void Spielrunde::zumSpiel() {
    klicke(fenster.imgSpielstarten);
}

void Spielrunde::zurPause() {
    zumSpiel();
    druecke(Qt::Key_Escape, "\x1b");
}

void Spielrunde::zurHilfeImSpiel() {
    zumSpiel();
    druecke(Qt::Key_F1);
}

void Spielrunde::zurListe() {
    klicke(fenster.imgHighscores);
}

void Spielrunde::zuDenCredits() {
    klicke(fenster.imgCredits);
}

void Spielrunde::spieleBisZumEnde() {
    // Sends no key if no game is on. After 1000 presses without an end the next pass throws, so a
    // stuck game cannot hang the test.
    for (int schritte = 0; steuerung().zustand() != Spielzustand::keinSpiel; ++schritte) {
        if (schritte == 1000) {
            throw std::runtime_error("the game does not end");
        }
        druecke(Qt::Key_Down);
    }
}

void Spielrunde::zumEintrag() {
    zumSpiel();
    spieleBisZumEnde();
}

void Spielrunde::zumBanner() {
    schreibeVolleTabelle();
    zumEintrag();
}

void Spielrunde::zumEintragAusDerPause() {
    zurPause();
    klicke(fenster.imgPauseBeenden);
}

void Spielrunde::schreibeTabelle(const std::vector<std::pair<int, std::string>>& eintraege) {
    // This works with linked pictures too: only gfx is the link, while system is a real folder, so
    // the table stays in the working directory.
    ordner.schreibe(highscoreDatei, QByteArray::fromStdString(tabellendatei(eintraege)));
}

void Spielrunde::schreibeVolleTabelle() {
    schreibeTabelle(std::vector<std::pair<int, std::string>>(10, {1000, "Meister"}));
}
