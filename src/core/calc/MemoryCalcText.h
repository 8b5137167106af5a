#pragma once

#include "calc/CalcText.h"

#include <string>
#include <vector>

namespace tsk {

// A CalcText held in memory, with a list of recorded snapshots in place of an
// undo store. Used by tests and benchmarks.
class MemoryCalcText : public CalcText {
public:
    explicit MemoryCalcText(std::string text = {}, TextEncoding encoding = {})
        : text_(std::move(text)), encoding_(encoding) {}

    std::string GetText() const override { return text_; }
    void SetText(std::string_view text) override;
    void GetSel(int& start, int& end) const override;
    void SetSel(int start, int end) override;
    void ReplaceSel(std::string_view text) override;
    void ScrollCaret() override { ++scrolls; }
    int GetFirstVisibleLine() const override { return firstVisibleLine; }
    void LineScroll(int lines) override { firstVisibleLine += lines; }
    TextEncoding Encoding() const override { return encoding_; }
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
    void SetAutoRecording(bool on) override { autoRecording = on; }
    void RecordSnapshot() override { snapshots.push_back(text_); }

    const std::string& text() const { return text_; }
    int selStart() const { return selStart_; }
    int selEnd() const { return selEnd_; }

    bool autoRecording = true;
    std::vector<std::string> snapshots;
    // Changes made while automatic recording was on (each would be its own step).
    int autoRecordedChanges = 0;
    int scrolls = 0;
    int firstVisibleLine = 0;

private:
    int clamp(int offset) const;

    std::string text_;
    TextEncoding encoding_;
    int selStart_ = 0;
    int selEnd_ = 0;
};

} // namespace tsk
