#include "anwendung.h"

#include <QTimer>
#include <exception>
#include <utility>

namespace {

void zeigeDialog(const Meldung& meldung) {
    QMessageBox box(meldung.symbol, meldung.titel, meldung.text, QMessageBox::Ok);
    box.exec();
}

} // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv), ausgabe_(zeigeDialog) {}

Anwendung& Anwendung::instanz() {
    return *static_cast<Anwendung*>(QCoreApplication::instance());
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        zeigeFehler(QString::fromStdString(fehler.what()));
    } catch (...) {
        zeigeFehler(QString());
    }
    return false;
}

void Anwendung::zeigeFehler(const QString& meldung) {
    zeigeMeldung({applicationName(), meldung + '.', QMessageBox::Critical});
}

void Anwendung::zeigeMeldung(const Meldung& meldung) {
    ausgabe_(meldung);
}

void Anwendung::setzeAusgabe(Ausgabe ausgabe) {
    ausgabe_ = std::move(ausgabe);
}

void Anwendung::beenden() {
    beendenAngefordert_ = true;
    // Only reaches a loop that is already running; ausfuehren() honours earlier requests.
    quit();
}

int Anwendung::ausfuehren() {
    if (beendenAngefordert_) {
        QTimer::singleShot(0, this, &QCoreApplication::quit);
    }
    const int ergebnis = exec();
    beendenAngefordert_ = false;
    return ergebnis;
}
