/*
 * Checks that a recovery copy carries its document's encoding through encodeRecoveryRecord and
 * back through decodeRecoveryRecord, with Shift_JIS as the meaning of a missing encoding line.
 */
#include "document/recovery/RecoveryRecord.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

RecoveryRecord utf8Record() {
    RecoveryRecord record;
    record.documentPath = "/tmp/u.tex";
    record.encoding = TextEncoding::Utf8();
    // Two four-byte UTF-8 sequences and a CR LF, so the text is valid only when read as UTF-8.
    record.text = "\xf0\xa0\xae\xb7\xf0\x9f\x98\x80\r\n";
    return record;
}

TEST(RecoveryEncodingTest, AUtf8CopyRecoversAsUtf8) {
    const RecoveryRecord record = utf8Record();
    const std::string bytes = encodeRecoveryRecord(record);
    EXPECT_NE(bytes.find("\nencoding UTF-8\n"), std::string::npos);
    std::optional<RecoveryRecord> decoded = decodeRecoveryRecord(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, record);
    EXPECT_TRUE(decoded->encoding.isUtf8());
}

// Copies written before the encoding was kept, and every Shift_JIS copy, have
// no encoding line: they hold Shift_JIS.
TEST(RecoveryEncodingTest, ACopyWithoutAnEncodingIsShiftJis) {
    RecoveryRecord record = utf8Record();
    record.encoding = TextEncoding::ShiftJis();
    record.text = "\x93\xfa\x96\x7b\r\n";
    const std::string bytes = encodeRecoveryRecord(record);
    // The bare word is enough here, because neither the path nor the text contains it.
    EXPECT_EQ(bytes.find("encoding"), std::string::npos);
    std::optional<RecoveryRecord> decoded = decodeRecoveryRecord(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->encoding.isUtf8());
}

TEST(RecoveryEncodingTest, AnUnknownEncodingIsRefused) {
    std::string bytes = encodeRecoveryRecord(utf8Record());
    // Both names are five bytes long, so nothing moves and only the name differs. If the name were
    // missing, replace would throw on npos.
    bytes.replace(bytes.find("UTF-8"), 5, "UTF-7");
    EXPECT_FALSE(decodeRecoveryRecord(bytes));
}

} // namespace
} // namespace tsk
