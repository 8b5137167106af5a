#pragma once

#include "text/TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tsk {

// Decorated spans: "{\" + flag letters + a blank + text + "}" becomes a span
// whose style the flags choose (r, g, b, v, y colour; B bold; I italic; other
// letters are ignored). The blank stays in the span's text. A code whose flags
// are not all ASCII letters, or that has no blank after it, is left as typed.
// The first span without a "}" after its blank ends the pass: it and every
// later span code stay as typed.
//
// One pass over the text: each span's "}" is the first one after its blank not
// already taken by an earlier span, found through a skip list over the braces.
class SpanMarkup {
public:
    // `text` steps by the characters of `encoding`.
    explicit SpanMarkup(std::string_view text, TextEncoding encoding = {});

    std::string apply();
    // False when a span code lacked its "}".
    bool complete() const { return complete_; }

private:
    std::size_t openSpan(std::size_t at, std::string& out);
    std::size_t firstFreeBrace(std::size_t index);

    std::string_view text_;
    TextEncoding encoding_;
    std::vector<std::size_t> braces_; // offsets of every "}" that begins a character
    std::vector<std::size_t> skipTo_; // per brace: a later-or-same brace that may be free
    std::vector<bool> taken_;         // per brace: closes a span
    bool complete_ = true;
};

} // namespace tsk
