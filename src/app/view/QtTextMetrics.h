#pragma once

#include "text/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>

namespace tsk {

// Measures of a Qt font for the text layout. The row height is the height of
// the text "M" (the font's full cell height), or 18 pixels when not positive.
class QtTextMetrics : public TextMetrics {
public:
    explicit QtTextMetrics(const QFont& font) : font_(font), metrics_(font) {}

    const QFont& font() const { return font_; }
    int charWidth(char16_t ch) const override { return metrics_.horizontalAdvance(QChar(ch)); }
    int codePointWidth(char32_t ch) const override {
        return metrics_.horizontalAdvance(QString::fromUcs4(&ch, 1));
    }
    int lineHeight() const override {
        int height = metrics_.size(Qt::TextSingleLine, QStringLiteral("M")).height();
        return height > 0 ? height : 18;
    }
    int averageCharWidth() const override { return std::max(1, metrics_.averageCharWidth()); }
    int ascent() const { return metrics_.ascent(); }

private:
    QFont font_;
    QFontMetrics metrics_;
};

} // namespace tsk
