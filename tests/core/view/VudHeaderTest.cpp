/*
 * Parses settings from vud header lines and checks which ones are accepted: keys count on a line
 * that starts with a percent sign, and a value counts when a tab follows it directly. A missing,
 * malformed or out-of-range value leaves its field empty, so it can be told apart from a number.
 */
#include "view/VudHeader.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(VudHeaderTest, TabWidthNeedsTheTabBehindItsValue) {
    EXPECT_EQ(ParseVudHeader("%TAB=12\t").tabWidth, 12);
    EXPECT_FALSE(ParseVudHeader("%TAB=12").tabWidth);
    EXPECT_FALSE(ParseVudHeader("%TAB=12\r\n").tabWidth);
}

TEST(VudHeaderTest, OnlyLinesStartingWithPercent) {
    EXPECT_FALSE(ParseVudHeader("TAB=12\t").tabWidth);
    EXPECT_FALSE(ParseVudHeader(" %TAB=12\t").tabWidth);
    EXPECT_FALSE(ParseVudHeader("").tabWidth);
}

TEST(VudHeaderTest, AllKeys) {
    // A space may follow the percent sign, one line can carry several keys, and the font height
    // may be negative.
    const VudHeader header = ParseVudHeader("% TAB=16\tCOL=3\tFont=-13\tMargin=2\t");
    EXPECT_EQ(header.tabWidth, 16);
    EXPECT_EQ(header.columns, 3);
    EXPECT_EQ(header.printFontHeight, -13);
    EXPECT_EQ(header.margin, 2);
}

TEST(VudHeaderTest, ValuesOutsideTheirChoicesAreIgnored) {
    struct Case {
        const char* line;
        std::optional<int> tab;
        std::optional<int> columns;
        std::optional<int> font;
        std::optional<int> margin;
    };
    // Empty braces mean no value. TAB takes certain widths in plain spelling, so 6, 08 and 8 with
    // a trailing space fail; COL runs from 1 to 4; a font number too large for an int is dropped.
    const Case cases[] = {
        {"%TAB=4\t", 4, {}, {}, {}},
        {"%TAB=20\t", 20, {}, {}, {}},
        {"%TAB=6\t", {}, {}, {}, {}},
        {"%TAB=08\t", {}, {}, {}, {}},
        {"%TAB=\t", {}, {}, {}, {}},
        {"%TAB=8 \t", {}, {}, {}, {}},
        {"%COL=1\t", {}, 1, {}, {}},
        {"%COL=4\t", {}, 4, {}, {}},
        {"%COL=0\t", {}, {}, {}, {}},
        {"%COL=5\t", {}, {}, {}, {}},
        {"%Margin=4\t", {}, {}, {}, 4},
        {"%Margin=5\t", {}, {}, {}, {}},
        {"%Font=20\t", {}, {}, 20, {}},
        {"%Font=x\t", {}, {}, {}, {}},
        {"%Font=99999999999\t", {}, {}, {}, {}},
        {"%Margin=3", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const VudHeader header = ParseVudHeader(c.line);
        EXPECT_EQ(header.tabWidth, c.tab) << c.line;
        EXPECT_EQ(header.columns, c.columns) << c.line;
        EXPECT_EQ(header.printFontHeight, c.font) << c.line;
        EXPECT_EQ(header.margin, c.margin) << c.line;
    }
}

} // namespace
} // namespace tsk
