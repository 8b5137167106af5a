#include "view/LineJump.h"

#include "support/BothEncodings.h"
#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

class LineJumpTest : public ::testing::Test {
protected:
    test::FixedTextMetrics metrics;
    TextControl control{metrics};

    // Ten logical lines "L0".."L9", the first of them 12 bytes long, so that
    // a 6 column window wraps it into two display lines.
    void show(bool wrap, int rows = 4) {
        control.SetClientSize(6, rows);
        control.SetWordWrap(wrap);
        control.SetWindowText("L0aaaaaaaaaa\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9");
    }
    int lineStartOf(const char* label) const {
        return static_cast<int>(control.Text().find(label));
    }
};

TEST_F(LineJumpTest, TargetsByLineKind) {
    struct Case {
        bool wrap;
        bool logical;
        std::uint32_t line;
        const char* expectedLabel; // nullptr: the end of the text
        int expectedJumpLine;
    };
    const Case cases[] = {
        {false, false, 1, "L0", 1},
        {false, false, 3, "L2", 3},
        {false, true, 3, "L2", 3},       // no wrap: the box changes nothing
        {true, false, 3, "L1", 3},       // display line 2 is L1 behind the wrapped row
        {true, true, 3, "L2", 3},        // logical line 3, display line 3 (from 0)
        {false, false, 11, nullptr, 11}, // beyond the end
        {true, true, 4294967295u, nullptr, 10},
        {false, false, 4294967295u, nullptr, INT32_MAX},
    };
    for (const Case& c : cases) {
        show(c.wrap);
        LineJumpTarget target = FindLineJumpTarget(control, c.line, c.logical);
        int expectedOffset =
            c.expectedLabel ? lineStartOf(c.expectedLabel) : control.GetWindowTextLength();
        EXPECT_EQ(target.offset, expectedOffset) << c.line << " wrap " << c.wrap;
        EXPECT_EQ(target.jumpLine, c.expectedJumpLine) << c.line << " wrap " << c.wrap;
    }
}

TEST_F(LineJumpTest, JumpScrollsFiveLinesFurtherTowardsTheTarget) {
    show(false, 3);
    JumpToLine(control, FindLineJumpTarget(control, 9, false));
    EXPECT_EQ(control.GetSel().start, lineStartOf("L8"));
    // The caret scrolled into view puts line 8 at the bottom (first line 6);
    // five more lines are clamped at the end of the text.
    EXPECT_GE(control.GetFirstVisibleLine(), 7);
    JumpToLine(control, FindLineJumpTarget(control, 2, false));
    EXPECT_EQ(control.GetSel().start, lineStartOf("L1"));
    EXPECT_EQ(control.GetFirstVisibleLine(), 0);
}

TEST_F(LineJumpTest, CountsLinesOfShiftJisAndUtf8TextAlike) {
    struct Case {
        bool wrap;
        bool logical;
        std::uint32_t line;
        const char* expectedLabel; // nullptr: the end of the text
    };
    const Case cases[] = {
        {false, false, 3, "L2"}, {true, false, 3, "L1"},    {true, false, 4, "L2"},
        {true, true, 3, "L2"},   {true, true, 11, nullptr},
    };
    // A first line of twelve units: "L0" and five wide characters, which a
    // six unit window wraps after the second one.
    for (const char* wide : {"あいうえお", "①髙表ソ能", "𠮷😀①𠮷😀"}) {
        for (TextEncoding encoding : test::kBothEncodings) {
            std::optional<std::string> firstLine =
                test::tryInEncoding(encoding, std::string("L0") + wide);
            if (!firstLine)
                continue;
            control.SetEncoding(encoding);
            for (const Case& c : cases) {
                control.SetClientSize(6, 4);
                control.SetWordWrap(c.wrap);
                control.SetWindowText(*firstLine +
                                      "\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9");
                ASSERT_EQ(control.GetLineCount(), c.wrap ? 11 : 10) << wide;
                LineJumpTarget target = FindLineJumpTarget(control, c.line, c.logical);
                int expectedOffset =
                    c.expectedLabel ? lineStartOf(c.expectedLabel) : control.GetWindowTextLength();
                EXPECT_EQ(target.offset, expectedOffset)
                    << wide << " " << encoding.name() << " line " << c.line;
            }
        }
    }
}

TEST(LogLineNumberTest, ReadsLikeTheCLibrary) {
    const std::pair<const char*, long> cases[] = {
        {"12", 12}, {"  12abc", 12}, {"+7", 7}, {"-3", -3}, {"l.12", 0}, {"", 0}, {"08", 8},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LogLineNumber(text), expected) << text;
}

} // namespace
} // namespace tsk
