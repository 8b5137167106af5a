/*
 * Paints the column ruler across the top of the text area, using the text control's own metrics,
 * tab stops and scroll position. Nothing is drawn unless the view is in calculation mode and its
 * line number mode is 1.
 */
#include "calc/CalcOverlay.h"

#include "calc/CalcMode.h"
#include "view/EditorView.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tsk {

namespace {

const QColor kRulerText(100, 100, 255);
const QColor kRulerBackground(240, 240, 255);

} // namespace

void CalcOverlay::paint(QPainter& painter) const {
    if (!view_.calcMode())
        return;
    if (view_.lineNumberMode() == 1) {
        // paintRuler sets a clip and a pen that must not carry over to later painting.
        painter.save();
        paintRuler(painter);
        painter.restore();
    }
}

// The ruler is one line whose tabs stop where the text's tabs stop, so each
// letter stands over its column; it scrolls sideways with the text.
void CalcOverlay::paintRuler(QPainter& painter) const {
    const TextControl& control = view_.control();
    const TextMetrics& metrics = control.GetMetrics();
    const int height = std::max(1, metrics.lineHeight());
    const int width = view_.viewport()->width();
    painter.fillRect(0, 0, width, height, kRulerBackground);
    const int left = control.GetRect().left;
    // Set after the background is filled: the colour covers the left margin too, while letters
    // scrolled out to the left are cut off there.
    painter.setClipRect(left, 0, std::max(0, width - left), height);
    painter.setPen(kRulerText);
    // Tab stops count in quarters of the average character width: 32 with a width of 8 gives 64
    // pixels. The minimum of 1 prevents a division by zero below.
    const int stop = std::max(1, control.GetTabStops() * metrics.averageCharWidth() / 4);
    const int origin = left - control.GetHorizontalScroll();
    const int baseline = QFontMetrics(painter.font()).ascent();
    int x = 0;
    for (char ch : ColumnRulerText()) {
        if (ch == '\t') {
            // Moves to the next stop, even from a position exactly on one: with stops of 64, both
            // 64 and 100 go to 128.
            x = (x / stop + 1) * stop;
            continue;
        }
        painter.drawText(origin + x, baseline, QString(QLatin1Char(ch)));
        x += metrics.charWidth(static_cast<char16_t>(ch));
    }
}

} // namespace tsk
