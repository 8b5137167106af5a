#pragma once

#include "text/CharMeasure.h"
#include "text/LineTable.h"
#include "text/RowCheckpoints.h"
#include "text/TextEncoding.h"
#include "text/TextMetrics.h"
#include "text/UnchangedEnds.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsk {

struct TextPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TextPoint&) const = default;
};

struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TextRect&) const = default;
};

// Start <= end, byte offsets.
struct TextSelection {
    int start = 0;
    int end = 0;
    bool operator==(const TextSelection&) const = default;
};

// One change of the text: `removedLength` bytes at `offset` became
// `insertedLength` bytes. `wholeText` marks SetWindowText (the whole text was
// replaced; an undo history ignores these), `canUndo` is ReplaceSel's flag.
struct TextChange {
    int offset = 0;
    int removedLength = 0;
    int insertedLength = 0;
    bool wholeText = false;
    bool canUndo = false;
};

// What CharFromPos found: the offset and the display line it was found on
// (at the end of a wrapped row the offset is also the next row's start).
struct CharHit {
    int offset = 0;
    int line = 0;
};

// One display line as the painter needs it.
struct DisplayRow {
    int line = 0;  // display line
    int start = 0; // first byte
    int end = 0;   // after the last byte, without the line end
    int next = 0;  // start of the next display line (after the line end)
    int y = 0;     // client y of the row's top
    // The characters as shown: U+FFFD for each byte that is not a valid
    // character of the text's encoding, '\t' for a tab (drawn as nothing), a
    // surrogate pair at one place for a character above U+FFFF (the second
    // unit's byte offset is the one after the character's first). byteOffsets and x have one entry
    // per unit plus one for the end: the byte where the unit begins and its client x (the last x is
    // the right edge of the last character). A row of RowCheckpoints::kLongRow bytes or more with
    // word wrap off lists only the characters in and around the client area: byteOffsets may then
    // begin after `start` and end before `end` (GetLineWidth gives the whole width).
    std::u16string text;
    std::vector<int> byteOffsets;
    std::vector<int> x;
    // Selected part of the row in client x, or -1 both when none.
    int selectionLeft = -1;
    int selectionRight = -1;
    bool lineEndSelected = false;
};

// Display lines from `first` to one before `end`.
struct RowSpan {
    int first = 0;
    int end = 0;
    bool operator==(const RowSpan&) const = default;
};

// The model behind the editor window: the bytes of the document (CP932, or
// UTF-8 for a UTF-8 file) with CR LF line ends, the selection, the scroll state and the
// display-line layout. The window only paints what this class computes and feeds input into it.
//
// Offsets are byte offsets; line numbers are display lines (rows) unless a
// name says "logical". With word wrap off, display lines are logical lines;
// with word wrap on, logical lines break into rows by the width of the
// formatting rectangle. The line queries that take -1 use the selection start,
// which callers treat as the caret.
class TextControl {
public:
    static constexpr int kDefaultLimit = 1048575;

    // `metrics` must outlive the control (or be replaced by SetMetrics).
    explicit TextControl(const TextMetrics& metrics);

    // Whole text. SetWindowText refuses (returns false, changes nothing) a
    // text longer than the limit; otherwise it selects offset 0 and scrolls to
    // the top. An empty text clears the control.
    bool SetWindowText(std::string_view text);
    std::string GetWindowText() const { return text_; }
    // How much of the text's start and end no edit has touched since
    // MarkUnchanged(): nothing before the first call, and nothing after the
    // whole text is set.
    void MarkUnchanged();
    UnchangedEnds GetUnchangedEnds() const { return unchanged_; }
    int GetWindowTextLength() const { return static_cast<int>(text_.size()); }
    // The text without a copy; valid until the next change.
    const std::string& Text() const { return text_; }
    // The character rules of the text (Shift_JIS unless set). Setting other
    // rules lays the same bytes out anew; the text does not change.
    void SetEncoding(TextEncoding encoding);
    TextEncoding encoding() const { return measure_.encoding(); }

    // Selection. SetSel(start, end) makes `start` the anchor and `end` the
    // active end (where the caret is drawn); start = end sets the caret.
    // start -1 removes the selection (keeping the active end), end -1 (or any
    // negative end) means the end of the text. Offsets past the text are
    // clamped; an offset inside a two-byte character or between CR and LF
    // moves to the start of that character or line end.
    TextSelection GetSel() const;
    void SetSel(int start, int end);
    // Moves the active end, keeping the anchor (Shift with a movement key).
    void ExtendSel(int activeEnd);
    // Caret steps for Left and Right: one character, a CR LF counting as one.
    int NextCharOffset(int offset) const;
    int PreviousCharOffset(int offset) const;
    // The selected bytes (for Cut and Copy).
    std::string GetSelText() const;
    int AnchorOffset() const { return anchor_; }
    int ActiveOffset() const { return active_; }

    // Replaces the selection by `text` and puts the caret after it, scrolled
    // into view. Returns false and changes nothing when the result would pass
    // the limit (the window beeps). `canUndo` is handed to the listeners. The
    // read-only bit does not stop this: it only tells the window to refuse
    // typing, as the platform control does.
    bool ReplaceSel(std::string_view text, bool canUndo = true);
    // Scrolls so that the active end is visible.
    void ScrollCaret();

