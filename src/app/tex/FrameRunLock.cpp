#include "tex/FrameRunLock.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace tsk {

FrameRunLock::FrameRunLock(QMainWindow& frame, QWidget& keep)
    : QObject(&frame), frame_(frame), keep_(keep) {}

void FrameRunLock::disable(QWidget* widget) {
    if (!widget || widget == &keep_ || !widget->isEnabled())
        return;
    widget->setEnabled(false);
    disabled_.emplace_back(widget);
}

void FrameRunLock::lock() {
    if (locked_)
        return;
    locked_ = true;
    focus_ = QApplication::focusWidget();
    disable(frame_.menuWidget());
    disable(frame_.centralWidget());
    for (QToolBar* bar : frame_.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        disable(bar);
    for (QDockWidget* dock : frame_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        disable(dock);
    // Action shortcuts fire even with their menus off; swallow them all.
    QCoreApplication::instance()->installEventFilter(this);
}

void FrameRunLock::unlock() {
    if (!locked_)
        return;
    locked_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QWidget>& widget : disabled_) {
        if (widget)
            widget->setEnabled(true);
    }
    disabled_.clear();
    // The console keeps the keyboard only while a program waits for input;
    // afterwards typing goes back where it was, or to the text.
    QWidget* focus = focus_ && focus_->isEnabled() && !keep_.isAncestorOf(focus_)
                         ? focus_.data()
                         : frame_.centralWidget();
    if (focus)
        focus->setFocus();
    focus_ = nullptr;
}

bool FrameRunLock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace tsk
