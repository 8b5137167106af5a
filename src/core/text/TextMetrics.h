#pragma once

namespace tsk {

// Pixel measures of the text font. The app answers with the real font; core
// tests use a fixed width so that layouts can be stated in columns.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Advance width in pixels of one character, given as its UTF-16 unit.
    virtual int charWidth(char16_t ch) const = 0;
    // Height of one row in pixels (never below 1).
    virtual int lineHeight() const = 0;
    virtual int averageCharWidth() const = 0;
};

} // namespace tsk
