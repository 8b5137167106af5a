#pragma once

#include "text/display/DisplayList.h"
#include "view/GlyphCache.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>

class QPaintDevice;
class QPainter;

namespace tsk {

// Colours of one paint: the text's own and the selection's.
struct TextColours {
    QColor text;
    QColor selection;
    QColor selectedText;
};

QColor ToQColor(ColorRef colour);

// Draws the rows of a display list: the selection, the characters in the
// colours of their runs (one glyph run per stretch of one colour and font, at
// the pixels the layout computed) and the marks. The screen and printing
// share it.
class TextPainter {
public:
    TextPainter(const QFont& font, int lineHeight, int ascent, bool english);

    // Widths of "h" in the mark fonts, for the layout's edge rules.
    MarkFontWidths markWidths() const { return markWidths_; }

    void paintRow(QPainter& painter, const DisplayListRow& row, const TextColours& colours);
    void paintMark(QPainter& painter, const Mark& mark);

private:
    struct MarkStyle {
        QFont font;
        QString text;
        QColor colour;
        int ascent = 0;
        // The text shaped once for the device it is drawn on; a run's
        // positions put its baseline lineAscent below the origin.
        struct Shaped {
            const QPaintDevice* device = nullptr;
            QList<QGlyphRun> glyphs;
            qreal lineAscent = 0;
        } shaped;
    };

    void paintSelection(QPainter& painter, const DisplayRow& row, const TextColours& colours);
    void paintGlyphs(QPainter& painter, const DisplayListRow& row, const TextColours& colours);
    MarkStyle makeStyle(const QString& face, double tenths, const QString& text, QColor colour);
    static void shape(MarkStyle& style, const QPaintDevice* device);

    GlyphCache glyphs_;
    int lineHeight_;
    int ascent_;
    int averageWidth_;
    MarkStyle lineEnd_;
    MarkStyle tab_;
    MarkStyle calcTab_;
    MarkStyle space_;
    MarkStyle endOfText_;
    MarkFontWidths markWidths_;
};

} // namespace tsk
