#include "export/HtmlExportCommand.h"

#include "export/ExportHost.h"
#include "export/HtmlConverter.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedProcessRunner.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

using test::ScriptedProcessRunner;
using test::ScriptedPrompter;
using test::TempDir;

// Adjacent literals join into one string, so the odd split near the end adds nothing to the text.
// Tests compare it whole, line breaks included.
const std::string kReturnQuestion =
    "表示を元のファイルに戻しますか？\nどちらも履歴から開き直すことができます。\n「はい」を押すと、"
    "このメッセージは2度と表示されず、ファイルの表示も元のままとなります。\n再びメッセージを表示し"
    "た"
    "ければ「ﾍﾙﾌﾟ」の「設定」からできます。";

// Document and view in one: the text, the path, the modified flag, and a log
// of the paths that joined the recent-file list and of the file-time updates.
class FakeHost : public ExportHost {
public:
    bool modified = false;
    // False plays a user who declines. offerToSave returns nothing, so a modified flag that is
    // still set afterwards is the only sign of the refusal.
    bool savesOnQuestion = false;
    // False makes saveTextAs fail after it has already switched path and text, which is the
    // half-done state the export must undo.
    bool saveSucceeds = true;
    bool calc = false;
    std::string path;
    std::string text;
    TextEncoding textEncoding;
    int saveQuestions = 0;
    int initialUpdates = 0;
    std::vector<std::string> recent;
    std::vector<std::string> fileTimeRefreshes;

    bool isModified() const override { return modified; }
    void offerToSave() override {
        ++saveQuestions;
        if (savesOnQuestion) {
            write(path, text);
            modified = false;
        }
    }
    std::string pathName() const override { return path; }
    std::string wholeText() const override { return text; }
    TextEncoding encoding() const override { return textEncoding; }
    bool calcMode() const override { return calc; }
    // Path, recent list and text change before the success check, so a failed save leaves the host
    // on the new path with no file written by it. A test that finds the old path afterwards
    // therefore proves that restoreDocument ran.
    bool saveTextAs(const std::string& newPath, const std::string& newText) override {
        path = newPath;
        recent.push_back(newPath);
        text = newText;
        if (!saveSucceeds)
            return false;
        write(newPath, newText);
        return true;
    }
    // Works in memory only; the source file on disk is not rewritten. The initialUpdates count
    // lets a test tell a return to the source from a stay on the page.
    void restoreDocument(const std::string& oldPath, const std::string& oldText) override {
        path = oldPath;
        recent.push_back(oldPath);
        text = oldText;
        modified = false;
        ++initialUpdates;
    }
    // Logs the path held at the moment of the call, so the order of the entries shows which file
    // the document was on at each step.
    void refreshDocumentFileTime() override { fileTimeRefreshes.push_back(path); }

private:
    // Binary mode keeps "\r\n" and Shift-JIS bytes unchanged. The temporary stream closes at the
    // end of the statement, so a test can read the file straight afterwards.
    static void write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

class HtmlExportFlow : public testing::Test {
protected:
    HtmlExportFlow() : settings(dir.file("settings.json")) {
        dir.write("paper.tex", source);
        host.path = texPath;
        host.text = source;
    }

    // Each call builds a new command on the same host and settings. Tests that follow the flag
    // across several exports keep one command in a variable instead.
    HtmlExportCommand command() { return HtmlExportCommand(host, prompter, runner, settings); }
    // Uses the converter itself, with the name "paper" and calculation mode off, so a comparison
    // checks what the export does around the conversion and not the HTML codes.
    std::string expectedPage() const { return HtmlConverter("paper", false).convert(source).page; }

