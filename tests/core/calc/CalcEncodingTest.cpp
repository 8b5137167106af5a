/*
 * Runs the calculation commands over tables with Japanese and other non-ASCII text and checks the
 * resulting bytes, caret and messages in Shift_JIS and UTF-8. A case is written once in Unicode
 * with marks in it; unmark turns it into bytes and byte offsets, and the parameterized test loads
 * them, replays the marked selections, runs one or two operations and compares. Small factories
 * wrap commands of different signatures into one Operation type, some by scripting a dialog answer
 * first. Separate tests cover the order of text keys, the caret after a row is added, and columns
 * copied in one encoding and inserted in another.
 */
#include "CalcFixture.h"
#include "EncodingCases.h"
#include "calc/AreaEditing.h"
#include "calc/CalcMode.h"
#include "calc/CellGrid.h"
#include "calc/ColumnEditing.h"
#include "calc/DeviationScores.h"
#include "calc/LinearTransforms.h"
#include "calc/Ranking.h"
#include "calc/RowSort.h"
#include "calc/SumsAndMeans.h"
#include "calc/TableCreation.h"

#include <functional>
#include <map>
#include <ostream>

namespace tsk::test {
namespace {

using Operation = std::function<void(CalcView&, ScriptedCalcDialogs&, SettingsStore&)>;

// Adapts a command that needs neither dialogs nor settings, so that it fits the same case field as
// those that do.
Operation plain(void (*function)(CalcView&)) {
    return [function](CalcView& view, ScriptedCalcDialogs&, SettingsStore&) { function(view); };
}

// The side is bound when the case table is built; Before means left of or above the source cells,
// After right of or below them.
Operation sided(void (*function)(CalcView&, Side), Side side) {
    return [function, side](CalcView& view, ScriptedCalcDialogs&, SettingsStore&) {
        function(view, side);
    };
}

// A table written in Unicode with marks that are not part of it: "[" and "]"
// the selection the mouse records before the first operation, "{" and "}"
// the one recorded before the second, "|" the caret before the second. The
// expected text holds "|" where the caret ends, when the case checks it.
struct EncodedEditCase {
    const char* name;
    std::string marked;
    // Runs before the second selection and the caret are set, which is what a paste case needs for
    // its copy or cut.
    Operation first; // may be empty
    Operation second;
    std::string expected;
    // The tables below leave it as {} and go through ForBothEncodings or ForUtf8.
    TextEncoding encoding;
};

// GoogleTest finds this overload by argument-dependent lookup and prints it for a failing case in
// place of a dump of the object's bytes.
void PrintTo(const EncodedEditCase& c, std::ostream* os) {
    *os << c.name << " in " << c.encoding.name();
}

// The marks map to byte offsets in text as it is once the marks are taken out, so they can go
// straight to SetSel. A mark that occurs twice keeps its last position.
struct MarkedBytes {
    std::string text;
    std::map<char, int> marks;
};

// The marks are ASCII, but in Shift-JIS such a byte may be the second half
// of a character ("ー" is 0x81 0x5B): they are looked for one character at a
// time.
MarkedBytes unmark(TextEncoding encoding, const std::string& marked) {
    // Conversion comes before the search because offsets depend on the encoding: the mark in "合|計"
    // is at byte 2 in Shift_JIS and at byte 3 in UTF-8.
    const std::string bytes = In(encoding, marked);
    MarkedBytes result;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t next = encoding.nextCharOffset(bytes, at);
        // Only a one-byte character can be a mark. For "ー[" in Shift_JIS the bytes are 81 5B 5B:
        // the first step takes two bytes as text, and just the last 5B is recorded, at offset 2.
        if (next == at + 1 && std::string_view("[]{}|").find(bytes[at]) != std::string_view::npos)
            result.marks[bytes[at]] = static_cast<int>(result.text.size());
        else
            result.text.append(bytes, at, next - at);
        at = next;
    }
    return result;
}

class CalcEncodingTest : public CalcFixture, public testing::WithParamInterface<EncodedEditCase> {};

// Mark offsets count in the table as loaded, for the second operation too. The first operation
// must therefore leave the text up to the "{", "}" and "|" marks as it was: a copy does, and a cut
// does when the cut cells lie behind the caret.
TEST_P(CalcEncodingTest, GivesTheSameTableInEitherEncoding) {
    const EncodedEditCase& c = GetParam();
    text.SetEncoding(c.encoding);
    const MarkedBytes marked = unmark(c.encoding, c.marked);
    load(marked.text);
    // at() throws when the closing mark of a pair is missing, so a badly written case fails
    // instead of selecting up to an invented offset.
    auto mark = [&](char which) { return marked.marks.at(which); };
    if (marked.marks.count('['))
        selectAndRecord(mark('['), mark(']'));
    // Calling an empty std::function throws, so cases with one operation skip this step.
    if (c.first)
        c.first(view, dialogs, settings);
    if (marked.marks.count('{'))
        selectAndRecord(mark('{'), mark('}'));
    // This moves the caret without recording it, so a selection recorded above stays in the state
    // for commands that work on the area.
    if (marked.marks.count('|'))
        text.SetSel(mark('|'), mark('|'));
    c.second(view, dialogs, settings);
    // The expected table takes the same conversion, so the comparison is byte for byte in the
    // encoding of the case, and its caret offset is measured in that encoding as well.
    const MarkedBytes expected = unmark(c.encoding, c.expected);
    EXPECT_EQ(text.text(), expected.text);
    if (expected.marks.count('|')) {
        EXPECT_EQ(text.selStart(), expected.marks.at('|'));
        EXPECT_EQ(text.selEnd(), expected.marks.at('|'));
    }
    // A message would mean that the command complained, even where the text happens to match.
    EXPECT_TRUE(prompter.messages.empty());
}

// The answer is stored when the operation runs, since the dialogs belong to the fixture and do not
// exist while the case table is built. In SortChoice the column counts from 0 and the rows from 1:
// {1, 1, 3, true, true} sorts the first three rows by their second cell.
Operation sortBy(SortChoice choice) {
    return [choice](CalcView& view, ScriptedCalcDialogs& dialogs, SettingsStore& settings) {
        dialogs.sort = choice;
        SortRows(view, dialogs, settings);
    };
}

// One command does both jobs: in the cases below a last field of true gives ranks and false gives
// running numbers.
Operation rankBy(RankingChoice choice) {
    return [choice](CalcView& view, ScriptedCalcDialogs& dialogs, SettingsStore& settings) {
        dialogs.ranking = choice;
        RankOrNumber(view, dialogs, settings);
    };
}

// Captures by value, because the parameters are long gone when the test calls the operation.
Operation scaleColumn(ScaleParameters parameters, Side side) {
    return [=](CalcView& view, ScriptedCalcDialogs& dialogs, SettingsStore& settings) {
        dialogs.scale = parameters;
        TransformByScale(view, dialogs, settings, Orientation::Columns, side);
    };
}

Operation makeTable(TableChoice choice) {
    return [choice](CalcView& view, ScriptedCalcDialogs& dialogs, SettingsStore& settings) {
        dialogs.table = choice;
        MakeTable(view, dialogs, settings);
    };
}

// The counterpart of scaleColumn for rows: here the side chooses between a new row above and one
// below.
Operation mapRow(MapParameters parameters, Side side) {
    return [=](CalcView& view, ScriptedCalcDialogs& dialogs, SettingsStore& settings) {
        dialogs.map = parameters;
        TransformByMap(view, dialogs, settings, Orientation::Rows, side);
    };
}

// Full-width digits are text to the cells: they read as 0, as a cell that
// starts with any other letter does.
const std::string kPrices = "品目\t数量\t単価\t\r\n"
                            "りんご\t[１２\t100\t\r\n"
                            "みかん\t3\t５０]\t";

INSTANTIATE_TEST_SUITE_P(
    SumsAndMeans, CalcEncodingTest,
    testing::ValuesIn(ForBothEncodings<EncodedEditCase>({
        {"ColumnSumsBelow",
         kPrices,
         {},
         sided(SumColumns, Side::After),
         "品目\t数量\t単価\t\r\nりんご\t１２\t100\t\r\nみかん\t3\t５０\t\r\n合計\t3.0\t100.0\t",
         {}},
        {"RowSumsRight",
         kPrices,
         {},
         sided(SumRows, Side::After),
         "品目\t数量\t単価\t合計\t\r\nりんご\t１２\t100\t100.0\t\r\nみかん\t3\t５０\t3.0\t",
         {}},
        {"RowMeansLeft",
         kPrices,
         {},
         sided(AverageRows, Side::Before),
         "品目\t平均\t数量\t単価\t\r\nりんご\t50.0\t１２\t100\t\r\nみかん\t1.5\t3\t５０\t",
         {}},
        {"ColumnMeansAbove",
         kPrices,
         {},
         sided(AverageColumns, Side::Before),
         "品目\t数量\t単価\t\r\n\t1.5\t50.0\t\r\nりんご\t１２\t100\t\r\nみかん\t3\t５０\t",
         {}},
        // The caret goes back to the recorded start, inside the new row.
        {"ColumnSumsAbove",
         "x\ta\tb\t\r\nr1\t[1\t2\t\r\nr2\t3\t４]\t",
         {},
         sided(SumColumns, Side::Before),
         "x\ta\tb\t\r\n合|計\t4.0\t2.0\t\r\nr1\t1\t2\t\r\nr2\t3\t４\t",
         {}},
    })),
    CaseName<EncodedEditCase>);

// With ９５ read as 0, the descending sort gives 90, 80, 0. Equal values share a rank and the next
// rank is skipped: 80, 80, 0 become 1, 1, 3, and the rows are put in rank order, while numbering
// keeps their order. The deviation scores of 40, 0 and 60 use the mean 33.3 and the standard
// deviation 24.9 taken over n, not n - 1: 50 + 10 * (40 - 33.3) / 24.9 = 52.7.
INSTANTIATE_TEST_SUITE_P(SortAndRanks, CalcEncodingTest,
                         testing::ValuesIn(ForBothEncodings<EncodedEditCase>({
                             {"SortByValueFullWidthIsZero",
                              "佐藤\t80\r\n鈴木\t９５\r\n髙橋\t90\r\n",
                              {},
                              sortBy(SortChoice{1, 1, 3, true, true}),
                              "髙橋\t90\r\n佐藤\t80\r\n鈴木\t９５\r\n",
                              {}},
                             {"Ranks",
                              "佐藤\t80\r\n鈴木\t９５\r\n髙橋\t80\r\n",
                              {},
                              rankBy(RankingChoice{1, 1, 3, true}),
                              "佐藤\t1\t80\r\n髙橋\t1\t80\r\n鈴木\t3\t９５\r\n",
                              {}},
                             {"Numbering",
                              "佐藤\t80\r\n鈴木\t９５\r\n",
                              {},
                              rankBy(RankingChoice{0, 1, 2, false}),
                              "1\t佐藤\t80\r\n2\t鈴木\t９５\r\n",
                              {}},
                             {"DeviationScores",
                              "国語\t[40\r\n数学\t５０\r\n理科\t60]\r\n",
                              {},
                              plain(InsertDeviationScores),
                              "国語\t40\t52.7\r\n数学\t５０\t36.6\r\n理科\t60\t60.7\r\n",
                              {}},
                         })),
                         CaseName<EncodedEditCase>);

// The scale results fit x * 1/2 + 1/2: 3 gives 2.0, and the empty cell and the full-width ５ count
// as 0 and give 0.5. The map takes 60..120 to 65..100 linearly: 90 gives 65 + 30 * 35 / 60 = 82.5.
// Values outside the source range are not clamped, so １２０, read as 0, gives 65 - 35 = 30.0.
INSTANTIATE_TEST_SUITE_P(Transforms, CalcEncodingTest,
                         testing::ValuesIn(ForBothEncodings<EncodedEditCase>({
                             {"ScaleColumnRight",
                              "甲\t|3\r\n乙\t\r\n丙\t５",
                              {},
                              scaleColumn(ScaleParameters{1, 2, 1, 2}, Side::After),
                              "甲\t3\t2.0\r\n乙\t\t0.5\r\n丙\t５\t0.5",
                              {}},
                             {"MapRowBelow",
                              "点\t[60\t１２０\t90]",
                              {},
                              mapRow(MapParameters{60, 120, 65, 100}, Side::After),
                              "点\t60\t１２０\t90\r\n\t65.0\t30.0\t82.5",
                              {}},
                         })),
                         CaseName<EncodedEditCase>);

INSTANTIATE_TEST_SUITE_P(
    AreaAndColumns, CalcEncodingTest,
    testing::ValuesIn(ForBothEncodings<EncodedEditCase>({
        {"CopyAndPasteArea",
         "[あ\tい\tう\t\r\nえ\tお]\tか\t\r\nき\tく|\tけ\t\r\nこ\tソ\tー\t",
         plain(CopyArea),
         plain(PasteArea),
         "あ\tい\tう\t\r\nえ\tお\tか\t\r\nき\tく\tあ\tい\tけ\t\r\nこ\tソ\tえ\tお\tー\t",
         {}},
        // The caret before the cut cells, where the cut leaves its offset alone.
        {"CutAndPasteArea",
         "|x\ty\r\nz\tw\r\n表\t[ソ\t十\r\nー\t予]\t能",
         plain(CutArea),
         plain(PasteArea),
         "x\tソ\ty\r\nz\t予\tw\r\n表\t十\r\nー\t能",
         {}},
        {"PasteRepeat",
         "[１\tx\t\r\n２]\ty\t\r\n{表\tq\t\r\n表\tq\t\r\n表\tq}\t",
         plain(CopyArea),
         plain(PasteAreaRepeat),
         "１\tx\t\r\n２\ty\t\r\n１\t１\t\r\n２\t２\t\r\n１\t１\t",
         {}},
        {"ClearArea", "[表\t能\t\r\nソ\t十]\t", {}, plain(ClearArea), "\t\t\r\n\t\t|", {}},
        {"DeleteArea",
         "a\t[表\t能\tソ\r\n十\t予\tー]\tb",
         {},
         plain(DeleteAreaCells),
         "a\tソ\r\n十\tb",
         {}},
        {"BlankCells",
         "表\t|能\t\r\nソ\t十\t",
         {},
         plain(InsertBlankCells),
         "表\t|\t能\t\r\nソ\t\t十\t",
         {}},
        {"CopyAndInsertColumn",
         "表\t[能\tソ\r\n十\t予]\t|ー",
         plain(CopyColumns),
         plain(InsertCopiedColumns),
         "表\t能\t能\tソ\r\n十\t予\t|予\tー",
         {}},
        // Column 0 cut and put back where it was.
        {"CutAndInsertColumn",
         "表\t能\tソ\r\n十\t予\tー",
         plain(CutColumns),
         plain(InsertCopiedColumns),
         "|表\t能\tソ\r\n十\t予\tー",
         {}},
        {"MakeTableBelowTheCaretsLine",
         "表題\r\n本|文",
         {},
         makeTable(TableChoice{2, 2, true, FirstColumn::LineNumbers}),
         "表題\r\n本文\r\n\r\nA\tB\tC\t\r\n5\t\t\t\r\n6\t\t\t\r\n|",
         {}},
        {"DeleteColumn",
         "表\t能|\tソ\r\n十\t予\tー",
         {},
         plain(DeleteColumns),
         "表\tソ\r\n十\tー",
         {}},
    })),
    CaseName<EncodedEditCase>);

// Characters no Shift_JIS document can hold, in the cells and around them.
INSTANTIATE_TEST_SUITE_P(
    BeyondShiftJis, CalcEncodingTest,
    testing::ValuesIn(ForUtf8<EncodedEditCase>({
        {"CopyAndPasteArea",
         "[𠮷\t😀\tc\t\r\nd\te\u0301]\tf\t\r\ng\th|\ti\t\r\nj\tk\tl\t",
         plain(CopyArea),
         plain(PasteArea),
         "𠮷\t😀\tc\t\r\nd\te\u0301\tf\t\r\ng\th\t𠮷\t😀\ti\t\r\nj\tk\td\te\u0301\tl\t",
         {}},
        {"ColumnSumsBelow",
         "名\t①\t髙\t\r\n𠮷\t[1\t2\t\r\n😀\t3\t４]\t",
         {},
         sided(SumColumns, Side::After),
         "名\t①\t髙\t\r\n𠮷\t1\t2\t\r\n😀\t3\t４\t\r\n合計\t4.0\t2.0\t",
         {}},
        {"ColumnSumsAbove",
         "𠮷\ta\tb\t\r\nr1\t[1\t2\t\r\nr2\t3\t4]\t",
         {},
         sided(SumColumns, Side::Before),
         "𠮷\ta\tb\t\r\n合|計\t4.0\t6.0\t\r\nr1\t1\t2\t\r\nr2\t3\t4\t",
         {}},
        {"SortKeysByCodePoint",
         "x\r\n亜\t\r\n𠮷\t\r\né\t\r\n😀\t\r\nｱ\t\r\nあ\t\r\n",
         {},
         sortBy(SortChoice{0, 2, 7, false, false}),
         "x\r\né\t\r\nあ\t\r\n亜\t\r\nｱ\t\r\n😀\t\r\n𠮷\t\r\n",
         {}},
        {"DeviationScores",
         "𠮷\t[40\r\n😀\t50\r\né\t60]\r\n",
         {},
         plain(InsertDeviationScores),
         "𠮷\t40\t37.8\r\n😀\t50\t50.0\r\né\t60\t62.2\r\n",
         {}},
    })),
    CaseName<EncodedEditCase>);

// Text keys: Shift_JIS sorts by its character codes (half-width kana 0xB1
// below every two-byte character), UTF-8 by code point. ("é" is C3 A9 and
// "Âa" C3 82 61: read as Shift-JIS pairs, 0xA9 would come before 0x82 0x61.)
struct SortKeysCase {
    const char* name;
    std::vector<std::string> keys;
    // The keys must be distinct, because the test takes the descending order to be the exact
    // reverse of this one.
    std::vector<std::string> ascending;
    TextEncoding encoding;
};

void PrintTo(const SortKeysCase& c, std::ostream* os) {
    *os << c.name << " in " << c.encoding.name();
}

class SortKeysTest : public testing::TestWithParam<SortKeysCase> {};

// Builds a one-column table with one row per key. The closing tab makes each line a row with a
// cell.
std::string column(TextEncoding encoding, const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += In(encoding, key) + "\t\r\n";
    return text;
}

TEST_P(SortKeysTest, SortsTextKeysByTheEncodingsCharacterOrder) {
    const SortKeysCase& c = GetParam();
    // Rows count from 0 here, unlike the rows in SortChoice.
    const int last = static_cast<int>(c.keys.size()) - 1;
    CellGrid work(column(c.encoding, c.keys));
    // The first flag chooses descending order; the second stays false, which compares the keys as
    // text.
    SortRowRange(work, 0, 0, last, false, false, c.encoding);
    EXPECT_EQ(work.Text(), column(c.encoding, c.ascending));
    std::vector<std::string> descending(c.ascending.rbegin(), c.ascending.rend());
    // Sorts the result of the ascending run again, so this also covers input that is in fully
    // reversed order.
    SortRowRange(work, 0, 0, last, true, false, c.encoding);
    EXPECT_EQ(work.Text(), column(c.encoding, descending));
}

// Chosen to tell the two orders apart: ｱ is one byte in Shift_JIS but U+FF71 in Unicode, and ー
// comes before the hiragana in Shift_JIS but after ア in Unicode. あ and あa check that a key sorts
// before a longer one that begins with it.
const std::vector<std::string> kKanaKeys = {"亜", "ア", "b", "ｱ", "あ", "あa", "ー"};

INSTANTIATE_TEST_SUITE_P(
    Keys, SortKeysTest,
    testing::Values(
        SortKeysCase{
            "Kana", kKanaKeys, {"b", "ｱ", "ー", "あ", "あa", "ア", "亜"}, TextEncoding::ShiftJis()},
        SortKeysCase{
            "Kana", kKanaKeys, {"b", "あ", "あa", "ア", "ー", "亜", "ｱ"}, TextEncoding::Utf8()},
        SortKeysCase{"BeyondShiftJis",
                     {"亜", "𠮷", "é", "😀", "ｱ", "あ", "e\u0301", "①", "Âa"},
                     {"e\u0301", "Âa", "é", "①", "あ", "亜", "ｱ", "😀", "𠮷"},
                     TextEncoding::Utf8()}),
    CaseName<SortKeysCase>);

// The caret returns to the recorded start after a row is put above it; when
// the new row's label has put a character across that offset, the caret
// takes the character's start.
class CaretStepTest : public CalcFixture, public testing::WithParamInterface<TextEncoding> {};

TEST_P(CaretStepTest, TheCaretLandsOnACharacterStart) {
    const TextEncoding encoding = GetParam();
    text.SetEncoding(encoding);
    load("x\ta\tb\t\r\nr12\t1\t2\t\r\nr2\t3\t4\t");
    // The header line takes 8 bytes and "r12\t" takes 4, so the recorded start is 12 in both
    // encodings, as the loaded text is plain ASCII.
    selectAndRecord(after("r12\t"), static_cast<int>(text.text().size()));
    SumColumns(view, Side::Before);
    // The label is the one part of the result whose bytes depend on the encoding.
    const std::string sum = In(encoding, "合計");
    EXPECT_EQ(text.text(), "x\ta\tb\t\r\n" + sum + "\t4.0\t6.0\t\r\nr12\t1\t2\t\r\nr2\t3\t4\t");
    // Offset 12: after 合計 in Shift_JIS (4 bytes); inside 計 in UTF-8 (6).
    const std::string before = encoding.isUtf8() ? In(encoding, "合") : sum;
    // The line break in the search text ties the match to the start of the new row.
    EXPECT_EQ(text.selStart(), after("\r\n" + before));
    // The caret comes back as a bare position, not as the selection that was recorded.
    EXPECT_EQ(text.selEnd(), text.selStart());
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, CaretStepTest,
                         testing::Values(TextEncoding::ShiftJis(), TextEncoding::Utf8()),
                         [](const testing::TestParamInfo<TextEncoding>& info) {
                             // Parameter names become part of the test name, so GoogleTest needs
                             // them to be unique and made of letters, digits and underscores.
                             return EncodingSuffix(info.param);
                         });

// Copied columns outlive the document: cells copied in one encoding go into a
// document of the other in that document's bytes.
class ClipboardAcrossEncodingsTest : public CalcFixture {
protected:
    // Stands for opening another document in the same program. The encoding is set before the
    // bytes arrive, and the reset then clears area and selection. Copied columns must survive this
    // call, since the tests copy before a second open and insert after it.
    void open(TextEncoding encoding, const std::string& unicode) {
        text.SetEncoding(encoding);
        load(In(encoding, unicode));
        ResetCalcState(state, settings, "/tmp/table.vud");
    }
};

// With just a caret in column 0, one column is copied: 表 and 能. Inserting at column 0 puts it in
// front of a and c, now in UTF-8 bytes.
TEST_F(ClipboardAcrossEncodingsTest, ShiftJisColumnsAreInsertedAsUtf8) {
    open(TextEncoding::ShiftJis(), "表\tソ\r\n能\tー");
    text.SetSel(0, 0);
    CopyColumns(view);
    open(TextEncoding::Utf8(), "a\tb\r\nc\td");
    text.SetSel(0, 0);
    InsertCopiedColumns(view);
    EXPECT_EQ(text.text(), In(TextEncoding::Utf8(), "表\ta\tb\r\n能\tc\td"));
    EXPECT_TRUE(prompter.messages.empty());
}

// 髙 is an extension character that the Shift_JIS used here can hold, so this direction works
// without loss.
TEST_F(ClipboardAcrossEncodingsTest, Utf8ColumnsAreInsertedAsShiftJis) {
    open(TextEncoding::Utf8(), "表\tソ\r\n髙\tー");
    text.SetSel(0, 0);
    CopyColumns(view);
    open(TextEncoding::ShiftJis(), "a\tb\r\nc\td");
    text.SetSel(0, 0);
    InsertCopiedColumns(view);
    EXPECT_EQ(text.text(), In(TextEncoding::ShiftJis(), "表\ta\tb\r\n髙\tc\td"));
}

// Only column 0 is copied, so 𠮷 is what stops the insertion; 髙 alone would pass, as the test above
// shows.
TEST_F(ClipboardAcrossEncodingsTest, CellsShiftJisCannotHoldAreRefusedWithAMessage) {
    open(TextEncoding::Utf8(), "𠮷\t😀\r\n髙\t①");
    text.SetSel(0, 0);
    CopyColumns(view);
    open(TextEncoding::ShiftJis(), "a\tb\r\nc\td");
    text.SetSel(0, 0);
    InsertCopiedColumns(view);
    // The refusal covers the whole insertion: the row that could have taken 髙 stays as it was too,
    // and no undo step is left behind.
    EXPECT_EQ(text.text(), "a\tb\r\nc\td");
    EXPECT_TRUE(text.snapshots.empty());
    EXPECT_EQ(prompter.messageTexts(),
              std::vector<std::string>{
                  "コピーしたセルに、この文書の文字コード（Shift_JIS）で表せない文字があります。"});
    // Nothing was lost: the cells still go into a UTF-8 document.
    open(TextEncoding::Utf8(), "a\tb\r\nc\td");
    text.SetSel(0, 0);
    InsertCopiedColumns(view);
    EXPECT_EQ(text.text(), In(TextEncoding::Utf8(), "𠮷\ta\tb\r\n髙\tc\td"));
}

// A later copy in the other encoding replaces the rows it covers and brings
// the rest along: no row is left in the bytes of the old document.
TEST_F(ClipboardAcrossEncodingsTest, ACopyBringsTheOlderRowsIntoItsEncoding) {
    // Leaves three rows on the clipboard in Shift_JIS bytes, so that the shorter copy below covers
    // just the first.
    open(TextEncoding::ShiftJis(), "表\ta\r\n能\tb\r\nソ\tc");
    CopyColumns(view);
    open(TextEncoding::Utf8(), "x\ty");
    text.SetSel(0, 0);
    CopyColumns(view);
    // Row 0 comes from the new copy; rows 1 and 2 are still the old cells, converted to UTF-8.
    EXPECT_EQ(state.m_clipboard.Row(0), "x");
    EXPECT_EQ(state.m_clipboard.Row(1), In(TextEncoding::Utf8(), "能"));
    EXPECT_EQ(state.m_clipboard.Row(2), In(TextEncoding::Utf8(), "ソ"));
}

} // namespace
} // namespace tsk::test
