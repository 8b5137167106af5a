#pragma once

#include <QObject>

namespace tsk {

// Stamps the trace's stages that only the event loop sees: a key's arrival
// and the flush of a window's buffer to the screen.
class TraceEventFilter : public QObject {
public:
    // Installs a filter on the application when a trace is on.
    static void installIfTracing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    void noteKey(QEvent* event);

    unsigned long lastKeyTime_ = 0;
};

} // namespace tsk
