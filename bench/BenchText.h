#pragma once

// The document and the font the benchmarks share.

#include "text/TextControl.h"

#include <random>
#include <string>

namespace tsk::bench {

constexpr int kCharWidth = 8;

// A monospaced font: 8 pixels per half-width character, 16 per full-width one.
class MonospaceMetrics : public tsk::TextMetrics {
public:
    int charWidth(char16_t ch) const override {
        bool halfWidth = ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
        return halfWidth ? kCharWidth : 2 * kCharWidth;
    }
    int lineHeight() const override { return 16; }
    int averageCharWidth() const override { return kCharWidth; }
};

// 1,048,575 bytes of LaTeX-like text: lines of 40 to 120 bytes mixing ASCII
// with hiragana and kanji, CR LF line ends, some lines longer than the window.
inline std::string makeDocument() {
    static const char* const kAscii[] = {"\\section{", "} ", "\\ref{eq:1} ", "$x^2+y^2$ ",
                                         "text ",      "\t", "% comment ",   "\\begin{itemize} "};
    static const char* const kJapanese[] = {"\x82\xa0", "\x82\xa2", "\x82\xcc", "\x82\xc5",
                                            "\x95\x5c", "\x8e\xa6", "\x93\xfa", "\x96\x7b",
                                            "\x8c\xea", "\x81\x42", "\x81\x41", "\x8a\xbf"};
    constexpr std::size_t kSize = tsk::TextControl::kDefaultLimit;
    std::mt19937 random(42);
    std::uniform_int_distribution<int> lineLength(40, 120);
    std::uniform_int_distribution<int> kind(0, 2);
    std::string text;
    text.reserve(kSize + 256);
    while (text.size() < kSize) {
        std::size_t lineEnd = text.size() + static_cast<std::size_t>(lineLength(random));
        while (text.size() < lineEnd) {
            if (kind(random) == 0)
                text += kAscii[random() % std::size(kAscii)];
            else
                text += kJapanese[random() % std::size(kJapanese)];
        }
        text += "\r\n";
    }
    // Cut at a line end and fill up to the exact size with one ASCII line.
    text.resize(text.rfind("\r\n", kSize - 4) + 2);
    text += std::string(kSize - 2 - text.size(), 'x');
    text += "\r\n";
    return text;
}

inline const std::string& document() {
    static const std::string text = makeDocument();
    return text;
}

} // namespace tsk::bench
