#pragma once

#include "text/ColorSet.h"
#include "text/TextEncoding.h"

#include <string_view>
#include <vector>

namespace tsk {

// The colours painted over a stretch of text in its encoding: TeX special characters,
// backslash commands, user strings and `%` comments. Every pass colours the
// bytes it matches and a later pass wins over an earlier one, so the result is
// what painting the passes one over the other shows.
class TexColouring {
public:
    // Bytes the overlay leaves in the text colour.
    static constexpr ColorRef kUncoloured = 0xFFFFFFFF;

    // `text` is the whole text; the passes look at [from, to) only (the
    // visible part), but the test for an escaping backslash may look at the
    // byte before `from`. TeX-aware colouring follows comments, escapes and
    // commands; plain colouring colours each occurrence of a pattern alone.
    TexColouring(std::string_view text, int from, int to, bool texAware,
                 TextEncoding encoding = {});

    // All passes in painting order: the characters `$ { } \ [ ] ( ) \[ \]`,
    // the user strings (unless empty or in the text colour), then `%`. The
    // user strings are kept in CP932 and looked for in the text's encoding.
    void paintAll(const ColorSet& colours);
    // One pattern in one colour.
    void paintPattern(std::string_view pattern, ColorRef colour);

    // One entry per byte of [from, to).
    const std::vector<ColorRef>& colours() const { return colours_; }

private:
    // Next occurrence of `pattern` that begins a character, or -1.
    int find(std::string_view pattern, int from) const;
    bool insideComment(int offset) const;
    int commentEnd(int percent) const;
    int commandEnd(int backslash) const;
    bool escaped(int offset) const;
    void fill(int start, int end, ColorRef colour);

    std::string_view text_;
    int from_;
    int to_;
    bool texAware_;
    TextEncoding encoding_;
    std::vector<ColorRef> colours_;
    std::vector<bool> charStart_;
    // Per byte of [from, to]: the last `%` before it and the last CR of a
    // CR LF pair that ends before it, -1 when none.
    std::vector<int> lastPercent_;
    std::vector<int> lastLineEnd_;
};

} // namespace tsk
