/*
 * Finds glyphs in the editor font first and through Qt's layout second, packing each result into
 * 64 bits with the font index in the high half and the glyph index in the low half. Fonts are only
 * ever appended, so packed indexes stay valid.
 */
#include "view/GlyphCache.h"

#include <QTextLayout>

namespace tsk {

GlyphCache::GlyphCache(const QFont& font) : font_(font), fonts_{QRawFont::fromFont(font)} {}

GlyphCache::Glyph GlyphCache::glyphOfCodePoint(char32_t ch) {
    if (ch < 0x10000)
        return glyph(char16_t(ch));
    auto [found, added] = upper_.try_emplace(ch, 0);
    if (added)
        found->second = lookup(QString::fromUcs4(&ch, 1));
    return {quint32(found->second & 0xFFFFFFFF), int(found->second >> 32)};
}

quint64 GlyphCache::lookup(const QString& text) {
    const QRawFont& primary = fonts_.front();
    if (primary.supportsCharacter(text.toUcs4().front())) {
        QList<quint32> indexes = primary.glyphIndexesForString(text);
        if (!indexes.isEmpty())
            return indexes.front();
    }
    QTextLayout layout(text, font_);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (!run.glyphIndexes().isEmpty())
            return (quint64(fontIndex(run.rawFont())) << 32) | run.glyphIndexes().front();
    }
    // Nothing found gives glyph 0 of font 0, which callers cache like any other result, so the
    // layout is not run again.
    return 0;
}

int GlyphCache::fontIndex(const QRawFont& font) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i] == font)
            return int(i);
    }
    fonts_.push_back(font);
    return int(fonts_.size()) - 1;
}

} // namespace tsk
