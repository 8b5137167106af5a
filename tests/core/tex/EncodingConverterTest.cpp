/*
 * Checks how documents in various Japanese encodings are opened, shown and saved. The view works
 * on Shift_JIS text with CRLF line ends; a file in another encoding is converted and reloaded on
 * opening, and its encoding is kept as a tag that a plain save uses to convert the text back. The
 * load counter tells a real conversion from a file taken as it is. Questions need a scripted
 * answer, given before the step that asks.
 */
#include "tex/EncodingConverter.h"

#include "EncodingTestFixture.h"
#include "tex/NkfLossCheck.h"
#include "tex/NkfOptions.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tsk;
using namespace tsk::test;

using EncodingConverterTest = EncodingTest;

// Such bytes already suit the view, so nothing is loaded again, but the encoding is still detected
// and remembered in the settings.
TEST_F(EncodingConverterTest, ShiftJisAndAsciiFilesAreNotReloaded) {
    struct Case {
        std::string bytes;
        std::string tag;
    };
    for (const Case& c : {Case{kSjis + "\r\n" + kSjisKana + "\r\n", "Shift_JIS"},
                          Case{"\\section{A}\r\n", "ASCII"}}) {
        open("plain.tex", c.bytes);
        EXPECT_EQ(view.loads, 0) << c.tag;
        EXPECT_EQ(view.text, c.bytes);
        EXPECT_EQ(tags.current, c.tag);
        EXPECT_EQ(settings.GetProfileString("Settings", "NkfOut", ""), c.tag);
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(EncodingConverterTest, Utf8FileIsConvertedAndThePlainSaveWritesItBackAsUtf8) {
    open("u.tex", kUtf8 + "\n" + kUtf8 + "\n");
    EXPECT_EQ(view.loads, 1);
    EXPECT_EQ(view.text, kSjis + "\r\n" + kSjis + "\r\n");
    EXPECT_EQ(tags.current, "UTF-8");
    EXPECT_EQ(document.GetPathName(), dir.file("u.tex"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(prompter.messages.empty());

    // The view holds Shift_JIS with CRLF, yet the file gets UTF-8 with a bare LF: the save
    // restores the line ends along with the encoding.
    view.text = kSjis + "\r\n";
    document.SetModifiedFlag();
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("u.tex"), kUtf8 + "\n");
    EXPECT_EQ(tags.current, "UTF-8");
}

TEST_F(EncodingConverterTest, Utf16FileIsWrittenBackInItsOwnByteOrder) {
    open("w.tex", kUtf16Le);
    EXPECT_EQ(tags.current, "UTF-16");
    EXPECT_EQ(view.text, kSjis + "\r\n");

    view.text = kSjis + "\r\n\r\n";
    document.SetModifiedFlag();
    ASSERT_TRUE(document.Save());
    // The length is given because the literal contains zero bytes; without it the string would end
    // after the first byte. Low byte first, this is the added CRLF in little-endian order.
    EXPECT_EQ(dir.read("w.tex"), kUtf16Le + std::string("\x0d\x00\x0a\x00", 4));
    EXPECT_EQ(tags.current, "UTF-16");
    EXPECT_EQ(view.hints.back(), hint::kNewDocument);
}

TEST_F(EncodingConverterTest, ForcedDetectionConvertsShiftJisKeepingHalfWidthKana) {
    open("s.tex", kSjis + kSjisKana + "\n");
    EXPECT_EQ(view.loads, 0);
    // Opening left the LF line ends alone. Forcing runs the conversion even on Shift_JIS, so they
    // become CRLF, while the half-width kana must not turn into full-width ones.
    converter.AutoConvert(true);
    EXPECT_EQ(view.loads, 1);
    EXPECT_EQ(view.text, kSjis + kSjisKana + "\r\n");
    EXPECT_EQ(tags.current, "Shift_JIS");
}

TEST_F(EncodingConverterTest, LossyConversionAsksAndKeepsTheChoice) {
    const std::string bytes = "a" + kEmoji + kUtf8 + "\n";
    prompter.answers.push_back(Answer::No);
    open("e.tex", bytes);
    ASSERT_EQ(prompter.messages.size(), 1u) << "an unscripted question fails here";
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompter.messages[0].defaultAnswer, Answer::No);
    EXPECT_EQ(view.loads, 0) << "No keeps the text as loaded";
    EXPECT_EQ(view.text, bytes);
    EXPECT_EQ(tags.current, "UTF-8");

    // Refusing left the file unchanged, so a second attempt asks again. After Yes the emoji, which
    // Shift_JIS cannot hold, is dropped and the rest is converted.
    prompter.answers.push_back(Answer::Yes);
    converter.AutoConvert(false);
    EXPECT_EQ(view.loads, 1);
    EXPECT_EQ(view.text, "a" + kSjis + "\r\n");
}

TEST_F(EncodingConverterTest, CharactersShiftJisWritesOneWayAreNoLoss) {
    // WAVE DASH, FULLWIDTH TILDE, MINUS SIGN, HORIZONTAL BAR, DOUBLE VERTICAL LINE.
    open("v.tex", "\xe3\x80\x9c\xef\xbd\x9e\xe2\x88\x92\xe2\x80\x95\xe2\x80\x96" + kUtf8 + "\n");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(view.loads, 1);
}

TEST_F(EncodingConverterTest, ReopenAsKeepsTheTag) {
    open("euc.tex", kEuc + kEuc + "\n");
    ASSERT_EQ(tags.current, "EUC-JP");
    // The file now has the text once instead of twice, which proves that reopening reads the disk
    // and not the view. The test relies on entry 2 of the table being one that decodes EUC-JP.
    dir.write("euc.tex", kEuc + "\n");
    converter.ReopenAs(kNkfReopens[2].options);
    EXPECT_EQ(view.text, kSjis + "\r\n");
    EXPECT_EQ(tags.current, "EUC-JP");
}

TEST_F(EncodingConverterTest, SaveWithEncodingRewritesTheFileAndTakesTheTag) {
    open("s.tex", kSjis + "\r\n");
    for (const NkfRewrite& row : kNkfRewrites) {
        if (row.key != "Utf8" && row.key != "Euc")
            continue;
        // The second pass starts from the file the first one wrote. The hints are cleared so that
        // each pass shows its own pair: saved first, then reloaded as a new document.
        view.hints.clear();
        converter.SaveWithEncoding(row.options, row.tag);
        EXPECT_EQ(tags.current, row.tag);
        EXPECT_EQ(view.hints, (std::vector<int>{hint::kSaved, hint::kNewDocument}));
        // nkf's "-w8" writes a byte-order mark.
        EXPECT_EQ(dir.read("s.tex"), (row.key == "Utf8" ? "\xef\xbb\xbf" + kUtf8 : kEuc) + "\n")
            << row.key;
        EXPECT_EQ(dir.read("s.tex.bak").empty(), false) << "the save keeps its backup";
    }
}

// The mixed CRLF and LF ends survive, which shows that the save did not pass through a conversion
// that would make them uniform.
TEST_F(EncodingConverterTest, PlainSaveOfShiftJisWritesTheTextAsItIs) {
    open("k.tex", kSjis + kSjisKana + "\r\n" + kSjis + "\n");
    ASSERT_EQ(tags.current, "Shift_JIS");
    view.text += "x";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("k.tex"), kSjis + kSjisKana + "\r\n" + kSjis + "\nx");
    EXPECT_EQ(view.loads, 0);
}

// The log is found beside the document under the same base name, and the result comes from that
// file, not from the text passed in. An empty text gives no result even though the file would need
// converting. The document's own tag and the stored setting must stay untouched.
TEST_F(EncodingConverterTest, LogFileIsConvertedOnlyWhenInAnotherEncoding) {
    dir.write("paper.log", kUtf8 + "\n");
    const std::string document = dir.file("paper.tex");
    EXPECT_EQ(converter.ConvertLogFile(document, "log text"), kSjis + "\r\n");
    EXPECT_EQ(converter.ConvertLogFile(document, ""), std::nullopt);
    dir.write("paper.log", kSjis + "\r\n");
    EXPECT_EQ(converter.ConvertLogFile(document, "log text"), std::nullopt);
    EXPECT_EQ(tags.current, "");
    EXPECT_EQ(settings.GetProfileString("Settings", "NkfOut", ""), "");
}

TEST_F(EncodingConverterTest, UnnamedOrEmptyDocumentIsLeftAlone) {
    view.text = kUtf8;
    converter.AutoConvert(false);
    EXPECT_EQ(tags.current, "") << "no folder, no guess";
    EXPECT_EQ(view.text, kUtf8);
    view.text.clear();
    EXPECT_FALSE(converter.commandsEnabled());
    view.text = "x";
    EXPECT_TRUE(converter.commandsEnabled());
}

TEST(NkfLossCheckTest, FoldsTwoWayCharactersAndTheByteOrderMark) {
    // The literals are split because "a" and "b" are hexadecimal digits and would be read as part
    // of the escape before them.
    EXPECT_EQ(NkfLossCheck::FoldVariants("\xef\xbb\xbf"
                                         "a\xef\xbd\x9e"
                                         "b"),
              "a\xe3\x80\x9c"
              "b");
    // HORIZONTAL BAR folds to EM DASH and FULLWIDTH NOT SIGN to NOT SIGN. The emoji below has no
    // such twin and stays as it is, so its disappearance still shows up as a loss.
    EXPECT_EQ(NkfLossCheck::FoldVariants("\xe2\x80\x95\xef\xbf\xa2"), "\xe2\x80\x94\xc2\xac");
    EXPECT_EQ(NkfLossCheck::FoldVariants(kEmoji), kEmoji);
}
