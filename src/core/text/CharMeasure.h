#pragma once

#include "text/TextEncoding.h"
#include "text/TextMetrics.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace tsk {

// Pixel widths of the characters of a text in its encoding, cached per code
// so that a whole-text layout asks the metrics only once per distinct
// character. Tabs advance to the next stop, measured from the start of their
// row.
class CharMeasure {
public:
    static constexpr int kDefaultTabStops = 32; // dialog units, 8 characters

    explicit CharMeasure(const TextMetrics& metrics);

    void setMetrics(const TextMetrics& metrics);
    const TextMetrics& metrics() const { return *metrics_; }
    // Tab stops in dialog units, 4 per average character.
    void setTabStops(int dialogUnits);
    int tabStops() const { return tabStops_; }
    int tabWidth() const;
    int lineHeight() const;
    int averageCharWidth() const { return metrics_->averageCharWidth(); }
    // The character rules of the measured text.
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding encoding() const { return encoding_; }
    int nextCharOffset(std::string_view text, int offset) const {
        return static_cast<int>(encoding_.nextCharOffset(text, static_cast<std::size_t>(offset)));
    }

    // Advance of the character [offset, next), as nextCharOffset delimits
    // it, when it starts at `x` pixels from the origin of its row. ASCII
    // shares its cache entries between the encodings.
    int advance(std::string_view text, int offset, int next, int x) const {
        auto first = static_cast<unsigned char>(text[static_cast<std::size_t>(offset)]);
        if (first == '\t') {
            int stop = tabWidth();
            return (x / stop + 1) * stop - x;
        }
        int key = first;
        if (encoding_.isUtf8() && first >= 0x80)
            return utf8Advance(text, offset, next);
        if (next - offset == 2)
            key = pairKey(first,
                          static_cast<unsigned char>(text[static_cast<std::size_t>(offset) + 1]));
        int width = cache_[static_cast<std::size_t>(key)];
        return width >= 0 ? width : measure(key);
    }

private:
    static int pairKey(unsigned char lead, unsigned char trail) {
        int leadIndex = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
        return 256 + leadIndex * 256 + trail;
    }
    int measure(int key) const;
    int utf8Advance(std::string_view text, int offset, int next) const;

    const TextMetrics* metrics_;
    TextEncoding encoding_;
    int tabStops_ = kDefaultTabStops;
    mutable std::vector<int> cache_; // per code: width, -1 = not yet measured
    // UTF-8 text: per code point of the first plane, made on first use, and
    // the rare ones above it.
    mutable std::vector<int> planeCache_;
    mutable std::unordered_map<char32_t, int> upperCache_;
};

} // namespace tsk
