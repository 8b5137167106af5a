#pragma once

#include "text/display/DisplayList.h"

#include <QBrush>
#include <QInputMethodEvent>
#include <QRect>
#include <optional>

namespace tsk {

// The composition of an input method laid out inside the text: the caret's
// line is laid out again with the preedit standing at the caret, so the rest
// of the line moves right and wraps, and the rows below move down as the line
// grows. The document itself does not change.
class PreeditLayout {
public:
    struct Highlight {
        QRect rect;
        QBrush brush;
    };

    // Nothing is laid out for an empty preedit.
    PreeditLayout(const TextControl& control, const DisplayOptions& options, const QString& preedit,
                  const QList<QInputMethodEvent::Attribute>& attributes);

    bool active() const { return active_; }
    // Replaces the caret line's rows of `list` and moves the rows below.
    void apply(DisplayList& list) const;
    // The clause backgrounds the input method asked for, and the underline
    // of the whole preedit (one rectangle a pixel high per row).
    const std::vector<Highlight>& highlights() const { return highlights_; }
    const std::vector<QRect>& underlines() const { return underlines_; }
    // The caret inside the preedit, when the input method shows one.
    std::optional<QRect> caret() const { return caret_; }

private:
    void layOut(const TextControl& control, const DisplayOptions& options,
                const std::vector<int>& unitBytes, const std::string& encoded);
    void decorate(const QList<QInputMethodEvent::Attribute>& attributes,
                  const std::vector<int>& unitBytes);
    std::vector<QRect> rangeRects(int start, int end) const; // bytes of the line text
    int screenY(int lineRow) const;

    bool active_ = false;
    int lineHeight_ = 1;
    int rectTop_ = 0;
    int firstVisible_ = 0;
    int firstRow_ = 0;     // the line's first display line in the document
    int oldRows_ = 0;      // its rows without the preedit
    int preeditStart_ = 0; // byte offset of the preedit in the line text
    std::vector<DisplayListRow> rows_;
    std::optional<Mark> endOfText_;
    std::vector<Highlight> highlights_;
    std::vector<QRect> underlines_;
    std::optional<QRect> caret_;
    std::vector<QRect> unitCarets_; // the caret before each unit of the preedit, and after it
};

} // namespace tsk
