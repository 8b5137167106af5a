#pragma once

#include "view/CaretTracker.h"

namespace tsk {

class TextControl;

// The view's caret movements over the rows of a text control (screen rows
// when words wrap). Each movement sets the caret without a selection and
// scrolls it into view.
class Navigation {
public:
    static constexpr int kMaxRowsForCaretColumn = 65536;

    // By a page of r = visible rows: to the start of the row r below (the
    // view scrolling by r as well) when that row exists, else to the end.
    static void PageDown(TextControl& control);
    // By r rows up when the caret is at least r rows down, else to the start.
    static void PageUp(TextControl& control);
    // To the end of the caret's row; on a wrapped row, before its last
    // character (the end is the next row's start).
    static void ToLineEnd(TextControl& control);
    static void ToLineHead(TextControl& control);
    static void ToHead(TextControl& control);
    static void ToEnd(TextControl& control);

    // After an Up, Down, Page Up or Page Down has moved the caret to another
    // row: moves it to the remembered x (client pixels) on that row. When the
    // row ends before that x the caret goes before the row's last character.
    // Nothing happens in a text of more than 65,536 rows.
    static void KeepCaretColumn(TextControl& control, int rememberedX);
    // The same from a caret position the view reported (CaretTracker).
    static void KeepCaretColumn(TextControl& control, int rememberedX, CaretPosition caret);

private:
    static int visibleRows(const TextControl& control);
    static void placeCaret(TextControl& control, int offset);
};

} // namespace tsk
