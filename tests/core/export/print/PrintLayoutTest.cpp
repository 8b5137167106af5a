#include "export/print/PrintLayout.h"

#include "support/BothEncodings.h"
#include "support/FixedTextMetrics.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

// With the fixed metrics a unit is one half-width character and a row is one
// unit high, so a rectangle of 10 x 3 holds three rows of ten characters.
class PrintLayoutTest : public ::testing::Test {
protected:
    std::vector<PrintPage> paginate(const std::string& text, bool wrap, TextRect area, int columns,
                                    TextEncoding encoding = {}) {
        layout_ = std::make_unique<PrintLayout>(text, metrics_, 32, wrap, encoding);
        return layout_->Paginate(area, columns);
    }
    // The characters of each row a column prints.
    std::vector<std::string> rows(const PrintColumn& column) {
        std::vector<std::string> result;
        for (const DisplayListRow& row : layout_->ColumnRows(column).rows)
            result.push_back(layout_->text().substr(std::size_t(column.start + row.row.start),
                                                    std::size_t(row.row.end - row.row.start)));
        return result;
    }
    static std::vector<int> starts(const std::vector<PrintPage>& pages) {
        std::vector<int> result;
        for (const PrintPage& page : pages)
            result.push_back(page.start());
        return result;
    }

    test::FixedTextMetrics metrics_;
    std::unique_ptr<PrintLayout> layout_;
};

TEST_F(PrintLayoutTest, ColumnsTakeTheRowsThatFitInTurn) {
    std::string text = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n";
    // Two columns of three rows a page: a-c | d-f, then g alone.
    auto pages = paginate(text, true, {0, 0, 300, 3}, 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(starts(pages), (std::vector<int>{0, 18}));
    EXPECT_EQ(rows(pages[0].columns[0]), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(rows(pages[0].columns[1]), (std::vector<std::string>{"d", "e", "f"}));
    EXPECT_EQ(rows(pages[1].columns[0]), (std::vector<std::string>{"g"}));
    EXPECT_TRUE(rows(pages[1].columns[1]).empty());
    EXPECT_EQ(pages[0].columns[1].rect, (TextRect{200, 0, 300, 3}));
    // The line end of the last line opens no page of its own.
    EXPECT_EQ(pages[1].columns[0].stop, int(text.size()));
}

TEST_F(PrintLayoutTest, WrappedLinesContinueInTheNextColumnAtItsWidth) {
    // Three columns one row high: 0-150, 250-350 and 450-600 units.
    std::string longLine(420, 'x');
    auto pages = paginate(longLine, true, {0, 0, 600, 1}, 3);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].columns[0].stop, 150);
    EXPECT_EQ(pages[0].columns[1].stop, 250);
    EXPECT_EQ(pages[0].columns[2].stop, 400);
    EXPECT_EQ(rows(pages[0].columns[1]), (std::vector<std::string>{std::string(100, 'x')}));
    EXPECT_EQ(rows(pages[1].columns[0]), (std::vector<std::string>{std::string(20, 'x')}));
}

TEST_F(PrintLayoutTest, WithoutWordWrapALongLineIsOneRowCutAtTheEdge) {
    std::string text = std::string(80, 'y') + "\r\nz";
    auto pages = paginate(text, false, {0, 0, 10, 1}, 1);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(rows(pages[0].columns[0]), (std::vector<std::string>{std::string(80, 'y')}));
    EXPECT_EQ(rows(pages[1].columns[0]), (std::vector<std::string>{"z"}));
}

TEST_F(PrintLayoutTest, TwoByteCharactersAreNeverSplit) {
    // "あ" is two bytes and two units wide: three fit a row of seven units.
    std::string text;
    for (int i = 0; i < 7; ++i)
        text += "\x82\xA0";
    auto pages = paginate(text, true, {0, 0, 7, 2}, 1);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].columns[0].stop, 12);
    EXPECT_EQ(rows(pages[1].columns[0]), (std::vector<std::string>{"\x82\xA0"}));
}

