#pragma once

#include "view/EditorView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

// Helpers of the calculation-mode tests: pointing at text, selecting it with
// the mouse, and the view's right-click menu.

// The middle of the character at `offset`, in viewport coordinates.
inline QPoint pointAt(tsk::EditorView& view, int offset) {
    std::optional<tsk::TextPoint> point = view.control().PosFromChar(offset);
    int half = view.control().GetMetrics().lineHeight() / 2;
    return point ? QPoint(point->x + 1, point->y + half) : QPoint();
}

inline void dragSelect(tsk::EditorView& view, int from, int to) {
    QWidget* viewport = view.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointAt(view, from));
    QTest::mouseMove(viewport, pointAt(view, to));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointAt(view, to));
}

// Opens the view's right-click menu and returns its entries, " (off)" marking
// the disabled ones; the entry labelled `choose` is triggered when enabled.
inline QStringList contextMenu(tsk::EditorView& view, const QString& choose = {}) {
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            texts << entry->text() + (entry->isEnabled() ? "" : " (off)");
            if (entry->text() == choose && entry->isEnabled())
                chosen = entry;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QPoint inside(10, 40);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, view.viewport()->mapToGlobal(inside));
    QApplication::sendEvent(view.viewport(), &event);
    return texts;
}
