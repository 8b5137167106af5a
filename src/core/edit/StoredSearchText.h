#pragma once

#include "text/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

// The form in which search and replacement texts live between documents: in
// the bars' fields, in their histories and in the settings. A text CP932 can
// hold (and give back unchanged) is its CP932 bytes, as the settings of every
// earlier version hold them; any other text is the UTF-8 byte order mark
// followed by its UTF-8 bytes. No CP932 text begins with those bytes, so the
// two forms never meet. Each search converts the text into the encoding of
// the document it runs on.
namespace tsk::stored_search_text {

// The stored form of document bytes.
std::string fromDocument(std::string_view bytes, TextEncoding encoding);
// The bytes of a stored text in a document's encoding; nothing when that
// encoding cannot hold one of its characters.
std::optional<std::string> toDocument(std::string_view stored, TextEncoding encoding);

// Unicode forms for the fields; nothing for a lone surrogate.
std::u16string toUnicode(std::string_view stored);
std::optional<std::string> fromUnicode(std::u16string_view text);

// Equal texts, ASCII letters compared without regard to case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace tsk::stored_search_text