TEST_F(PrintLayoutTest, ARowTooHighStillPrintsOneRowAPage) {
    auto pages = paginate("p\r\nq", true, {0, 0, 10, 0}, 1);
    EXPECT_EQ(starts(pages), (std::vector<int>{0, 3}));
}

TEST_F(PrintLayoutTest, AnEmptyTextIsOneEmptyPage) {
    auto pages = paginate("", true, {0, 0, 10, 5}, 3);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].columns.size(), 3u);
    EXPECT_TRUE(rows(pages[0].columns[0]).empty());
}

TEST_F(PrintLayoutTest, LongTextsPageLikeAWholeLayout) {
    // Lines of varying length over many pages: every page's rows are the
    // rows of one control holding the whole text.
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += std::string(std::size_t(i % 37), char('a' + i % 26)) + (i % 5 ? " w\r\n" : "\r\n");
    auto pages = paginate(text, true, {0, 0, 20, 40}, 1);
    TextControl whole(metrics_);
    whole.SetWordWrap(true);
    whole.SetClientSize(20, 40);
    whole.SetWindowText(text);
    int row = 0;
    for (const PrintPage& page : pages) {
        ASSERT_EQ(page.start(), whole.LineIndex(row)) << row;
        row += 40;
    }
    EXPECT_GE(row, whole.GetLineCount() - 1);
}

// The same texts as Shift_JIS and as UTF-8 bytes print the same rows: wide
// characters take two units, narrow ones one, and none is ever split.
struct LayoutCase {
    const char* name;
    const char* text;
    bool wrap;
    int width;
    int height;
    int columns;
    std::vector<std::vector<std::vector<std::string>>> pages; // columns of rows
};

using LayoutInEncoding = test::InEncoding<LayoutCase>;

class PrintLayoutInEncodingTest : public PrintLayoutTest,
                                  public ::testing::WithParamInterface<LayoutInEncoding> {};

TEST_P(PrintLayoutInEncodingTest, PrintsTheSameRows) {
    const auto& [c, encoding] = GetParam();
    auto pages = paginate(test::inEncoding(encoding, c.text), c.wrap, {0, 0, c.width, c.height},
                          c.columns, encoding);
    std::vector<std::vector<std::vector<std::string>>> printed;
    for (const PrintPage& page : pages) {
        printed.emplace_back();
        for (const PrintColumn& column : page.columns) {
            printed.back().emplace_back();
            for (const std::string& row : rows(column))
                printed.back().back().push_back(encoding.toUtf8(row));
        }
    }
    EXPECT_EQ(printed, c.pages);
}

const std::vector<LayoutCase> kLayoutCases = {
    {"WideCharactersWrap",
     "あいうえおかきくけこさ",
     true,
     7,
     2,
     1,
     {{{"あいう", "えおか"}}, {{"きくけ", "こさ"}}}},
    {"NarrowAndWideMixed",
     "aあbいcうdえ\r\nｶﾀｶﾅ①髙",
     true,
     5,
     4,
     1,
     {{{"aあb", "いcう", "dえ", "ｶﾀｶﾅ"}}, {{"①髙"}}}},
    {"TwoColumns",
     "漢字\r\n表示\r\nソフト\r\n能力",
     true,
     300,
     2,
     2,
     {{{"漢字", "表示"}, {"ソフト", "能力"}}}},
    {"CutAtTheEdgeWithoutWrap", "あいうえお\r\nか", false, 3, 1, 1, {{{"あいうえお"}}, {{"か"}}}},
    {"BeyondShiftJis", "𠮷😀é①𠮷😀a", true, 7, 1, 1, {{{"𠮷😀é"}}, {{"①𠮷😀a"}}}},
    {"FourByteCharactersAcrossColumns", "😀😀😀😀\r\n𠮷", true, 300, 1, 2, {{{"😀😀😀😀"}, {"𠮷"}}}},
};

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintLayoutInEncodingTest,
    ::testing::ValuesIn(test::inEveryEncodingThatHolds(
        kLayoutCases, [](const LayoutCase& c) { return std::vector<std::string_view>{c.text}; })),
    test::caseName<LayoutCase>);

} // namespace
} // namespace tsk
