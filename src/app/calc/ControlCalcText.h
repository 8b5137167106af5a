#pragma once

#include "calc/CalcText.h"

#include <functional>

namespace tsk {

class Document;
class Prompter;
class TextControlWidget;

// The calculation mode's access to the view's text window. The undo store is
// reached through two hooks, so that the mode works (without one-step undo)
// where no store is attached.
class ControlCalcText : public CalcText {
public:
    ControlCalcText(TextControlWidget& widget, Document& document, Prompter& prompter)
        : widget_(widget), document_(document), prompter_(prompter) {}

    std::string GetText() const override;
    void SetText(std::string_view text) override;
    void GetSel(int& start, int& end) const override;
    void SetSel(int start, int end) override;
    void ReplaceSel(std::string_view text) override;
    void ScrollCaret() override;
    int GetFirstVisibleLine() const override;
    void LineScroll(int lines) override;
    TextEncoding Encoding() const override;
    void SetAutoRecording(bool on) override;
    void RecordSnapshot() override;

    std::function<void(bool)> setAutoRecording;
    std::function<void()> recordSnapshot;

private:
    TextControlWidget& widget_;
    Document& document_;
    Prompter& prompter_;
};

} // namespace tsk
