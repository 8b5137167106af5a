/*
 * Checks the mapping between the caret, its text offset and points in the window. The tracker
 * remembers the last position it measured and returns that while the caret is scrolled out of
 * view, so the results depend on earlier calls. The fixed metrics make each expected number
 * computable by hand.
 */
#include "view/CaretTracker.h"

#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

class TallRows : public test::FixedTextMetrics {
public:
    int lineHeight() const override { return 10; }
};

class CaretTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        control.SetClientSize(40, 30); // three rows
        // Text starts at x 10, so the point (12, 15) is column 2 of row 1, which starts at byte 5:
        // offset 7.
        control.SetMargins(10, 0);     // the line-number gutter
        control.SetWindowText("abc\r\ndefgh\r\nij\r\nklm\r\nnop");
    }
    TallRows metrics;
    TextControl control{metrics};
    CaretTracker tracker;
};

TEST_F(CaretTrackerTest, MeasuresAVisibleCaret) {
    control.SetSel(8, 8);
    // Offset 8 lies 3 bytes into the row starting at 5, hence column 3.
    EXPECT_EQ(tracker.GetCaretPosition(control), (CaretPosition{3, 8}));
    control.SetSel(0, 0);
    EXPECT_EQ(tracker.GetCaretPosition(control), (CaretPosition{0, 0}));
}

TEST_F(CaretTrackerTest, ACaretOutOfViewGivesTheLastMeasuredValues) {
    EXPECT_EQ(tracker.GetCaretPosition(control), (CaretPosition{0, 0}));
    control.SetSel(8, 8);
    // The result is dropped, but the call is needed: it records {3, 8}, the value expected once
    // the caret is out of view.
    tracker.GetCaretPosition(control);
    control.SetSel(22, 22); // row 4, below the three visible rows
    EXPECT_EQ(tracker.GetCaretPosition(control), (CaretPosition{3, 8}));
    control.ScrollCaret();
    EXPECT_EQ(tracker.GetCaretPosition(control), (CaretPosition{1, 22}));
}

TEST_F(CaretTrackerTest, CharFromPointOnlyInsideTheClientArea) {
    EXPECT_EQ(CaretTracker::CharFromPoint(control, 12, 15), 7);
    EXPECT_EQ(CaretTracker::CharFromPoint(control, 0, 15), -1);
    EXPECT_EQ(CaretTracker::CharFromPoint(control, 12, 0), -1);
    // A coordinate equal to the width or height is already outside.
    EXPECT_EQ(CaretTracker::CharFromPoint(control, 40, 15), -1);
    EXPECT_EQ(CaretTracker::CharFromPoint(control, 12, 30), -1);
}

} // namespace
} // namespace tsk
