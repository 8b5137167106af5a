/*
 * Measures characters through the text metrics and remembers each width, so that layout rarely has
 * to ask twice. Single bytes and Cp932 pairs share one flat table indexed by key, while UTF-8
 * characters beyond ASCII have caches of their own. The widths belong to one set of metrics, so
 * replacing it empties all caches.
 */
#include "text/CharMeasure.h"

#include "sjis/Cp932Codec.h"

#include <algorithm>

namespace tsk {

namespace {
// 256 single bytes, then 256 trail values for each of 60 lead bytes: 31 from 0x81 to 0x9F and 29
// from 0xE0 to 0xFC.
constexpr std::size_t kKeyCount = 256 + 60 * 256;
}

CharMeasure::CharMeasure(const TextMetrics& metrics) : metrics_(&metrics), cache_(kKeyCount, -1) {}

void CharMeasure::setMetrics(const TextMetrics& metrics) {
    metrics_ = &metrics;
    std::fill(cache_.begin(), cache_.end(), -1);
    planeCache_.clear();
    upperCache_.clear();
}

void CharMeasure::setTabStops(int dialogUnits) {
    tabStops_ = dialogUnits > 0 ? dialogUnits : kDefaultTabStops;
}

int CharMeasure::tabWidth() const {
    // 32 units at an average width of 8 pixels make 64 pixels. The minimum of 1 matters because
    // advance() divides by this width.
    return std::max(1, tabStops_ * metrics_->averageCharWidth() / 4);
}

int CharMeasure::lineHeight() const {
    return std::max(1, metrics_->lineHeight());
}

int CharMeasure::measure(int key) const {
    const Cp932Codec& codec = Cp932Codec::instance();
    int width = 0;
    if (key < 256) {
        width = metrics_->charWidth(codec.decodeSingle(static_cast<unsigned char>(key)));
    } else {
        // Reverses pairKey(): the pair 0x82 0xA0 has key 672, which gives lead index 1 and trail
        // 160 again.
        int leadIndex = (key - 256) / 256;
        auto lead =
            static_cast<unsigned char>(leadIndex < 31 ? 0x81 + leadIndex : 0xE0 + leadIndex - 31);
        auto trail = static_cast<unsigned char>(key % 256);
        char16_t ch = codec.decodePair(lead, trail);
        // An unassigned pair shows as one replacement per byte.
        width = metrics_->charWidth(ch);
        if (ch == Cp932Codec::kReplacement)
            width *= 2;
    }
    // A negative width would read as "not yet measured" in the cache, so it is raised to 0.
    width = std::max(0, width);
    cache_[static_cast<std::size_t>(key)] = width;
    return width;
}

int CharMeasure::utf8Advance(std::string_view text, int offset, int next) const {
    // A character of more than one byte is well formed; a byte alone shows
    // as the replacement.
    const char32_t ch = next - offset > 1 ? utf8::decode(text, static_cast<std::size_t>(offset),
                                                         static_cast<std::size_t>(next - offset))
                                          : char32_t(Cp932Codec::kReplacement);
    if (ch < 0x10000) {
        // The table of 65536 entries is made only when a text first needs it.
        if (planeCache_.empty())
            planeCache_.assign(0x10000, -1);
        int& width = planeCache_[ch];
        if (width < 0)
            width = std::max(0, metrics_->codePointWidth(ch));
        return width;
    }
    auto [found, added] = upperCache_.try_emplace(ch, 0);
    if (added)
        found->second = std::max(0, metrics_->codePointWidth(ch));
    return found->second;
}

} // namespace tsk
