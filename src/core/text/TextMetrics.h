#pragma once

namespace tsk {

// Pixel measures of the text font. The app answers with the real font; core
// tests use a fixed width so that layouts can be stated in columns.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Advance width in pixels of one character, given as its UTF-16 unit.
    virtual int charWidth(char16_t ch) const = 0;
    // Advance width of one code point; one above U+FFFF is two average
    // characters unless the metrics know better.
    virtual int codePointWidth(char32_t ch) const {
        return ch < 0x10000 ? charWidth(static_cast<char16_t>(ch)) : 2 * averageCharWidth();
    }
    // Height of one row in pixels (never below 1).
    virtual int lineHeight() const = 0;
    virtual int averageCharWidth() const = 0;
};

} // namespace tsk
