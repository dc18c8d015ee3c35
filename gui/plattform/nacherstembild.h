#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs a job once, after the first frame of a window is drawn and after whatever else waits in
// the event queue by then: for work that plays no part in that frame and would only delay it.
// The job is dropped with the window.
class NachErstemBild : public QObject {
public:
    // Frist::ersteEingabe runs the job sooner if an input event for any object comes first,
    // before that event is delivered, so that no handler finds the job undone.
    enum class Frist { keine, ersteEingabe };

    /* fenster: a top-level widget that has not been shown yet */
    NachErstemBild(QWidget* fenster, std::function<void()> auftrag, Frist frist = Frist::keine);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void customEvent(QEvent* ereignis) override;

private:
    void fuehreAus();

    QWidget* fenster_;
    std::function<void()> auftrag_;
    Frist frist_;
};
