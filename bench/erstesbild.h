#pragma once

#include <QObject>

class QWidget;

// Watches a window for its first painted frame, prints the moment on the monotonic clock that
// every process shares ("erstesbild <ns>") and ends the event loop. The moment is taken once
// the paint pass that drew the frame has finished, children and flush included.
class ErstesBild : public QObject {
    Q_OBJECT
public:
    explicit ErstesBild(QWidget* fenster);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* fenster_;
    bool gesehen_ = false;
};
