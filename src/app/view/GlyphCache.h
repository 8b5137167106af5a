#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tsk {

// Glyphs of the editor font for single UTF-16 units and for the characters
// above U+FFFF, looked up once per character.
// Units the font lacks come from the fallback font Qt's own layout picks, so
// that Japanese shows even when the chosen face has only Latin letters.
class GlyphCache {
public:
    struct Glyph {
        quint32 index = 0;
        int font = 0; // into fonts()
    };

    explicit GlyphCache(const QFont& font);

    Glyph glyph(char16_t unit) {
        quint64& entry = blockOf(unit)[unit & 0xFF];
        if (entry == kUnknown)
            entry = lookup(QString(QChar{unit}));
        return {quint32(entry & 0xFFFFFFFF), int(entry >> 32)};
    }
    Glyph glyphOfCodePoint(char32_t ch);
    const QRawFont& font(int index) const { return fonts_[std::size_t(index)]; }

private:
    static constexpr quint64 kUnknown = ~quint64(0);
    // The first plane in blocks of 256 units, each made when first used: a
    // text needs a few, and a whole table would be half a megabyte to fill.
    using Block = std::array<quint64, 256>;

    Block& blockOf(char16_t unit) {
        std::unique_ptr<Block>& block = blocks_[unit >> 8];
        if (!block) {
            block = std::make_unique<Block>();
            block->fill(kUnknown);
        }
        return *block;
    }

    quint64 lookup(const QString& text);
    int fontIndex(const QRawFont& font);

    QFont font_;
    std::vector<QRawFont> fonts_;
    std::array<std::unique_ptr<Block>, 256> blocks_;
    std::unordered_map<char32_t, quint64> upper_;
};

} // namespace tsk
