#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QMainWindow;
class QWidget;

namespace tsk {

// While an outside program runs, the window takes no command: menus, bars,
// the editor (which still repaints) and every shortcut are off; only the
// widgets under `keep` (the console) stay usable.
class FrameRunLock : public QObject {
    Q_OBJECT

public:
    FrameRunLock(QMainWindow& frame, QWidget& keep);

    void lock();
    void unlock();
    bool locked() const { return locked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void disable(QWidget* widget);

    QMainWindow& frame_;
    QWidget& keep_;
    bool locked_ = false;
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QWidget> focus_;
};

} // namespace tsk
