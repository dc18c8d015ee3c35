#include "anwendung.h"

#include "aussehen.h"
#include "bildzugang.h"
#include "meldungsfenster.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QTimer>
#include <exception>
#include <utility>

namespace {

void zeigeDialog(const Meldung& meldung) {
    meldungsfenster(meldung)->exec();
}

} // namespace

// Qt's own texts (the name box's context menu, standard buttons) follow the game's language,
// whatever the user's locale. Without the translation they stay English. The pictures' interface
// for screen readers is there before the first picture.
Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv), ausgabe_(zeigeDialog) {
    QAccessible::installFactory(&Bildzugang::fabrik);
    if (qtTexte_.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTexte_);
    }
}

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
    zeigeMeldung(
        {titel, meldung + QString::fromUtf8(fensterplan::meldungsschluss), QMessageBox::Critical});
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