    // Must stay ahead of settings, texPath and htmlPath: members are initialised in the order of
    // declaration, and those three call dir.file.
    TempDir dir;
    SettingsStore settings;
    ScriptedPrompter prompter;
    ScriptedProcessRunner runner;
    FakeHost host;
    const std::string source = "\\title=Report\r\n\\h2 Results\r\n{\\rB important} text";
    const std::string texPath = dir.file("paper.tex");
    const std::string htmlPath = dir.file("paper.html");
};

// With no YNC entry stored the flag starts at 1, which means return without asking. The recent
// list gets the page from saveTextAs and then the source from restoreDocument, in that order.
TEST_F(HtmlExportFlow, WritesShowsAndReturnsWithoutAsking) {
    command().ExportHtml();
    EXPECT_EQ(dir.read("paper.html"), expectedPage());
    EXPECT_EQ(runner.opened, std::vector<std::string>{htmlPath});
    EXPECT_TRUE(runner.detached.empty());
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(host.path, texPath);
    EXPECT_EQ(host.text, source);
    EXPECT_EQ(host.initialUpdates, 1);
    EXPECT_EQ(host.recent, (std::vector<std::string>{htmlPath, texPath}));
    // Each file the export leaves the document on has its time taken, so our
    // own write never looks like someone else's.
    EXPECT_EQ(host.fileTimeRefreshes, (std::vector<std::string>{texPath, htmlPath, texPath}));
    EXPECT_EQ(dir.read("paper.tex"), source);
}

TEST_F(HtmlExportFlow, UnsavedDocumentStopsTheExport) {
    host.modified = true;
    command().ExportHtml();
    EXPECT_EQ(host.saveQuestions, 1);
    EXPECT_TRUE(host.recent.empty());
    EXPECT_TRUE(runner.opened.empty());
    EXPECT_TRUE(host.fileTimeRefreshes.empty());
    EXPECT_EQ(host.text, source);
}

// The host writes the file and clears modified when asked, so the export carries on after that
// single question.
TEST_F(HtmlExportFlow, SavedDocumentIsExported) {
    host.modified = true;
    host.savesOnQuestion = true;
    command().ExportHtml();
    EXPECT_EQ(host.saveQuestions, 1);
    EXPECT_EQ(dir.read("paper.html"), expectedPage());
    EXPECT_EQ(host.path, texPath);
}

TEST_F(HtmlExportFlow, UnmodifiedDocumentIsNotAskedToSave) {
    command().ExportHtml();
    EXPECT_EQ(host.saveQuestions, 0);
}

// One answer is queued for two exports. Yes sets the flag to 1 and stores it, so the second run
// has nothing to ask and the message count stays at 1.
TEST_F(HtmlExportFlow, YesReturnsAndStopsAsking) {
    settings.WriteProfileInt("Settings", "YNC", 0);
    prompter.answers = {Answer::Yes};
    HtmlExportCommand export_ = command();
    export_.ExportHtml();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, kReturnQuestion);
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(host.path, texPath);
    EXPECT_EQ(host.text, source);
    EXPECT_EQ(export_.yncFlag(), 1);
    // The default of -1 is neither of the flag's values, so a missing entry cannot pass for a
    // stored one.
    EXPECT_EQ(settings.GetProfileInt("Settings", "YNC", -1), 1);
    export_.ExportHtml();
    EXPECT_EQ(prompter.messages.size(), 1u);
}

// Adds the answer as a parameter, so that No and Cancel go through the same checks and are held to
// the same result.
class HtmlExportStays : public HtmlExportFlow, public testing::WithParamInterface<Answer> {};

TEST_P(HtmlExportStays, NoOrCancelKeepsTheHtmlFile) {
    settings.WriteProfileInt("Settings", "YNC", 0);
    prompter.answers = {GetParam()};
    HtmlExportCommand export_ = command();
    export_.ExportHtml();
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{kReturnQuestion});
    EXPECT_EQ(host.path, htmlPath);
    EXPECT_EQ(host.text, expectedPage());
    // Zero shows that restoreDocument was not called, so the document was never switched back and
    // then forth again.
    EXPECT_EQ(host.initialUpdates, 0);
    EXPECT_EQ(host.fileTimeRefreshes.back(), htmlPath);
    EXPECT_EQ(export_.yncFlag(), 0);
    EXPECT_EQ(settings.GetProfileInt("Settings", "YNC", -1), 0);
    EXPECT_EQ(dir.read("paper.tex"), source);
}
INSTANTIATE_TEST_SUITE_P(Answers, HtmlExportStays, testing::Values(Answer::No, Answer::Cancel));

