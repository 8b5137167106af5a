/*
 * Converts between cell text and doubles. Reading first measures the number by its own grammar in
 * numberLength, so std::from_chars gets nothing but that stretch, and decimalExponent settles
 * results that do not fit a double. Writing has roundedDigits round in decimal on a digit string,
 * after which FormatNumber only pads, places the point and adds the sign. No state is kept between
 * calls.
 */
#include "calc/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tsk {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t position) {
    while (position < text.size() && isDigit(text[position]))
        ++position;
    return position;
}

// Length of the number (mantissa and exponent) starting at `start`, 0 if none.
std::size_t numberLength(std::string_view text, std::size_t start) {
    std::size_t position = start;
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        ++position;
    std::size_t integerEnd = skipDigits(text, position);
    bool haveDigits = integerEnd > position;
    position = integerEnd;
    if (position < text.size() && text[position] == '.') {
        std::size_t fractionEnd = skipDigits(text, position + 1);
        haveDigits = haveDigits || fractionEnd > position + 1;
        position = fractionEnd;
    }
    if (!haveDigits)
        return 0;
    // An exponent counts only with at least one digit of its own, so in "2em" or "3e+" the number
    // is one byte long.
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        std::size_t exponent = position + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            position = exponentEnd;
    }
    return position - start;
}

// The power of ten of the first non-zero digit of an unsigned decimal number;
// only consulted for numbers out of the double range, which are never zero.
long decimalExponent(std::string_view number) {
    const std::size_t ePosition = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, ePosition);
    long exponent = 0;
    if (ePosition != std::string_view::npos) {
        const std::string text(number.substr(ePosition + 1));
        // strtol saturates on a huge exponent; the clamp keeps such a result from overflowing when
        // the place is added below.
        exponent = std::clamp(std::strtol(text.c_str(), nullptr, 10), -100000L, 100000L);
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return exponent;
    // In "123" the first non-zero digit has place 2 (3 - 0 - 1), in "0.005" place -3 (1 - 4).
    const long place =
        first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    return exponent + place;
}

// Digits of `magnitude` (>= 0, finite) rounded at the `decimals`-th decimal,
// as one integer digit string N meaning N * 10^-decimals.
std::string roundedDigits(double magnitude, int decimals) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.16e", magnitude);
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        // Taking digits alone drops the decimal point, whatever character the locale uses for it.
        if (isDigit(*p))
            digits += *p;
    }
    const long exponent = std::strtol(p + 1, nullptr, 10);
    // Digits with a place value of at least 10^-decimals are kept.
    const long kept = exponent + decimals + 1;
    // Here the value is below a tenth of the last place and cannot round up. At kept == 0 the
    // first digit still decides: 0.006 at two decimals becomes "1", 0.004 leaves an empty result,
    // returned as "0".
    if (kept < 0)
        return "0";
    std::string result = digits.substr(0, static_cast<std::size_t>(std::min<long>(kept, 17)));
    const bool roundUp = kept < 17 && digits[static_cast<std::size_t>(kept)] >= '5';
    if (kept > 17)
        result.append(static_cast<std::size_t>(kept - 17), '0');
    // The carry runs left through the nines: 9.996 at two decimals gives "999", then "000", then
    // "1000".
    if (roundUp) {
        std::size_t i = result.size();
        while (i > 0 && result[i - 1] == '9')
            result[--i] = '0';
        if (i == 0)
            result.insert(result.begin(), '1');
        else
            ++result[i - 1];
    }
    return result.empty() ? "0" : result;
}

} // namespace

double ReadLeadingNumber(std::string_view text, std::size_t* consumed) {
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    const std::size_t length = numberLength(text, start);
    if (consumed != nullptr)
        *consumed = length == 0 ? 0 : start + length;
    if (length == 0)
        return 0.0;
    std::string_view number = text.substr(start, length);
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);
    double value = 0.0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // from_chars reports overflow and underflow with the same error and leaves value unchanged, so
    // the decimal exponent tells them apart: 1e400 gives 400 and infinity, 1e-400 gives -400 and
    // zero.
    if (error == std::errc::result_out_of_range)
        value = decimalExponent(number) < 0 ? 0.0 : HUGE_VAL;
    return negative ? -value : value;
}

std::string FormatNumber(double value, int decimals) {
    if (!std::isfinite(value))
        return "Error";
    // Requests above 340 are written with 340 decimals, where even the smallest double, about
    // 4.9e-324, keeps its 17 digits (-324 + 340 + 1).
    decimals = std::clamp(decimals, 0, 340);
    std::string digits = roundedDigits(std::fabs(value), decimals);
    const std::size_t places = static_cast<std::size_t>(decimals);
    // One digit must stand before the point, and the size subtraction below must not wrap: 0.05 at
    // two decimals arrives as "5" and is padded to "005".
    if (digits.size() < places + 1)
        digits.insert(0, places + 1 - digits.size(), '0');
    std::string text = value < 0 ? "-" : "";
    text.append(digits, 0, digits.size() - places);
    if (places > 0) {
        text += '.';
        text.append(digits, digits.size() - places, places);
    }
    return text;
}

} // namespace tsk
