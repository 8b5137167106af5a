#pragma once

#include <QObject>
#include <QTimer>

class QKeyEvent;

namespace tsk {

// Emits idle() once the event queue has drained after user input, the way a
// message loop's idle time follows each burst of messages.
class IdleNotifier : public QObject {
    Q_OBJECT

public:
    explicit IdleNotifier(QObject* parent = nullptr);
    void schedule() { timer_.start(); }

signals:
    void idle();
    // A key is about to be matched against the shortcuts: the states of the
    // commands it may trigger must be current now, not at the next idle moment.
    void shortcutPending(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool mayBeShortcut(const QKeyEvent* event);

    QTimer timer_;
};

} // namespace tsk
