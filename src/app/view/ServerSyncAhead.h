#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

namespace tsk {

// Qt's X11 backing store hands the window's pixels to the X server in shared
// memory, and before a paint may write over pixels of the last flush it waits
// for the server to have read them (a round trip). A text view repaints the
// same rows at every key, so that wait fell inside every keystroke. This
// takes it right after the flush instead, while the editor waits for the next
// key, by opening and closing a paint over the rows just flushed; the next
// paint then finds nothing to wait for.
class ServerSyncAhead : public QObject {
public:
    explicit ServerSyncAhead(QWidget& widget);

    // `region` of the widget was painted and is about to be flushed.
    void painted(const QRegion& region);

private:
    void sync();

    QWidget& widget_;
    QRegion flushed_;
    bool enabled_;
};

} // namespace tsk
