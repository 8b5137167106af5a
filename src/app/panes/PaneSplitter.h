#pragma once

#include "frame/MainFrame.h"
#include "tex/CompileTarget.h"

#include <QSplitter>
#include <cstdint>
#include <string>

namespace tsk {

class EditorView;

// The frame's client area: the editing view alone, two copies of the text in
// rows or columns, or the compile target's log beside the text. The frame's
// own view always stays; the second pane comes and goes. In a log split the
// log sits first (top or left) and the frame's view holds the text, so the
// text pane keeps its history and is the one the document saves.
class PaneSplitter : public QSplitter {
    Q_OBJECT

public:
    explicit PaneSplitter(MainFrame& frame);

    // The splitter the frame's client area holds, if any.
    static PaneSplitter* of(QWidget& frame);

    bool isSplit() const { return other_ != nullptr; }
    bool hasRows() const { return isSplit() && orientation() == Qt::Vertical; }
    bool hasColumns() const { return isSplit() && orientation() == Qt::Horizontal; }
    // The read-only pane beside the text, or nullptr.
    EditorView* logPane() const;
    // The pane Line Jump and a jump from the log work on: never the log.
    EditorView& textPane() const;
    // The pane that has or last had the focus.
    EditorView& activePane() const;
    EditorView* secondPane() const { return other_; }

    void splitRow();
    void splitColumn();
    void logRow();
    void logColumn();
    void lineJump();
    // Closes whatever split is shown, keeping the active pane's text.
    void closeSplit();

    // The log pane after a compile: its new text, then the end in view.
    void showLog(const std::string& text);
    void scrollLogToEnd();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int lineHeight() const;
    int half() const;
    int rowsChrome(const EditorView& pane) const;
    bool firstIsActive() const;
    void closeRows();
    void closeColumns();
    // Deletes the second pane; when it is the one kept, the frame's view takes
    // its text, caret and scroll position first.
    void removeSecond(bool keepSecond, int scrollUp);
    // The second pane: a text pane after the first, a log pane before it.
    EditorView* makePane(ViewRole role);
    void split(Qt::Orientation orientation, int firstExtent);
    void restoreWordWrap();
    void showLogPane(Qt::Orientation orientation);
    void setLogText(const std::string& text);
    // The file the document compiles as, whose .log the log pane shows.
    CompileTarget compileTarget() const;
    std::string logPath() const;
    void activate(EditorView& pane);
    void keepCopiesAlike(EditorView& now);
    void keepSettingsAlike();
    // A number double-clicked in the log selects that line of the text.
    void jumpFromLog();

    MainFrame& frame_;
    EditorView* other_ = nullptr;
    EditorView* lastActive_ = nullptr;
    bool otherIsLog_ = false;
    std::uint32_t jumpLine_ = 0;
    bool jumpLogical_ = true;
};

} // namespace tsk