    // Display lines.
    int GetLineCount() const;
    int GetFirstVisibleLine() const { return firstVisibleLine_; }
    // Start of `line`; -1 = the line of the selection start; -1 back when the
    // line does not exist.
    int LineIndex(int line = -1) const;
    // Line of `offset`; -1 = the line of the selection start. Offsets past
    // the text give the last line.
    int LineFromChar(int offset = -1) const;
    // Bytes of the line holding `offset`, without its line end. -1: the bytes
    // of the lines holding the selection that are not selected.
    int LineLength(int offset = -1) const;
    // Scrolls by `charCount` average characters (word wrap off only) and
    // `lineCount` lines, in the order of the platform message.
    bool LineScroll(int charCount, int lineCount);
    // Client position of the character at `offset` (the top left of its
    // cell); `offset` = text length gives the place after the last character.
    // Nothing for offsets outside the text.
    std::optional<TextPoint> PosFromChar(int offset) const;
    // Nearest character boundary to a client point.
    CharHit CharFromPos(int x, int y) const;
    // Whole display lines that fit the formatting rectangle (at least 1).
    int VisibleLineCount() const;
    // Width in pixels of a display line's characters, tabs expanded (for the
    // horizontal scroll range; costs one pass over the line).
    int GetLineWidth(int line) const;

    // Logical lines (between line feeds).
    int GetLogicalLineCount() const { return lines_.count(); }
    int LogicalLineIndex(int logicalLine) const;
    int LogicalLineFromChar(int offset) const;

    // Geometry, in client pixels. Setting the client size or the margins
    // resets the formatting rectangle to the client area less the margins;
    // SetRect replaces it afterwards.
    void SetClientSize(int width, int height);
    int GetClientWidth() const { return clientWidth_; }
    int GetClientHeight() const { return clientHeight_; }
    void SetMargins(int left, int right);
    int GetLeftMargin() const { return leftMargin_; }
    int GetRightMargin() const { return rightMargin_; }
    TextRect GetRect() const { return rect_; }
    void SetRect(const TextRect& rect);
    // Tab stops every `dialogUnits` / 4 average characters (0 = default 32).
    void SetTabStops(int dialogUnits);
    int GetTabStops() const { return measure_.tabStops(); }
    // The font changed.
    void SetMetrics(const TextMetrics& metrics);
    const TextMetrics& GetMetrics() const { return measure_.metrics(); }
    // Word wrap; switching keeps the first visible text at the top.
    void SetWordWrap(bool on);
    bool IsWordWrap() const { return wordWrap_; }
    // Horizontal scroll in pixels (always 0 with word wrap).
    int GetHorizontalScroll() const { return horizontalScroll_; }
    void SetHorizontalScroll(int pixels);

    // Size limit in bytes (0 or less = the largest possible); a smaller limit
    // than the text never cuts it.
    void LimitText(int maxBytes = kDefaultLimit);
    int GetLimitText() const { return limit_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool IsReadOnly() const { return readOnly_; }

    // Change notification, after the text, the layout and the selection are
    // updated. Returns an id for RemoveChangeListener.
    using ChangeListener = std::function<void(const TextChange&)>;
    int AddChangeListener(ChangeListener listener);
    void RemoveChangeListener(int id);

    // Painting.
    DisplayRow GetDisplayRow(int line) const;
    // The lines from the first visible one to the bottom of the formatting
    // rectangle, the last one possibly cut off.
    RowSpan GetVisibleRowSpan() const;
    std::vector<DisplayRow> GetVisibleRows() const;
    std::vector<DisplayRow> GetRows(RowSpan span) const;
    // A row of RowCheckpoints::kLongRow bytes or more with word wrap off: it
    // is measured from known places along it, and its DisplayRow lists only
    // the characters around the client area.
    bool IsLongRow(int line) const;
    // Caret at the active end: one pixel wide, one line high.
    TextRect GetCaretRect() const;

private:
    struct Listener {
        int id;
        ChangeListener callback;
    };

    int rowCount() const;
    int rowStart(int row) const;
    int rowNext(int row) const;
    int rowEnd(int row) const;
    int rowOf(int offset) const;
    int rowOriginX() const;
    int rowTop(int row) const;
    int xInRow(int row, int offset) const;
    // The first character to show of a row: its start, or for a long row the
    // character some way left of the visible part.
    RowCheckpoints::Place firstShownPlace(int row) const;
    int wrapWidth() const;
    int snap(int offset) const;
    int clampOffset(int offset) const;

    void applyEdit(int offset, int removed, std::string_view inserted);
    void layoutAll();
    void relayoutKeepingTop();
    void rewrapLines(const LineTable::Edit& edit, int delta);
    void wrapLogicalLine(int line, std::vector<int>& out) const;
    void clampFirstVisibleLine();
    void resetRect();
    void notify(const TextChange& change);
    void fillSelection(DisplayRow& row) const;

    std::string text_;
    LineTable lines_;
    std::vector<int> rows_; // row starts, kept only with word wrap
    CharMeasure measure_;
    mutable RowCheckpoints checkpoints_;

    int anchor_ = 0;
    int active_ = 0;
    int firstVisibleLine_ = 0;
    int horizontalScroll_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int leftMargin_ = 0;
    int rightMargin_ = 0;
    TextRect rect_;
    bool wordWrap_ = false;
    bool readOnly_ = false;
    int limit_ = kDefaultLimit;
    UnchangedEnds unchanged_;

    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

} // namespace tsk
