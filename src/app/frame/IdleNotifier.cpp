#include "frame/IdleNotifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace tsk {

IdleNotifier::IdleNotifier(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &IdleNotifier::idle);
    QCoreApplication::instance()->installEventFilter(this);
}

// Plain typing (text, with Shift at most) matches no command's shortcut, so
// it costs nothing here: the idle pass after it keeps the states current.
bool IdleNotifier::mayBeShortcut(const QKeyEvent* event) {
    const Qt::KeyboardModifiers command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return command || event->text().isEmpty() || !event->text().at(0).isPrint();
}

bool IdleNotifier::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (mayBeShortcut(static_cast<QKeyEvent*>(event)))
            emit shortcutPending(static_cast<QKeyEvent*>(event));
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
