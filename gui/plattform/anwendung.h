#pragma once

#include "meldung.h"

#include <QApplication>
#include <QTranslator>
#include <exception>
#include <functional>

// The application object: the standard error box that every event handler, every timer and the
// program entry report through, message boxes through one replaceable seam, and a termination
// that can be requested before the event loop runs.
class Anwendung : public QApplication {
    Q_OBJECT
public:
    using Ausgabe = std::function<void(const Meldung&)>;

    // The caption of the error box, as of the window. Not Qt's application name, which names
    // the per-user folders and the window class.
    static inline const QString titel = QStringLiteral("FALBRIK");

    Anwendung(int& argc, char** argv);

    /* only while an Anwendung is the running application object */
    static Anwendung& instanz();

    // An exception that leaves an event handler is shown and the event loop goes on.
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Runs a handler that Qt calls through a signal (a slot, or a hook inside an event handler)
    // and shows what it throws in the standard error box; the handler ends there and the program
    // goes on. Letting the exception unwind through Qt's signal frames is undefined behaviour,
    // which is why notify() alone is not enough.
    template <typename Handler> static void bewacht(Handler handler) {
        try {
            handler();
        } catch (const std::exception& fehler) {
            instanz().zeigeFehler(QString::fromStdString(fehler.what()));
        }
    }

    // The standard error display: the game's title, a stop icon and the message with the plan's
    // closing period added.
    void zeigeFehler(const QString& meldung);
    void zeigeMeldung(const Meldung& meldung);
    // Tests hand in a recorder, so that no modal box blocks them.
    void setzeAusgabe(Ausgabe ausgabe);

    // Ends the event loop; a request made before the loop runs ends it as soon as it starts.
    // The request counts as pending until ausfuehren() has returned.
    void beenden();
    bool beendenAngefordert() const { return beendenAngefordert_; }
    int ausfuehren();

private:
    QTranslator qtTexte_;
    Ausgabe ausgabe_;
    bool beendenAngefordert_ = false;
};