// A reset sets the flag to 0 and is not a toggle, so the second one changes nothing. The fresh
// command reads 0 as well, which shows that the value comes from the settings and not from export_
// alone.
TEST_F(HtmlExportFlow, ResetMakesTheNextExportAsk) {
    HtmlExportCommand export_ = command();
    EXPECT_EQ(export_.yncFlag(), 1);
    export_.ResetHtmlMessage();
    EXPECT_EQ(export_.yncFlag(), 0);
    EXPECT_EQ(settings.GetProfileInt("Settings", "YNC", -1), 0);
    export_.ResetHtmlMessage();
    EXPECT_EQ(command().yncFlag(), 0);
    prompter.answers = {Answer::No};
    export_.ExportHtml();
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{kReturnQuestion});
}

TEST_F(HtmlExportFlow, FailedOpenerFallsBackToBrowsers) {
    // A result of 2 counts as a failed open and starts the browser fallback.
    runner.onShellOpen = [](const std::string&) { return 2; };
    // Accepts the second browser only. The runner logs the refused firefox launch too, hence two
    // entries, and their order is the order of the attempts.
    runner.onDetached = [](const ProcessSpec& launch) {
        return launch.program == "sensible-browser";
    };
    command().ExportHtml();
    ASSERT_EQ(runner.detached.size(), 2u);
    EXPECT_EQ(runner.detached[0].program, "firefox");
    EXPECT_EQ(runner.detached[1].program, "sensible-browser");
    for (const ProcessSpec& launch : runner.detached) {
        EXPECT_EQ(launch.arguments, std::vector<std::string>{htmlPath});
        // The working folder is the page's own folder, with the closing slash kept.
        EXPECT_EQ(launch.workingFolder, dir.path().string() + "/");
    }
    EXPECT_EQ(host.path, texPath);
}

TEST_F(HtmlExportFlow, FirstBrowserThatStartsEndsTheFallback) {
    // 32 is still a failure, like the 2 in the test above, so the fallback runs. Firefox starts,
    // and no second browser is launched.
    runner.onShellOpen = [](const std::string&) { return 32; };
    command().ExportHtml();
    ASSERT_EQ(runner.detached.size(), 1u);
    EXPECT_EQ(runner.detached[0].program, "firefox");
}

TEST_F(HtmlExportFlow, FailedSaveReturnsAtOnce) {
    // With 0 stored, a successful export would ask the return question. The empty message list
    // therefore shows that a failed save ends the run before both the opener and the question.
    settings.WriteProfileInt("Settings", "YNC", 0);
    host.saveSucceeds = false;
    command().ExportHtml();
    EXPECT_TRUE(runner.opened.empty());
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(host.path, texPath);
    EXPECT_EQ(host.text, source);
}

// The page name is the document's name with the extension changed to .html, so page.html would map
// onto itself and the export would replace its own source. It stops with a message before the host
// is asked to save.
TEST_F(HtmlExportFlow, HtmlDocumentIsNotWrittenOverItself) {
    dir.write("page.html", "<p>mine</p>");
    host.path = dir.file("page.html");
    host.text = "<p>mine</p>";
    command().ExportHtml();
    EXPECT_EQ(prompter.messageTexts(),
              std::vector<std::string>{
                  "HTML ファイルの名前が元のファイルと同じになるため、変換できません。"});
    EXPECT_TRUE(host.recent.empty());
    EXPECT_EQ(dir.read("page.html"), "<p>mine</p>");
}

TEST_F(HtmlExportFlow, UnnamedDocumentHasNothingToExport) {
    host.path.clear();
    command().ExportHtml();
    EXPECT_TRUE(host.recent.empty());
    EXPECT_TRUE(runner.opened.empty());
}

