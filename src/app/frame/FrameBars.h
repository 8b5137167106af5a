#pragma once

#include "frame/KeyboardIndicators.h"

#include <QObject>
#include <functional>
#include <string>

class QLabel;
class QToolBar;

namespace tsk {

class MainFrame;

// The main toolbar, the TeX toolbar and the status-bar panes of the frame.
// Buttons are command keys; a command the program lacks leaves no button.
class FrameBars : public QObject {
    Q_OBJECT

public:
    explicit FrameBars(MainFrame& frame);

    QToolBar* mainToolBar() const { return mainBar_; }
    QToolBar* texToolBar() const { return texBar_; }

    // Status panes: caret position, text size, CAP, NUM, insert mode.
    void updateStatus();
    // Shows or hides the TeX toolbar once per document, by its extension and
    // its registered TeX file; reset() makes the decision again.
    void updateTeXBar();
    void resetTeXBarDecision() { texBarDecided_ = false; }
    void toggleTeXBar();
    bool insertMode() const { return insertMode_; }
    void toggleInsertMode() { insertMode_ = !insertMode_; }
    // While the print preview shows, the caret pane says so and the size and
    // insert panes are disabled.
    void setPreviewMode(bool on);

    // Where CAP and NUM come from; the window system's indicators unless
    // replaced. Read again after each key and when the application becomes
    // active.
    std::function<KeyboardIndicators()> readIndicators = &KeyboardIndicators::read;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateIndicators();
    QToolBar* makeBar(const char* objectName, const char* const* keys, std::size_t count);
    QLabel* addPane(const QString& sizingText);

    MainFrame& frame_;
    QToolBar* mainBar_;
    QToolBar* texBar_;
    QLabel* position_;
    QLabel* size_;
    QLabel* caps_;
    QLabel* numLock_;
    QLabel* insert_;
    bool texBarDecided_ = false;
    bool insertMode_ = true;
    bool indicatorsStale_ = true;
    bool previewMode_ = false;
};

} // namespace tsk
