#include "nacherstembild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

NachErstemBild::NachErstemBild(QWidget* fenster, std::function<void()> auftrag)
    : QObject(fenster), fenster_(fenster), auftrag_(std::move(auftrag)) {
    fenster_->installEventFilter(this);
}

// The platform window exists once the widget is shown. Qt paints and flushes the first frame
// while it handles the window's first expose, which this filter sees just before; the job is
// posted behind that and behind everything else queued.
bool NachErstemBild::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == fenster_ && ereignis->type() == QEvent::Show && fenster_->windowHandle()) {
        fenster_->removeEventFilter(this);
        fenster_->windowHandle()->installEventFilter(this);
    } else if (objekt == fenster_->windowHandle() && ereignis->type() == QEvent::Expose) {
        objekt->removeEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return QObject::eventFilter(objekt, ereignis);
}

void NachErstemBild::customEvent(QEvent* /*ereignis*/) {
    const auto auftrag = std::exchange(auftrag_, {});
    deleteLater();
    auftrag();
}
