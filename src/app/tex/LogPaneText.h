#pragma once

#include "tex/CompileTarget.h"

#include <string>

namespace tsk {

class EditorView;
class MainFrame;

// What the log pane shows of a compile's log. A UTF-8 log (uplatex's, or
// platex's for a UTF-8 document) is shown as it is in a pane that reads
// UTF-8, so that characters Shift_JIS lacks stay; any other log is shown as
// Shift_JIS, converted when it came in another encoding. The file itself
// stays as it is.
class LogPaneText {
public:
    explicit LogPaneText(MainFrame& frame) : frame_(frame) {}

    void show(EditorView& pane, const std::string& log, const CompileTarget& target) const;

private:
    std::string shiftJisText(const std::string& log, const CompileTarget& target) const;

    MainFrame& frame_;
};

} // namespace tsk
