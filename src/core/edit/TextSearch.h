#pragma once

#include "edit/EditPane.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Searching Shift-JIS text. Matches start only where a character starts, and
// a case-insensitive comparison folds ASCII letters only, never the trail
// byte of a double-byte character.
namespace tsk::textsearch {

// True when `pattern` occurs at `offset` of `text`, character for character.
bool matchesAt(std::string_view text, std::size_t offset, std::string_view pattern, bool matchCase);

// Equal texts, ASCII letters compared without regard to case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The next match after the selection (forward; a selection that is itself a
// match is stepped over by one character) or the last match that starts before
// it (backward). Does not wrap.
std::optional<Selection> find(std::string_view text, std::string_view pattern, Selection from,
                              bool forward, bool matchCase);

// Every occurrence, case-sensitive, left to right, non-overlapping.
std::string replaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement, std::size_t* count = nullptr);

} // namespace tsk::textsearch
