#include "trace/TraceEventFilter.h"

#include "trace/Trace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tsk {

void TraceEventFilter::installIfTracing() {
    if (Trace::keysOn() || Trace::startOn())
        QCoreApplication::instance()->installEventFilter(new TraceEventFilter(qApp));
}

// A key is offered as a shortcut first and may travel up to the parents; its
// server time tells a new key from the same one seen again.
void TraceEventFilter::noteKey(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->timestamp() == lastKeyTime_)
        return;
    lastKeyTime_ = key->timestamp();
    Trace::key("key received");
}

// A window paints its changed widgets and flushes its buffer while it handles
// its update request; it is handled here to stamp the moment after.
bool TraceEventFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        noteKey(event);
        break;
    case QEvent::UpdateRequest:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            watched->event(event);
            Trace::key("flushed");
            Trace::start("first flush");
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tsk
