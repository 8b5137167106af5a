#pragma once

#include "text/TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tsk::assist {

// Searches that match only at character boundaries of the text's encoding
// (Shift_JIS unless given), so that the second byte of a character such as
// 0x95 0x5C is never taken for a backslash (or a brace, bracket, caret or
// underscore), nor a byte of a UTF-8 character for the start of one.

constexpr std::size_t npos = std::string_view::npos;

std::size_t findAt(std::string_view text, std::string_view needle, std::size_t from = 0,
                   TextEncoding encoding = {});

// Replaces every occurrence of `needle` from the left, without overlaps, and
// returns how many there were.
int replaceAll(std::string& text, std::string_view needle, std::string_view replacement,
               TextEncoding encoding = {});

// Every line feed without a carriage return before it becomes CR LF.
void makeLineFeedsCrLf(std::string& text);

// Number of CR LF pairs.
int countLineBreaks(std::string_view text);

} // namespace tsk::assist
