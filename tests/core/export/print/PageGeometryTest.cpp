/*
 * Checks the arithmetic that places printed text on a page: column edges, the printable rectangle,
 * printers that count as document writers, and the page an offset falls on. The functions take
 * plain values and are tested with tables of numbers, including counts and choices out of range.
 */
#include "export/print/PageGeometry.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

struct ColumnCase {
    int left;
    int right;
    int columns;
    std::vector<ColumnSpan> expected;
};

TEST(PageGeometryTest, ColumnEdgesLeaveOneHundredUnitsBetweenNeighbours) {
    // Edges lie at equal shares of the width, and each inner edge gives up 50 units on both sides.
    // For 200 to 2000 in three, the edges 800 and 1400 give 750/850 and 1350/1450, so the middle
    // column is narrower. For 1001 the second edge is 2 * 1001 / 3 = 667, giving 617/717.
    const ColumnCase cases[] = {
        {200, 2000, 1, {{200, 2000}}},
        {200, 2000, 2, {{200, 1050}, {1150, 2000}}},
        {200, 2000, 3, {{200, 750}, {850, 1350}, {1450, 2000}}},
        {200, 2000, 4, {{200, 600}, {700, 1050}, {1150, 1500}, {1600, 2000}}},
        // Truncated shares: 1,001 units in three.
        {0, 1001, 3, {{0, 283}, {383, 617}, {717, 1001}}},
        // Counts outside 1 to 4 are never divided by.
        {200, 2000, 0, {{200, 2000}}},
        {200, 2000, 9, {{200, 600}, {700, 1050}, {1150, 1500}, {1600, 2000}}},
    };
    for (const ColumnCase& c : cases)
        EXPECT_EQ(ColumnSpans(c.left, c.right, c.columns), c.expected) << c.columns;
}

TEST(PageGeometryTest, PrintAreaTakesTheMarginAndTheWriterBorder) {
    EXPECT_EQ(PrintArea(2000, 3000, 1, false), (TextRect{100, 100, 2000, 3000}));
    EXPECT_EQ(PrintArea(2000, 3000, 2, false), (TextRect{200, 200, 2000, 3000}));
    // Choice 4 puts left and top at 400. The writer flag takes 100 off right and bottom.
    EXPECT_EQ(PrintArea(2000, 3000, 4, true), (TextRect{400, 400, 1900, 2900}));
    // A stored choice out of range counts as the nearest one.
    EXPECT_EQ(PrintArea(2000, 3000, 0, false).left, 100);
    EXPECT_EQ(PrintArea(2000, 3000, 7, false).left, 400);
}

TEST(PageGeometryTest, DocumentWritersByName) {
    EXPECT_TRUE(IsDocumentWriter("Microsoft XPS Document Writer"));
    EXPECT_TRUE(IsDocumentWriter(""));
    EXPECT_TRUE(IsDocumentWriter("PDF"));
    EXPECT_TRUE(IsDocumentWriter("Cups-PDF"));
    EXPECT_FALSE(IsDocumentWriter("microsoft xps document writer 2"));
    EXPECT_FALSE(IsDocumentWriter("Brother_HL_L2350DW"));
}

TEST(PageGeometryTest, PageOfOffsetIsTheFirstPageWhoseSuccessorStartsAfterIt) {
    // Pages count from 1. Offset 99 is still before the second start, and 250 lies past the last
    // start, so it belongs to page 3. An empty list gives page 1.
    const std::vector<int> starts{0, 100, 200};
    EXPECT_EQ(PageOfOffset(starts, 0), 1);
    EXPECT_EQ(PageOfOffset(starts, 99), 1);
    EXPECT_EQ(PageOfOffset(starts, 100), 2);
    EXPECT_EQ(PageOfOffset(starts, 250), 3);
    EXPECT_EQ(PageOfOffset({0}, 50), 1);
    EXPECT_EQ(PageOfOffset({}, 0), 1);
}

} // namespace
} // namespace tsk
