#pragma once

#include "text/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>

namespace tsk {

// Measures of a Qt font for the text layout. The row height is the height of
// the text "M" (the font's full cell height), or 18 pixels when not positive.
class QtTextMetrics : public TextMetrics {
public:
    explicit QtTextMetrics(const QFont& font)
        : font_(font), metrics_(font), lineHeight_(measureLineHeight(metrics_)),
          averageCharWidth_(std::max(1, metrics_.averageCharWidth())) {}

    const QFont& font() const { return font_; }
    int charWidth(char16_t ch) const override { return metrics_.horizontalAdvance(QChar(ch)); }
    int codePointWidth(char32_t ch) const override {
        return metrics_.horizontalAdvance(QString::fromUcs4(&ch, 1));
    }
    int lineHeight() const override { return lineHeight_; }
    int averageCharWidth() const override { return averageCharWidth_; }
    int ascent() const { return metrics_.ascent(); }

private:
    // Laying out "M" costs more than the rest of a row's measuring, so the
    // measures are taken once per font.
    static int measureLineHeight(const QFontMetrics& metrics) {
        int height = metrics.size(Qt::TextSingleLine, QStringLiteral("M")).height();
        return height > 0 ? height : 18;
    }

    QFont font_;
    QFontMetrics metrics_;
    int lineHeight_;
    int averageCharWidth_;
};

} // namespace tsk
