#pragma once

#include "edit/EditPane.h"
#include "text/TextEncoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Searching document text by its encoding's character rules (Shift_JIS by
// default). Matches start only where a character starts, and a
// case-insensitive comparison folds ASCII letters only, never a byte of a
// multi-byte character.
namespace tsk::textsearch {

// True when `pattern` occurs at `offset` of `text`, character for character.
bool matchesAt(std::string_view text, std::size_t offset, std::string_view pattern, bool matchCase,
               TextEncoding encoding = {});

// Equal texts, ASCII letters compared without regard to case.
bool equalsIgnoringCase(std::string_view a, std::string_view b, TextEncoding encoding = {});

// The next match after the selection (forward; a selection that is itself a
// match is stepped over by one character) or the last match that starts before
// it (backward). Does not wrap.
std::optional<Selection> find(std::string_view text, std::string_view pattern, Selection from,
                              bool forward, bool matchCase, TextEncoding encoding = {});

// Every occurrence, case-sensitive, left to right, non-overlapping.
std::string replaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement, std::size_t* count = nullptr,
                       TextEncoding encoding = {});

} // namespace tsk::textsearch
