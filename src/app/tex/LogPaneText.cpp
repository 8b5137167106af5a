/*
 * Picks the encoding of the log pane from the log's own bytes and then fills the pane. The pane's
 * encoding is set before its text in both branches, so that the text is read by the right rules.
 */
#include "tex/LogPaneText.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "tex/EncodingController.h"
#include "tex/KanjiEncoding.h"
#include "view/EditorView.h"

namespace tsk {

void LogPaneText::show(EditorView& pane, const std::string& log,
                       const CompileTarget& target) const {
    std::string found = KanjiEncoding::detect(log);
    if (found == "utf8") {
        pane.setTextEncoding(TextEncoding::Utf8());
        pane.setDocumentText(log);
        return;
    }
    // Plain ASCII reads alike in both; the pane keeps the document's rules.
    pane.setTextEncoding(found.empty() ? frame_.document().textEncoding()
                                       : TextEncoding::ShiftJis());
    pane.setDocumentText(shiftJisText(log, target));
}

std::string LogPaneText::shiftJisText(const std::string& log, const CompileTarget& target) const {
    auto* encoding = frame_.findChild<EncodingController*>();
    if (!encoding)
        return log;
    // The log goes in unconverted when there is no controller or the conversion yields no value,
    // so the pane still shows something.
    return encoding->converter().ConvertLogFile(target.file(target.extension), log).value_or(log);
}

} // namespace tsk
