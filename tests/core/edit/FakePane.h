/*
 * Gives editing code a pane it can drive without a window, with its state public so that tests can
 * set it up and look at it directly. Typing and cutting both go through replaceSelection, which
 * changes the content, moves the caret and then calls onChange. setText and direct writes to the
 * fields make no such call.
 */
#pragma once

#include "edit/EditPane.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace tsk::test {

// An in-memory text control: no wrapping, one display line per logical line,
// `rows` lines visible. Edits that the real control reports through its change
// notification call `onChange`.
class FakePane : public EditPane {
public:
    std::string content;
    TextEncoding textEncoding;
    Selection sel;
    int firstLine = 0;
    int rows = 10;
    bool readOnly = false;
    bool modified = false;
    std::string clipboard;
    std::function<void()> onChange;
    std::optional<std::string> marked;

    std::string_view text() const override { return content; }
    // The true ends, found by comparing with the text at the mark.
    UnchangedEnds unchangedEnds() const override {
        if (!marked)
            return {};
        // Bounds both comparisons, since std::mismatch with three iterators does not check the end
        // of the second range.
        std::size_t shorter = std::min(marked->size(), content.size());
        auto head = std::mismatch(content.begin(), content.begin() + std::ptrdiff_t(shorter),
                                  marked->begin());
        auto tail = std::mismatch(content.rbegin(), content.rbegin() + std::ptrdiff_t(shorter),
                                  marked->rbegin());
        // The two ends are measured independently and may overlap: with "aa" marked and "aaa" now,
        // both are 2, more than the text holds together.
        return {std::size_t(head.first - content.begin()),
                std::size_t(tail.first - content.rbegin())};
    }
    void markUnchanged() override { marked = content; }
    TextEncoding encoding() const override { return textEncoding; }
    void setText(std::string_view text) override {
        content = std::string(text);
        // The mark belonged to the old text, so unchangedEnds reports nothing until the next
        // markUnchanged.
        marked.reset();
        sel = {};
        firstLine = 0;
    }
    void replaceSelection(std::string_view text) override {
        content.replace(sel.start, sel.end - sel.start, text);
        sel.start += text.size();
        sel.end = sel.start;
        // Comes last, so the callback sees the new content with the caret already behind it.
        changed();
    }
    void cut() override {
        clipboard = content.substr(sel.start, sel.end - sel.start);
        replaceSelection("");
    }
    Selection selection() const override { return sel; }
    void setSelection(Selection selection) override {
        sel.start = std::min(selection.start, content.size());
        // Clamped against the start just stored, so a reversed pair such as {5, 2} in a long
        // enough text becomes a caret at 5.
        sel.end = std::clamp(selection.end, sel.start, content.size());
    }
    void scrollCaret() override {
        int line = lineFromChar(sel.start);
        if (line < firstLine)
            firstLine = line;
        else if (line >= firstLine + rows)
            firstLine = line - rows + 1;
    }
    int firstVisibleLine() const override { return firstLine; }
    void lineScroll(int lines) override {
        // The last line may become the top one. lineCount is at least 1, so the bounds never
        // cross.
        firstLine = std::clamp(firstLine + lines, 0, lineCount() - 1);
    }
    int lineFromChar(std::size_t byteOffset) const override {
        auto end =
            content.begin() + static_cast<std::ptrdiff_t>(std::min(byteOffset, content.size()));
        // Counting only the LF makes CR LF one break, and an offset on the LF itself still belongs
        // to the line it ends.
        return static_cast<int>(std::count(content.begin(), end, '\n'));
    }
    int visibleRows() const override { return rows; }
    std::size_t caretPosition() override { return sel.start; }
    bool isReadOnly() const override { return readOnly; }
    void setModified(bool value) override { modified = value; }

    int lineCount() const {
        return static_cast<int>(std::count(content.begin(), content.end(), '\n')) + 1;
    }
    void type(std::string_view text) { replaceSelection(text); }
    std::string selectedText() const { return content.substr(sel.start, sel.end - sel.start); }

private:
    void changed() {
        if (onChange)
            onChange();
    }
};

} // namespace tsk::test
