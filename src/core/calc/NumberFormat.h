#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tsk {

// The number reading and writing of the calculation mode, shared by the table
// operations and the expression evaluator.

// Reads the decimal number at the start of `text` the way a cell is read:
// white space (space, \t, \r, \n, \v, \f) is skipped, then an optional sign,
// digits with an optional decimal point (at least one digit), and an optional
// exponent (e or E, optional sign, digits). Reading stops at the first
// character that does not fit; a text without a leading number reads as 0.
// So "12abc" is 12, "1,000" is 1, ".5" is 0.5, full-width digits are 0 and
// "0x10", "inf" and "nan" are 0. Values beyond the double range read as
// +-HUGE_VAL (infinity), values too small as 0.
// When `consumed` is given it receives the number of bytes read (white space
// included), or 0 when no number was found.
double ReadLeadingNumber(std::string_view text, std::size_t* consumed = nullptr);

// Writes `value` with exactly `decimals` digits after the point ("3.0",
// "1234.6"), none and no point when `decimals` is 0. The rounding digit comes
// from the value's 17-significant-digit decimal expansion and rounds half away
// from zero: 0.125 -> "0.13", 2.675 -> "2.67", 9.996 -> "10.00". A negative
// value keeps its "-" even when every digit rounds to zero (-0.004 -> "-0.00").
// No thousands separators. A negative `decimals` counts as 0. A value that is
// not finite (infinity, NaN) is written as "Error", like a division by zero.
std::string FormatNumber(double value, int decimals);

} // namespace tsk
