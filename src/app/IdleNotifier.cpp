/*
 * Turns user input into a deferred idle signal: an event filter on the application object sees
 * key, mouse, wheel and focus events ahead of their receivers, schedules the timer, and lets the
 * event go on unchanged.
 */
#include "IdleNotifier.h"

#include <QCoreApplication>
#include <QEvent>

namespace tsk {

IdleNotifier::IdleNotifier(QObject* parent) : QObject(parent) {
    // A zero interval fires once the events already queued are handled, so a burst of input ends
    // in one update.
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &IdleNotifier::idle);
    QCoreApplication::instance()->installEventFilter(this);
}

bool IdleNotifier::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Sent at once, because the key is matched against shortcuts right after this event.
        emit shortcutPending();
        schedule();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tsk