// The unclosed code stays in the page as plain text. The message is only a report: the page is
// still written and the document still returns to its source text.
TEST_F(HtmlExportFlow, MissingBraceIsReportedAndTheExportGoesOn) {
    host.text = "{\\r open";
    command().ExportHtml();
    EXPECT_EQ(prompter.messageTexts(),
              std::vector<std::string>{
                  "文字修飾 {\\・・・に対応する終わりの } がありません。修正して下さい。"});
    EXPECT_NE(dir.read("paper.html").find("{\\r open"), std::string::npos);
    EXPECT_EQ(host.text, "{\\r open");
}

TEST_F(HtmlExportFlow, CalculationModeMakesTables) {
    host.calc = true;
    host.text = "a\tb";
    command().ExportHtml();
    EXPECT_NE(dir.read("paper.html").find("<td>a</td>"), std::string::npos);
}

// The path is UTF-8 while the page is Shift-JIS, so the title has to be converted and not copied
// from the file name.
TEST_F(HtmlExportFlow, FileNameTitleIsShiftJis) {
    host.path = dir.file("論文.tex");
    host.text = "x";
    command().ExportHtml();
    // 論文 in CP932
    EXPECT_NE(dir.read("論文.html").find("<title>\x98\x5f\x95\xb6.html</title>"),
              std::string::npos);
}

// 𠮷 and 😀 have no Shift-JIS form, so they survive only if the charset, the title and the body all
// follow the document's encoding.
TEST_F(HtmlExportFlow, Utf8DocumentIsWrittenAsAUtf8Page) {
    host.path = dir.file("論文.tex");
    host.textEncoding = TextEncoding::Utf8();
    host.text = "𠮷と😀\r\n\\h2 ①髙";
    command().ExportHtml();
    std::string page = dir.read("論文.html");
    EXPECT_NE(page.find("charset=UTF-8\""), std::string::npos) << page;
    EXPECT_NE(page.find("<title>論文.html</title>"), std::string::npos) << page;
    EXPECT_NE(page.find("𠮷と😀<br> \r\n<h2> ①髙</h2>"), std::string::npos) << page;
    EXPECT_EQ(host.text, "𠮷と😀\r\n\\h2 ①髙");
}

TEST_F(HtmlExportFlow, FileNameTitleKeepsEveryCharacter) {
    struct Case {
        const char* name;
        std::string title; // as the page holds it, Shift-JIS
    };
    // The euro sign is U+20AC, 8364 in decimal, and becomes a numeric reference because Shift-JIS
    // lacks it. The byte 0xFF is not valid UTF-8, so it turns into U+FFFD, which is 65533.
    const Case cases[] = {
        {"price\xe2\x82\xac", "price&#8364;.html"},            // no Shift-JIS form
        {"\xe6\x97\xa5\xe6\x9c\xac", "\x93\xfa\x96\x7b.html"}, // in Shift-JIS
        {"a&b", "a&amp;b.html"},
        {"bad\xff", "bad&#65533;.html"},
    };
    for (const Case& c : cases) {
        const std::string tex = dir.file(std::string(c.name) + ".tex");
        dir.write(std::string(c.name) + ".tex", "x");
        host.path = tex;
        host.text = "x";
        command().ExportHtml();
        std::string page = dir.read(std::string(c.name) + ".html");
        EXPECT_NE(page.find("<title>" + c.title + "</title>"), std::string::npos) << page;
    }
}

TEST_F(HtmlExportFlow, FolderInThePagesPlaceIsLeftAlone) {
    // The folder has to exist before inside.txt can be written into it. It then occupies the
    // page's name, and the export must neither move it to .bak nor let the host switch to that
    // path.
    std::filesystem::create_directory(htmlPath);
    dir.write("paper.html/inside.txt", "kept");
    command().ExportHtml();
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"});
    EXPECT_TRUE(std::filesystem::is_directory(htmlPath));
    EXPECT_EQ(dir.read("paper.html/inside.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(htmlPath + ".bak"));
    EXPECT_TRUE(host.recent.empty());
    EXPECT_EQ(host.path, texPath);
}

} // namespace
} // namespace tsk
