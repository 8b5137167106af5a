#pragma once

#include "text/TextMetrics.h"

namespace tsk::test {

// One unit per half-width character and two per full-width one, so that a
// layout can be stated in byte columns of Shift-JIS text.
class FixedTextMetrics : public TextMetrics {
public:
    int charWidth(char16_t ch) const override {
        bool halfWidth = ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
        return halfWidth ? 1 : 2;
    }
    int lineHeight() const override { return 1; }
    int averageCharWidth() const override { return 1; }
};

} // namespace tsk::test
