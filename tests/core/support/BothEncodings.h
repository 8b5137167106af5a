#pragma once

#include "text/TextEncoding.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for tables that run the same cases on Shift_JIS and on UTF-8
// bytes: cases are written in UTF-8 and converted to each encoding.
namespace tsk::test {

inline constexpr TextEncoding kBothEncodings[] = {TextEncoding::ShiftJis(), TextEncoding::Utf8()};

// The bytes of `utf8` in `encoding`; nothing when the encoding cannot hold it.
inline std::optional<std::string> tryInEncoding(TextEncoding encoding, std::string_view utf8) {
    EncodedText encoded = encoding.fromUtf8(utf8);
    if (!encoded.ok())
        return std::nullopt;
    return encoded.bytes;
}

// As tryInEncoding, for text the test knows the encoding holds.
inline std::string inEncoding(TextEncoding encoding, std::string_view utf8) {
    std::optional<std::string> bytes = tryInEncoding(encoding, utf8);
    EXPECT_TRUE(bytes.has_value()) << "not in " << encoding.name() << ": " << utf8;
    return bytes.value_or(std::string());
}

// Byte offset, in `encoding`, of character `index` of `utf8`.
inline std::size_t byteOffsetOf(TextEncoding encoding, std::string_view utf8, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index; ++i)
        at = utf8::nextCharOffset(utf8, at);
    return inEncoding(encoding, utf8.substr(0, at)).size();
}

// A case paired with each encoding that can hold all of `texts`.
template <typename Case>
struct InEncoding {
    Case c;
    TextEncoding encoding;
};

template <typename Case, typename TextsOf>
std::vector<InEncoding<Case>> inEveryEncodingThatHolds(const std::vector<Case>& cases,
                                                       TextsOf textsOf) {
    std::vector<InEncoding<Case>> params;
    for (const Case& c : cases) {
        for (TextEncoding encoding : kBothEncodings) {
            bool holds = true;
            for (std::string_view text : textsOf(c))
                holds = holds && tryInEncoding(encoding, text).has_value();
            if (holds)
                params.push_back({c, encoding});
        }
    }
    return params;
}

// "<case>_ShiftJis" or "<case>_Utf8" for test names.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<InEncoding<Case>>& info) {
    return std::string(info.param.c.name) + (info.param.encoding.isUtf8() ? "_Utf8" : "_ShiftJis");
}

} // namespace tsk::test
