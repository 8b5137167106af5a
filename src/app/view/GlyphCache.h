#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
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
        quint64 entry = table_[unit];
        if (entry == kUnknown)
            entry = table_[unit] = lookup(QString(QChar{unit}));
        return {quint32(entry & 0xFFFFFFFF), int(entry >> 32)};
    }
    Glyph glyphOfCodePoint(char32_t ch);
    const QRawFont& font(int index) const { return fonts_[std::size_t(index)]; }

private:
    static constexpr quint64 kUnknown = ~quint64(0);

    quint64 lookup(const QString& text);
    int fontIndex(const QRawFont& font);

    QFont font_;
    std::vector<QRawFont> fonts_;
    std::vector<quint64> table_;
    std::unordered_map<char32_t, quint64> upper_;
};

} // namespace tsk
