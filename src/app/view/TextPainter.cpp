/*
 * Paints a row in three layers: the selection band, then the characters batched into glyph runs,
 * then the marks on top. The constructor sizes the mark fonts from the row height and measures
 * them once, while a mark's text is shaped at its first paint on a device and kept in its style.
 * Painting therefore changes the painter's own state, the glyph cache and the shaped marks, though
 * the rows stay untouched.
 */
#include "view/TextPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace tsk {

namespace {

const QColor kMarkColour(180, 180, 255);
const QColor kSpaceMarkColour(220, 220, 255);

// The fonts are named as the settings name them; fontconfig substitutes.
const QString kMarkFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString kEnglishMarkFace = QStringLiteral("Helv");

} // namespace

// Red sits in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255. Bits above the third
// byte are dropped.
QColor ToQColor(ColorRef colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

TextPainter::TextPainter(const QFont& font, int lineHeight, int ascent, bool english)
    : glyphs_(font), lineHeight_(lineHeight), ascent_(ascent),
      averageWidth_(QFontMetrics(font).averageCharWidth()) {
    // Sizes in tenths of a point per pixel of row height, as the marks were
    // designed; the English look-alikes stand for the old control glyphs.
    const QString tabFace = english ? kEnglishMarkFace : kMarkFace;
    lineEnd_ = english ? makeStyle(kEnglishMarkFace, 4, QStringLiteral("↵"), kMarkColour)
                       : makeStyle(kMarkFace, 5, QStringLiteral("↓"), kMarkColour);
    tab_ = english ? makeStyle(kEnglishMarkFace, 7, QStringLiteral("»"), kMarkColour)
                   : makeStyle(kMarkFace, 7, QStringLiteral("→"), kMarkColour);
    calcTab_ = makeStyle(tabFace, 7, QStringLiteral("|"), kMarkColour);
    space_ = makeStyle(kMarkFace, 7, QStringLiteral("■"), kSpaceMarkColour);
    // This mark takes the text's own font and ascent instead of a scaled mark font, so it lines up
    // with the characters.
    endOfText_ = {font, QStringLiteral("[EOF]"), kMarkColour, ascent, {}};
    // The floor of 1 keeps a zero width out of the layout when a font reports none for "h".
    auto widthOfH = [](const MarkStyle& style) {
        return std::max(1, QFontMetrics(style.font).horizontalAdvance(QLatin1Char('h')));
    };
    markWidths_ = {widthOfH(lineEnd_), widthOfH(tab_), widthOfH(space_)};
}

TextPainter::MarkStyle TextPainter::makeStyle(const QString& face, double tenths,
                                              const QString& text, QColor colour) {
    QFont font(face);
    // For a row height of 20, 7 tenths give 14 points and 5 give 10. The floor of 1 is needed
    // because Qt rejects sizes of zero or less. lineHeight_ must already be set when this runs.
    font.setPointSizeF(std::max(1.0, tenths * lineHeight_ / 10.0));
    return {font, text, colour, QFontMetrics(font).ascent(), {}};
}

void TextPainter::paintRow(QPainter& painter, const DisplayListRow& row,
                           const TextColours& colours) {
    paintSelection(painter, row.row, colours);
    paintGlyphs(painter, row, colours);
    for (const Mark& mark : row.marks)
        paintMark(painter, mark);
}

void TextPainter::paintSelection(QPainter& painter, const DisplayRow& row,
                                 const TextColours& colours) {
    // A negative left edge means that nothing is selected in the row.
    if (row.selectionLeft < 0)
        return;
    // A selected line end adds one average character width, so an empty selected line still shows
    // a band.
    int right = row.selectionRight + (row.lineEndSelected ? averageWidth_ : 0);
    painter.fillRect(row.selectionLeft, row.y, right - row.selectionLeft, lineHeight_,
                     colours.selection);
}

void TextPainter::paintGlyphs(QPainter& painter, const DisplayListRow& listRow,
                              const TextColours& colours) {
    const DisplayRow& row = listRow.row;
    const std::vector<ColourRun>& runs = listRow.runs;
    const qreal baseline = row.y + ascent_;
    QList<quint32> indexes;
    QList<QPointF> positions;
    int font = -1;
    QColor colour;
    // Draws what has been collected with the current font and colour, so it has to run before
    // either changes. The early return also covers the first call, when font is still -1 and names
    // no font.
    auto flush = [&] {
        if (indexes.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(glyphs_.font(font));
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.setPen(colour);
        painter.drawGlyphRun(QPointF(0, 0), run);
        indexes.clear();
        positions.clear();
    };
    std::size_t next = 0;
    // The last entry of row.x gets no glyph. Writing the test as i + 1 keeps an empty row.x from
    // wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < row.x.size(); ++i) {
        const char16_t unit = row.text[i];
        if (unit == u'\t')
            continue;
        const int byte = row.byteOffsets[i];
        // Runs must be in text order, since next never moves back. With runs 0-3 and 5-8, byte 3
        // passes the first run, lies before the second, and so keeps the plain text colour.
        while (next < runs.size() && runs[next].end <= byte)
            ++next;
        // The right edge is exclusive: a character starting exactly at selectionRight is not
        // selected.
        const bool selected = row.selectionLeft >= 0 && row.x[i] >= row.selectionLeft &&
                              row.x[i] < row.selectionRight;
        QColor wanted = colours.text;
        if (selected)
            wanted = colours.selectedText;
        else if (next < runs.size() && runs[next].start <= byte)
            wanted = ToQColor(runs[next].colour);
        // Both halves must lie before the last entry of row.x to count as a pair. The ++i below
        // then steps over the low half, so the pair yields one glyph; an unpaired half is looked
        // up like an ordinary unit.
        const bool pair = QChar::isHighSurrogate(unit) && i + 2 < row.x.size() &&
                          QChar::isLowSurrogate(row.text[i + 1]);
        const GlyphCache::Glyph glyph =
            pair ? glyphs_.glyphOfCodePoint(QChar::surrogateToUcs4(unit, row.text[++i]))
                 : glyphs_.glyph(unit);
        if (glyph.font != font || wanted != colour) {
            flush();
            font = glyph.font;
            colour = wanted;
        }
        indexes.push_back(glyph.index);
        positions.push_back(QPointF(row.x[i], baseline));
    }
    // No change of font or colour follows the last stretch, so it has to be drawn here.
    flush();
}

void TextPainter::paintMark(QPainter& painter, const Mark& mark) {
    MarkStyle* style = &endOfText_;
    switch (mark.kind) {
    case MarkKind::LineEnd:
        style = &lineEnd_;
        break;
    case MarkKind::Tab:
        style = &tab_;
        break;
    case MarkKind::CalcTab:
        style = &calcTab_;
        break;
    case MarkKind::FullWidthSpace:
        style = &space_;
        break;
    case MarkKind::EndOfText:
        break;
    }
    // Shaping depends on the device's resolution, so moving from screen to printer shapes the mark
    // again.
    if (style->shaped.device != painter.device())
        shape(*style, painter.device());
    painter.setPen(style->colour);
    // Puts the baseline at mark.y + ascent. With mark.y 40, ascent 12 and lineAscent 14 the origin
    // is 38, and the glyphs, 14 lower, stand on 52.
    const QPointF origin(mark.x, mark.y + style->ascent - style->shaped.lineAscent);
    for (const QGlyphRun& run : style->shaped.glyphs)
        painter.drawGlyphRun(origin, run);
}

// Shaping a mark's text on every paint cost more than the rest of a row.
void TextPainter::shape(MarkStyle& style, const QPaintDevice* device) {
    QTextLayout layout(style.text, style.font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    style.shaped = {device, layout.glyphRuns(), line.ascent()};
}

} // namespace tsk
