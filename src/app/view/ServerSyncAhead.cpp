#include "view/ServerSyncAhead.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tsk {

ServerSyncAhead::ServerSyncAhead(QWidget& widget)
    : QObject(&widget), widget_(widget),
      enabled_(QGuiApplication::platformName() == QLatin1String("xcb")) {}

// The timer fires once the flush that follows the paint is done.
void ServerSyncAhead::painted(const QRegion& region) {
    if (!enabled_)
        return;
    if (flushed_.isEmpty())
        QTimer::singleShot(0, this, &ServerSyncAhead::sync);
    flushed_ += region;
}

// A window with an alpha channel would have the region cleared by the paint
// opened here, so it is left to wait as before.
void ServerSyncAhead::sync() {
    QWidget* window = widget_.window();
    QBackingStore* store = window->backingStore();
    QRegion region = flushed_.translated(widget_.mapTo(window, QPoint()));
    flushed_ = QRegion();
    if (!store || !window->windowHandle() || window->windowHandle()->format().hasAlpha())
        return;
    store->beginPaint(region);
    store->endPaint();
}

} // namespace tsk
