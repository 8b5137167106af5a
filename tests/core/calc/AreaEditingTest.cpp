/*
 * Checks the block and column commands on tables written as text, with tabs between cells and CR
 * LF between rows. The table-driven cases put selection and caret marks into the text, run one or
 * two operations and compare the resulting text, which must be reached in a single undo step. The
 * clipboard tests chain cut, copy and paste and look at what is left in the shared calc state: the
 * stored rows, the copied size and the recorded area. Recording a selection and placing a caret
 * are kept apart, because the commands treat them differently.
 */
#include "calc/AreaEditing.h"

#include "CalcFixture.h"
#include "calc/CalcMode.h"
#include "calc/ColumnEditing.h"

#include <functional>
#include <map>
#include <ostream>

namespace tsk::test {
namespace {

using Operation = std::function<void(CalcView&)>;

// A text with marks that are not part of it: "[" and "]" the selection the
// mouse records before the first operation, "{" and "}" the one recorded
// before the second, "|" the caret (not recorded) before the second.
struct EditCase {
    // Becomes part of the test's name, so GoogleTest accepts just letters, digits and underscores
    // here.
    const char* name;
    std::string marked;
    Operation first; // may be empty
    Operation second;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// The marks map to offsets in the cleaned text, not in the marked one.
struct MarkedText {
    std::string text;
    std::map<char, int> marks;
};

// A mark gets the length of the text collected so far: a, tab, [b] gives the text a, tab, b with [
// at 2 and ] at 3. If a mark occurs twice the later one counts, and a table cannot contain these
// characters as data.
MarkedText unmark(const std::string& marked) {
    MarkedText result;
    for (char ch : marked) {
        if (std::string_view("[]{}|").find(ch) != std::string_view::npos)
            result.marks[ch] = static_cast<int>(result.text.size());
        else
            result.text += ch;
    }
    return result;
}

class AreaEditTest : public CalcFixture, public testing::WithParamInterface<EditCase> {};

TEST_P(AreaEditTest, EditsTheTableAsOneUndoStep) {
    const EditCase& c = GetParam();
    const MarkedText marked = unmark(c.marked);
    load(marked.text);
    // at() throws when a closing mark is missing, so a mistyped case fails instead of selecting
    // from offset 0.
    auto mark = [&](char which) { return marked.marks.at(which); };
    if (marked.marks.count('['))
        selectAndRecord(mark('['), mark(']'));
    // An empty std::function tests false; calling it would throw.
    if (c.first)
        c.first(view);
    if (marked.marks.count('{'))
        selectAndRecord(mark('{'), mark('}'));
    // Moves the caret without recording it, so the area recorded for the first operation stays in
    // the state when the second one runs.
    if (marked.marks.count('|'))
        text.SetSel(mark('|'), mark('|'));
    c.second(view);
    EXPECT_EQ(text.text(), c.expected);
    // Checked after both operations, so a copy that comes first must not add an undo step of its
    // own.
    expectOneUndoStep();
}

const std::string kGrid = "a\tb\tc\t\r\nd\te\tf\t\r\ng\th\ti\t\r\nj\tk\tl\t";

// A selection names two opposite corners of a block: from a to e in the grid it means a b / d e,
// although c lies between them in the text. Clearing empties the cells and keeps the tabs, even
// adding the one a last cell lacks, so x, 1, 2 becomes x and two empty cells, each closed by a
// tab. Deleting takes the tabs along and the rest of the row moves left. Blank cells come in the
// width of the area, two in the last case, and leave the row below it alone.
INSTANTIATE_TEST_SUITE_P(
    Area, AreaEditTest,
    testing::Values(
        // The 2 x 2 block a b / d e, pasted after the caret's cell h.
        EditCase{"PasteAfterTheCaretsCell", "[a\tb\tc\t\r\nd\te]\tf\t\r\ng\th|\ti\t\r\nj\tk\tl\t",
                 CopyArea, PasteArea,
                 "a\tb\tc\t\r\nd\te\tf\t\r\ng\th\ta\tb\ti\t\r\nj\tk\td\te\tl\t"},
        EditCase{"PasteRightAfterATabGoesBeforeThatCell",
                 "[a\tb\tc\t\r\nd\te]\tf\t\r\ng\t|h\ti\t\r\nj\tk\tl\t", CopyArea, PasteArea,
                 "a\tb\tc\t\r\nd\te\tf\t\r\ng\ta\tb\th\ti\t\r\nj\td\te\tk\tl\t"},
        // A caret at the start of a row pastes after that row's first cell.
        EditCase{"PasteAtARowStartGoesToColumnOne",
                 "[a\tb\tc\t\r\nd\te]\tf\t\r\n|g\th\ti\t\r\nj\tk\tl\t", CopyArea, PasteArea,
                 "a\tb\tc\t\r\nd\te\tf\t\r\ng\ta\tb\th\ti\t\r\nj\td\te\tk\tl\t"},
        EditCase{"PasteReplacesTheSelectedBlock",
                 "[a\tb\tc\t\r\nd\te]\tf\t\r\ng\t{h\ti\t\r\nj\tk\tl}\t", CopyArea, PasteArea,
                 "a\tb\tc\t\r\nd\te\tf\t\r\ng\ta\tb\t\r\nj\td\te\t"},
        EditCase{"PasteReplacesABlockFromColumnZero",
                 "[a\tb\tc\t\r\nd\te]\tf\t\r\n{g\th\ti\t\r\nj\tk}\tl\t", CopyArea, PasteArea,
                 "a\tb\tc\t\r\nd\te\tf\t\r\na\tb\ti\t\r\nd\te\tl\t"},
        // Two stored rows of one cell over five rows of two cells: two whole
        // rounds and the first row once more, each row widened to two cells.
        EditCase{
            "PasteRepeatTilesTheArea",
            "[1\tx\t\r\n2]\ty\t\r\n{p\tq\tr\t\r\np\tq\tr\t\r\np\tq\tr\t\r\np\tq\tr\t\r\np\tq}\tr\t",
            CopyArea, PasteAreaRepeat,
            "1\tx\t\r\n2\ty\t\r\n1\t1\tr\t\r\n2\t2\tr\t\r\n1\t1\tr\t\r\n2\t2\tr\t\r\n1\t1\tr\t"},
        EditCase{"ClearLeavesTheTabs", "[1\t2\t\r\n3\t4]\t", {}, ClearArea, "\t\t\r\n\t\t"},
        EditCase{
            "ClearClosesALastCell", "x\t[1\t2\r\nx\t3\t4]", {}, ClearArea, "x\t\t\t\r\nx\t\t\t"},
        EditCase{"ClearSkipsARowWithoutCells",
                 "[1\t2\t\r\nnone\r\n3\t4]\t",
                 {},
                 ClearArea,
                 "\t\t\r\nnone\r\n\t\t"},
        EditCase{"DeleteMovesTheRestLeft",
                 "a\t[b\tc\td\r\ne\tf\tg]\th",
                 {},
                 DeleteAreaCells,
                 "a\td\r\ne\th"},
        EditCase{"BlankColumnRightAfterATab",
                 "a\t|b\t\r\nc\td\t",
                 {},
                 InsertBlankCells,
                 "a\t\tb\t\r\nc\t\td\t"},
        EditCase{"BlankColumnInsideACell",
                 "a\tb|\t\r\nc\td\t",
                 {},
                 InsertBlankCells,
                 "a\tb\t\t\r\nc\td\t\t"},
        EditCase{"BlankCellsOverTheArea",
                 "a\t[b\tc\t\r\nd\te\tf]\t\r\ng\th\ti\t",
                 {},
                 InsertBlankCells,
                 "a\t\t\tb\tc\t\r\nd\t\t\te\tf\t\r\ng\th\ti\t"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The first case has no selection marks: the caret after b alone picks column 1, and the cell e
// below it goes as well.
INSTANTIATE_TEST_SUITE_P(
    Columns, AreaEditTest,
    testing::Values(
        EditCase{"DeleteTheCaretsColumn", "a\tb|\tc\r\nd\te\tf", {}, DeleteColumns, "a\tc\r\nd\tf"},
        // Rows outside the selection lose the columns too.
        EditCase{"DeleteTheSelectedColumns",
                 "a\t[b\tc\td\r\ne\tf\tg]\th\r\ni\tj\tk\tl",
                 {},
                 DeleteColumns,
                 "a\td\r\ne\th\r\ni\tl"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

class ClipboardTest : public CalcFixture {
protected:
    // Places a bare caret, which leaves the recorded area as it was.
    void caretAfter(const std::string& needle) {
        const int offset = after(needle);
        text.SetSel(offset, offset);
    }
};

// The block is b over e, two rows high and one cell wide. Row x is the last one, so b is pasted
// there and e, having no row to go to, is left out instead of adding one.
TEST_F(ClipboardTest, CutAreaThenPasteElsewhere) {
    load("a\tb\tc\r\nd\te\tf\r\nx\ty");
    selectAndRecord(at("b"), after("e"));
    CutArea(view);
    EXPECT_EQ(text.text(), "a\tc\r\nd\tf\r\nx\ty");
    EXPECT_EQ(state.m_clipboard.copiedHeight, 2);
    EXPECT_EQ(state.m_clipboard.copiedWidth, 1);
    caretAfter("x");
    PasteArea(view);
    EXPECT_EQ(text.text(), "a\tc\r\nd\tf\r\nx\tb\ty");
    // One undo step for the cut and one for the paste.
    EXPECT_EQ(text.snapshots.size(), 2u);
    // The pasted block's corner becomes the area's first cell.
    EXPECT_EQ(state.m_nAreaCol1, 1);
    EXPECT_EQ(state.m_nAreaRow1, 2);
}

TEST_F(ClipboardTest, CutColumnThenInsertMovesIt) {
    load("a\tb\tc\r\nd\te\tf");
    // With no selection made, the column at the caret is cut, here a over d.
    CutColumns(view);
    EXPECT_EQ(text.text(), "b\tc\r\ne\tf");
    caretAfter("c");
    // Each row receives its own stored cell: a goes behind c, and d behind f.
    InsertCopiedColumns(view);
    EXPECT_EQ(text.text(), "b\tc\ta\r\ne\tf\td");
    // The caret stands in the new cell of its row.
    EXPECT_EQ(text.selStart(), at("a"));
    EXPECT_EQ(state.m_nSelStart, at("a"));
    EXPECT_EQ(text.snapshots.size(), 2u);
}

TEST_F(ClipboardTest, CopyColumnsThenInsertDuplicates) {
    load("a\tb\tc\r\nd\te\tf");
    selectAndRecord(at("b"), after("e"));
    CopyColumns(view);
    EXPECT_TRUE(text.snapshots.empty());
    // A column copy leaves the copied size of the last area copy alone.
    EXPECT_EQ(state.m_clipboard.copiedHeight, 0);
    // At offset 0 the copied column lands in front of a. An area pasted at a row start goes behind
    // the first cell instead.
    text.SetSel(0, 0);
    InsertCopiedColumns(view);
    EXPECT_EQ(text.text(), "b\ta\tb\tc\r\ne\td\te\tf");
    expectOneUndoStep();
}

TEST_F(ClipboardTest, StoredRowsOutliveTheDocumentButNotTheCopiedSize) {
    load("1\t2\r\n3\t4");
    selectAndRecord(0, after("3"));
    CopyArea(view);
    // Resetting the state for another document clears the copied height and width but keeps the
    // row texts, which the following checks read back.
    ResetCalcState(state, settings, "/tmp/other.vud");
    EXPECT_EQ(state.m_clipboard.copiedHeight, 0);
    EXPECT_EQ(state.m_clipboard.copiedWidth, 0);
    EXPECT_EQ(state.m_clipboard.Row(0), "1");
    EXPECT_EQ(state.m_clipboard.Row(1), "3");

    // Nothing to tile with: the repeat paste does nothing.
    load("x\ty\r\nz\tw");
    selectAndRecord(0, after("z\tw"));
    PasteAreaRepeat(view);
    expectUnchanged("x\ty\r\nz\tw");
}

// WidenTo changes the stored rows themselves. Three cells widened to seven give two whole rounds
// and the first cell once more; a width of two, less than the stored three, cuts the row after its
// second cell.
TEST_F(ClipboardTest, RepeatWidensTheStoredRowsForGood) {
    state.m_clipboard = AreaClipboard{{"1\t2\t3", "4\t5\t6"}, 2, 3};
    state.m_clipboard.WidenTo(7);
    EXPECT_EQ(state.m_clipboard.Row(0), "1\t2\t3\t1\t2\t3\t1");
    EXPECT_EQ(state.m_clipboard.Row(1), "4\t5\t6\t4\t5\t6\t4");
    state.m_clipboard = AreaClipboard{{"1\t2\t3"}, 1, 3};
    state.m_clipboard.WidenTo(2);
    EXPECT_EQ(state.m_clipboard.Row(0), "1\t2");
}

} // namespace
} // namespace tsk::test
