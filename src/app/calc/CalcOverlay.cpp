#include "calc/CalcOverlay.h"

#include "EditorView.h"
#include "calc/CalcMode.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tsk {

namespace {

const QColor kRulerText(100, 100, 255);
const QColor kRulerBackground(240, 240, 255);
const QColor kMarkColour(180, 180, 255);
// The bar stands this far left of the cell it opens.
constexpr int kBarOffset = 12;

} // namespace

void CalcOverlay::paint(QPainter& painter) const {
    if (!view_.calcMode())
        return;
    if (view_.colouring()) {
        painter.save();
        paintTabBars(painter);
        painter.restore();
    }
    if (view_.lineNumberMode() == 1) {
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
    painter.setClipRect(left, 0, std::max(0, width - left), height);
    painter.setPen(kRulerText);
    const int stop = std::max(1, control.GetTabStops() * metrics.averageCharWidth() / 4);
    const int origin = left - control.GetHorizontalScroll();
    const int baseline = QFontMetrics(painter.font()).ascent();
    int x = 0;
    for (char ch : ColumnRulerText()) {
        if (ch == '\t') {
            x = (x / stop + 1) * stop;
            continue;
        }
        painter.drawText(origin + x, baseline, QString(QLatin1Char(ch)));
        x += metrics.charWidth(static_cast<char16_t>(ch));
    }
}

void CalcOverlay::paintTabBars(QPainter& painter) const {
    const TextControl& control = view_.control();
    const int lineHeight = std::max(1, control.GetMetrics().lineHeight());
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(lineHeight * 0.7);
    painter.setFont(font);
    painter.setPen(kMarkColour);
    const QFontMetrics marks(font);
    const int w = marks.horizontalAdvance(QLatin1Char('h'));
    const int gutter = control.GetLeftMargin();
    const int limit = view_.viewport()->width() - 2 * w + 2;
    for (const DisplayRow& row : control.GetVisibleRows()) {
        for (std::size_t i = 0; i + 1 < row.x.size(); ++i) {
            if (row.text[i] != u'\t' || row.x[i] + 1 < gutter || row.x[i] + 1 >= limit)
                continue;
            painter.drawText(row.x[i + 1] - kBarOffset, row.y + 1 + marks.ascent(),
                             QStringLiteral("|"));
        }
    }
}

} // namespace tsk
