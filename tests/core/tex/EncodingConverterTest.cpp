#include "tex/EncodingConverter.h"

#include "document/Document.h"
#include "process/NkfRunner.h"
#include "process/PosixProcessRunner.h"
#include "process/ProcessTestHelpers.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "tex/NkfLossCheck.h"
#include "tex/NkfOptions.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tsk;
using tsk::test::ScopedEnv;
using tsk::test::ScriptedPrompter;
using tsk::test::TempDir;

namespace {

// "日本語" and half-width "ｱｲ" in each encoding.
const std::string kSjis = "\x93\xfa\x96\x7b\x8c\xea";
const std::string kUtf8 = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";
const std::string kEuc = "\xc6\xfc\xcb\xdc\xb8\xec";
const std::string kSjisKana = "\xb1\xb2";
const std::string kUtf16Le = std::string("\xff\xfe\xe5\x65\x2c\x67\x9e\x8a\x0d\x00\x0a\x00", 12);
const std::string kEmoji = "\xf0\x9f\x98\x80";

class FakeView : public DocumentView {
public:
    std::string text;
    std::vector<int> hints;
    int loads = 0;

    void OnUpdate(DocumentView*, int hint) override { hints.push_back(hint); }
    std::string documentText() const override { return text; }
    void setDocumentText(std::string newText) override {
        text = std::move(newText);
        ++loads;
    }
};

class EncodingConverterTest : public ::testing::Test {
protected:
    TempDir dir;
    TempDir temp;
    ScopedEnv tempVariable{"TEMP", temp.path().string()};
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
    PosixProcessRunner runner;
    NkfRunner nkf{runner, prompter, ""};
    FakeView view;
    Document document{settings, prompter};
    EncodingTags tags;
    EncodingConverter converter{document, nkf, prompter, settings, tags, false};

    EncodingConverterTest() {
        document.AddView(&view);
        document.reencodeAfterSave = [this](const std::string& path) {
            converter.ReencodeAfterSave(path);
        };
    }

    // Opens a file as the editor does: load, name, then the automatic conversion.
    void open(const std::string& name, const std::string& bytes) {
        dir.write(name, bytes);
        ASSERT_TRUE(document.OnOpenDocument(dir.file(name)));
        document.SetPathName(dir.file(name));
        view.loads = 0;
        converter.AutoConvert(false);
    }
};

} // namespace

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

TEST_F(EncodingConverterTest, Utf8FileIsConvertedAndThePlainSaveWritesShiftJis) {
    open("u.tex", kUtf8 + "\n" + kUtf8 + "\n");
    EXPECT_EQ(view.loads, 1);
    EXPECT_EQ(view.text, kSjis + "\r\n" + kSjis + "\r\n");
    EXPECT_EQ(tags.current, "UTF-8");
    EXPECT_EQ(document.GetPathName(), dir.file("u.tex"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(prompter.messages.empty());

    document.SetModifiedFlag();
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("u.tex"), kSjis + "\r\n" + kSjis + "\r\n");
    EXPECT_EQ(tags.current, "UTF-8");
}

TEST_F(EncodingConverterTest, Utf16FileIsWrittenBackBigEndian) {
    open("w.tex", kUtf16Le);
    EXPECT_EQ(tags.current, "UTF-16");
    EXPECT_EQ(view.text, kSjis + "\r\n");

    document.SetModifiedFlag();
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("w.tex"), std::string("\xfe\xff\x65\xe5\x67\x2c\x8a\x9e\x00\x0a", 10));
    EXPECT_EQ(tags.current, "UTF-16");
    EXPECT_EQ(view.hints.back(), hint::kNewDocument);
}

TEST_F(EncodingConverterTest, ForcedDetectionConvertsShiftJisKeepingHalfWidthKana) {
    open("s.tex", kSjis + kSjisKana + "\n");
    EXPECT_EQ(view.loads, 0);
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

TEST_F(EncodingConverterTest, PlainSaveOfShiftJisWidensHalfWidthKana) {
    open("k.tex", kSjis + kSjisKana + "\r\n");
    ASSERT_EQ(tags.current, "Shift_JIS");
    document.SetModifiedFlag();
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("k.tex"), kSjis + "\x83\x41\x83\x43\r\n");
}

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

TEST_F(EncodingConverterTest, NkfWorksInPrivateFoldersThatGoAway) {
    auto folders = [this] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            found.push_back(entry.path());
        return found;
    };
    open("u.tex", kUtf8 + "\n");
    {
        EncodingConverter own{document, nkf, prompter, settings, tags, false};
        dir.write("g.tex", kEuc + "\n");
        EXPECT_EQ(own.GuessEncoding(dir.path().string() + "/", dir.file("g.tex")), "EUC-JP");
        ASSERT_EQ(folders().size(), 2u);
        for (const auto& made : folders()) {
            struct stat status {};
            ASSERT_EQ(::stat(made.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, 0700u);
            EXPECT_FALSE(std::filesystem::exists(made / "nkf.out"));
        }
    }
    EXPECT_EQ(folders().size(), 1u);
}

TEST(NkfLossCheckTest, FoldsTwoWayCharactersAndTheByteOrderMark) {
    EXPECT_EQ(NkfLossCheck::FoldVariants("\xef\xbb\xbf"
                                         "a\xef\xbd\x9e"
                                         "b"),
              "a\xe3\x80\x9c"
              "b");
    EXPECT_EQ(NkfLossCheck::FoldVariants("\xe2\x80\x95\xef\xbf\xa2"), "\xe2\x80\x94\xc2\xac");
    EXPECT_EQ(NkfLossCheck::FoldVariants(kEmoji), kEmoji);
}
