#pragma once

class QPainter;

namespace tsk {

class EditorView;

// What the calculation mode paints over the text: the column ruler in the
// row the view keeps free above the text.
class CalcOverlay {
public:
    explicit CalcOverlay(EditorView& view) : view_(view) {}

    void paint(QPainter& painter) const;

private:
    void paintRuler(QPainter& painter) const;

    EditorView& view_;
};

} // namespace tsk
