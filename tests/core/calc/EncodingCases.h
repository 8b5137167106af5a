#pragma once

#include "text/TextEncoding.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tsk::test {

// Tables of cases written once in Unicode (UTF-8 literals) and run on the
// bytes of a Shift_JIS document and of a UTF-8 document alike.

// `utf8` as bytes of `encoding`; a case must hold only what the encoding can.
inline std::string In(TextEncoding encoding, std::string_view utf8) {
    EncodedText encoded = encoding.fromUtf8(utf8);
    EXPECT_TRUE(encoded.ok()) << utf8 << " in " << encoding.name();
    return encoded.bytes;
}

inline std::string EncodingSuffix(TextEncoding encoding) {
    return encoding.isUtf8() ? "Utf8" : "ShiftJis";
}

// Every case once per encoding; `Case` has a member `encoding`.
template <typename Case>
std::vector<Case> ForBothEncodings(const std::vector<Case>& cases) {
    std::vector<Case> both;
    for (TextEncoding encoding : {TextEncoding::ShiftJis(), TextEncoding::Utf8()}) {
        for (Case c : cases) {
            c.encoding = encoding;
            both.push_back(c);
        }
    }
    return both;
}

template <typename Case>
std::vector<Case> ForUtf8(std::vector<Case> cases) {
    for (Case& c : cases)
        c.encoding = TextEncoding::Utf8();
    return cases;
}

// A test name: the case's name and its encoding.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name) + EncodingSuffix(info.param.encoding);
}

} // namespace tsk::test
