/*
 * Runs tables of examples through the two conversions between cell text and numbers.
 * ReadLeadingNumber takes the longest decimal number at the start of a text and can report how
 * many bytes it used. FormatNumber turns a value into text with a fixed number of decimals, or
 * into "Error" when the value is not finite.
 */
#include "calc/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace tsk {
namespace {

struct ReadCase {
    std::string text;
    double value;
    std::size_t consumed;
};

class ReadLeadingNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadLeadingNumberTest, ReadsTheLeadingDecimalNumber) {
    const ReadCase& c = GetParam();
    // Starts at a value that no case expects, so a call that reads nothing must still write 0
    // here.
    std::size_t consumed = 99;
    EXPECT_EQ(ReadLeadingNumber(c.text, &consumed), c.value) << c.text;
    EXPECT_EQ(consumed, c.consumed) << c.text;
}

// Leading white space counts as consumed, so six such characters and "7" give 7. With nothing to
// read, consumed is 0. An exponent without digits is left out: "2e+" reads 2 and uses one byte. In
// "0x10" reading stops at the x.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadLeadingNumberTest,
    testing::Values(ReadCase{"", 0, 0}, ReadCase{"12", 12, 2}, ReadCase{"12abc", 12, 2},
                    ReadCase{"1,000", 1, 1}, ReadCase{"-2.5", -2.5, 4}, ReadCase{"+3", 3, 2},
                    ReadCase{" \t\r\n\v\f7", 7, 7}, ReadCase{".5", 0.5, 2}, ReadCase{"5.", 5, 2},
                    ReadCase{".", 0, 0}, ReadCase{"-", 0, 0}, ReadCase{"1e3", 1000, 3},
                    ReadCase{"1.5E-2x", 0.015, 6}, ReadCase{"2e", 2, 1}, ReadCase{"2e+", 2, 1},
                    ReadCase{"0x10", 0, 1}, ReadCase{"inf", 0, 0}, ReadCase{"nan", 0, 0},
                    ReadCase{"abc12", 0, 0},
                    // Full-width digits and a leading full-width space (Shift-JIS).
                    ReadCase{"\x82\x50\x82\x51", 0, 0},
                    ReadCase{"\x81\x40"
                             "5",
                             0, 0}));

// Overflow gives infinity with the sign of the text, and underflow gives 0. The last exponent does
// not fit in 32 bits, so it must not wrap around while it is being read.
TEST(ReadLeadingNumber, OutOfRangeValuesSaturate) {
    EXPECT_EQ(ReadLeadingNumber("1e999"), HUGE_VAL);
    EXPECT_EQ(ReadLeadingNumber("-1e999"), -HUGE_VAL);
    EXPECT_EQ(ReadLeadingNumber("1e-999"), 0.0);
    EXPECT_EQ(ReadLeadingNumber("0.0001e-400"), 0.0);
    EXPECT_EQ(ReadLeadingNumber("100000e-100000000000"), 0.0);
}

TEST(ReadLeadingNumber, WithoutConsumedPointer) {
    EXPECT_EQ(ReadLeadingNumber("42\t"), 42);
}

struct FormatCase {
    double value;
    int decimals;
    std::string text;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, RoundsHalfAwayFromZeroOnSeventeenDigits) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value << " d=" << c.decimals;
}

// 2.675 is stored slightly below its decimal value, 2.6749999999999998 on seventeen digits, and so
// rounds down to 2.67, while the exact tie -2.25 goes to -2.3. A negative value that rounds to
// zero keeps its sign, as in "-0.00", but negative zero itself prints without one. A negative
// count of decimals acts like 0, which makes 12.5 into "13".
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatNumberTest,
    testing::Values(FormatCase{3, 1, "3.0"}, FormatCase{0.04, 1, "0.0"},
                    FormatCase{-2.25, 1, "-2.3"}, FormatCase{1234.56, 1, "1234.6"},
                    FormatCase{0.3, 0, "0"}, FormatCase{0.6, 0, "1"}, FormatCase{0.125, 2, "0.13"},
                    FormatCase{2.675, 2, "2.67"}, FormatCase{-0.004, 2, "-0.00"},
                    FormatCase{0.0004, 2, "0.00"}, FormatCase{9.996, 2, "10.00"},
                    FormatCase{0, 2, "0.00"}, FormatCase{-0.0, 1, "0.0"}, FormatCase{0.5, 0, "1"},
                    FormatCase{-0.5, 0, "-1"}, FormatCase{-0.4, 0, "-0"},
                    FormatCase{999.95, 1, "1000.0"}, FormatCase{4.0 / 3.0, 2, "1.33"},
                    FormatCase{82.5, 1, "82.5"}, FormatCase{1e20, 1, "100000000000000000000.0"},
                    FormatCase{123456789012345678.0, 0, "123456789012345680"},
                    FormatCase{0.00049, 3, "0.000"}, FormatCase{0.0005, 3, "0.001"},
                    FormatCase{1e-300, 3, "0.000"}, FormatCase{12.5, -1, "13"},
                    FormatCase{2.5, 3, "2.500"}));

// A division by zero that ends in infinity or NaN therefore shows up in the table as "Error".
TEST(FormatNumber, NonFiniteValuesAreErrors) {
    EXPECT_EQ(FormatNumber(HUGE_VAL, 1), "Error");
    EXPECT_EQ(FormatNumber(-HUGE_VAL, 1), "Error");
    EXPECT_EQ(FormatNumber(std::nan(""), 1), "Error");
}

} // namespace
} // namespace tsk
