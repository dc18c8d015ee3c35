#include "nacherstembild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

NachErstemBild::NachErstemBild(QWidget* fenster, std::function<void()> auftrag, Frist frist)
    : QObject(fenster), fenster_(fenster), auftrag_(std::move(auftrag)), frist_(frist) {
    fenster_->installEventFilter(this);
    if (frist_ == Frist::ersteEingabe) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

// The platform window exists once the widget is shown. Qt paints and flushes the first frame
// while it handles the window's first expose, which this filter sees just before; the job is
// posted behind that and behind everything else queued.
bool NachErstemBild::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (frist_ == Frist::ersteEingabe && ereignis->isInputEvent()) {
        fuehreAus();
    } else if (objekt == fenster_ && ereignis->type() == QEvent::Show && fenster_->windowHandle()) {
        fenster_->removeEventFilter(this);
        fenster_->windowHandle()->installEventFilter(this);
    } else if (objekt == fenster_->windowHandle() && ereignis->type() == QEvent::Expose) {
        objekt->removeEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return QObject::eventFilter(objekt, ereignis);
}

void NachErstemBild::customEvent(QEvent* /*ereignis*/) {
    fuehreAus();
}

// The object goes with its filters and its posted event, so the job runs once.
void NachErstemBild::fuehreAus() {
    if (!auftrag_) {
        return;
    }
    const auto auftrag = std::exchange(auftrag_, {});
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
    auftrag();
}
