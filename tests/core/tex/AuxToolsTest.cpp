/*
 * Exercises the spell check, WinTpic, command prompt and web search launchers without starting the
 * real programs. One temporary folder plays the installation, another holds paper.tex, opened in a
 * real Document with a fake view attached. The scripted runner records launches by kind: runs for
 * programs that are waited for, detached for those left running, opened for addresses handed to
 * the system. A test sets the runner's callbacks to decide how a program behaves, calls the tool,
 * then compares the launches, the messages and what reached the view. The last test swaps in the
 * real runner to see the arguments a program receives.
 */
#include "tex/AuxTools.h"

#include "document/Document.h"
#include "process/PosixProcessRunner.h"
#include "process/ProcessTestHelpers.h"
#include "settings/SettingsStore.h"
#include "support/FakeView.h"
#include "support/ScriptedProcessRunner.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <utime.h>

using namespace tsk;
using tsk::test::eventually;
using tsk::test::FakeView;
using tsk::test::ScopedEnv;
using tsk::test::ScriptedProcessRunner;
using tsk::test::ScriptedPrompter;
using tsk::test::TempDir;
using tsk::test::writeScript;

namespace {

struct AuxToolsTest : ::testing::Test {
    TempDir inst;
    TempDir dir;
    // The order of the members matters: settings needs dir, and document takes settings and
    // prompter, so each must be declared before its user.
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
    ScriptedProcessRunner runner;
    FakeView view;
    Document document{settings, prompter};

    AuxToolsTest() {
        document.AddView(&view);
        std::filesystem::create_directory(inst.path() / "ISpell");
        // Empty scripts are enough, since the scripted runner does not execute them; the tool only
        // has to find them.
        inst.write("ISpell/ispell_us.sh", "");
        inst.write("ISpell/ispell_uk.sh", "");
        inst.write("HelpSpl.log", "help");
        dir.write("paper.tex", "teh text");
        document.OnOpenDocument(dir.file("paper.tex"));
        document.SetPathName(dir.file("paper.tex"));
        // Starts the count after the setup, so a test can read loads as the reloads caused by the
        // tool alone.
        view.loads = 0;
    }

    // Each call builds a new object over the same settings, so the choices a test writes to the
    // settings beforehand reach the tool it creates next.
    AuxTools tools(bool english = false) {
        return AuxTools(runner, prompter, settings, inst.path().string(), "/opt/tsumikage",
                        "/usr/bin/xterm", english);
    }

    // The spell checker as a test plays it: corrects the file, leaving a backup.
    void checkerCorrects() {
        runner.onRun = [this](const ProcessSpec&) {
            // The old file is renamed rather than copied, so the corrected text lands in a newly
            // created paper.tex, and 0 reports success. A check thus leaves both signs of a
            // change: a fresh .bak and a new file.
            std::filesystem::rename(dir.file("paper.tex"), dir.file("paper.tex.bak"));
            dir.write("paper.tex", "the text");
            return 0;
        };
    }
};

} // namespace

TEST_F(AuxToolsTest, FirstSpellCheckThatChangesTheFileReloadsIt) {
    TempDir home;
    // The message names the folder and file of the personal dictionary. ispell takes these from
    // HOME and WORDLIST, so both are fixed here; otherwise the result would depend on who runs the
    // test.
    ScopedEnv homeFolder("HOME", home.path().string());
    ScopedEnv wordList("WORDLIST", std::nullopt);
    checkerCorrects();
    AuxTools spell = tools(true);
    spell.RunSpellCheck(document);

    // The settings are untouched, so the description is shown by default. It is started detached
    // and does not hold up the check, which is the one entry in runs.
    ASSERT_EQ(runner.detached.size(), 1u);
    EXPECT_EQ(runner.detached[0].program, "/opt/tsumikage");
    EXPECT_EQ(runner.detached[0].arguments,
              (std::vector<std::string>{"-w0", "-m0", inst.file("HelpSpl.log")}));
    ASSERT_EQ(runner.runs.size(), 1u);
    EXPECT_EQ(runner.runs[0].program, "/usr/bin/xterm");
    // The script is given by its full path but the document by its bare name, which works because
    // the working folder is the document's own.
    EXPECT_EQ(runner.runs[0].arguments,
              (std::vector<std::string>{"-e", inst.file("ISpell/ispell_us.sh"), "paper.tex"}));
    EXPECT_EQ(runner.runs[0].workingFolder, dir.path().string() + "/");
    // ispell keeps the added words in the home folder, named after the dictionary.
    EXPECT_EQ(prompter.messageTexts(),
              std::vector<std::string>{"The original file is saved as *.bak by ISpell. "
                                       "\nPersonal dictionary is in " +
                                       home.path().string() + "/ as .ispell_american"});
    EXPECT_EQ(view.text, "the text");
    EXPECT_EQ(view.hints, std::vector<int>{0});
}

TEST_F(AuxToolsTest, UnchangedFileWithAnOldBackupIsNotReloaded) {
    dir.write("paper.tex.bak", "older");
    struct utimbuf old {
        // Access and modification time, both far in the past. The backup exists but is clearly not
        // from this check, so its mere presence must not count as a correction.
        1000000000, 1000000000
    };
    ::utime(dir.file("paper.tex.bak").c_str(), &old);
    settings.WriteProfileInt("Settings", "Spell", 0);
    settings.WriteProfileInt("Settings", "SplDic", 0);
    // No onRun is set, so paper.tex stays as it was. The view still gets its hint 0 below, but no
    // load.
    tools().RunSpellCheck(document);
    EXPECT_TRUE(runner.detached.empty()) << "no description with Spell = 0";
    ASSERT_EQ(runner.runs.size(), 1u);
    EXPECT_EQ(runner.runs[0].arguments[1], inst.file("ISpell/ispell_uk.sh"));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(view.loads, 0);
    EXPECT_EQ(view.hints, std::vector<int>{0});
}

TEST_F(AuxToolsTest, ModifiedDocumentAnsweredNoRunsNothing) {
    document.SetModifiedFlag();
    prompter.answers = {Answer::No};
    // Set although nothing should run: if the check started in spite of the No, the text would
    // become "the text" and the last expectation would catch it.
    checkerCorrects();
    tools().RunSpellCheck(document);
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_EQ(view.text, "teh text");
}

TEST_F(AuxToolsTest, FailedCheckOrMissingScriptLeavesTheDocument) {
    // Leaves a new backup but returns 1. The backup alone must not lead to a reload when the check
    // failed.
    runner.onRun = [this](const ProcessSpec&) {
        dir.write("paper.tex.bak", "x");
        return 1;
    };
    settings.WriteProfileInt("Settings", "Spell", 0);
    tools().RunSpellCheck(document);
    EXPECT_EQ(view.loads, 0);

    // The British script is still there. The check needs the script of the chosen dictionary, here
    // the American one by default, and does not fall back to the other, though the message names
    // both.
    std::filesystem::remove(inst.file("ISpell/ispell_us.sh"));
    runner.runs.clear();
    tools().RunSpellCheck(document);
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_EQ(prompter.messageTexts().back(),
              "ispell_us.sh (米) または ispell_uk.sh (英) ファイルが見つかりません！\nISpell "
              "のフォルダを " +
                  inst.path().string() + " に置いて下さい！！");
    // One hint for each of the two calls, the failed check and the missing script alike.
    EXPECT_EQ(view.hints, (std::vector<int>{0, 0}));
}

TEST_F(AuxToolsTest, TogglesAreStored) {
    AuxTools aux = tools();
    EXPECT_TRUE(aux.usDictionary());
    EXPECT_TRUE(aux.showsDescription());
    aux.ToggleDictionary();
    aux.ToggleDescription();
    EXPECT_FALSE(aux.usDictionary());
    EXPECT_FALSE(aux.showsDescription());
    // The default 9 differs from both states of the switch, so 0 can only be a stored value.
    EXPECT_EQ(settings.GetProfileInt("Settings", "SplDic", 9), 0);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Spell", 9), 0);
}

TEST_F(AuxToolsTest, WinTpicAndTheCommandPrompt) {
    tools(true).LaunchWinTpic(dir.path().string() + "/");
    EXPECT_EQ(prompter.messageTexts().back(),
              "Failed to find WinTpic (wtpic) !\n Please install as [" + inst.path().string() +
                  "/WinTpic/wtpic]");
    std::filesystem::create_directory(inst.path() / "WinTpic");
    writeScript(inst, "WinTpic/wtpic", "exit 0");
    prompter.messages.clear();
    tools().LaunchWinTpic("/docs/");
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_EQ(runner.detached.size(), 1u);
    EXPECT_EQ(runner.detached[0].workingFolder, "/docs/");

    tools().OpenCommandPrompt("/main/");
    // Index 1, because the WinTpic launch above is still recorded as the first entry.
    EXPECT_EQ(runner.detached[1].program, "/usr/bin/xterm");
    EXPECT_TRUE(runner.detached[1].arguments.empty());
    EXPECT_EQ(runner.detached[1].workingFolder, "/main/");
}

TEST_F(AuxToolsTest, SearchUrlEncodesTheWholeSelection) {
    // The selection is Shift_JIS unless an encoding is given: the bytes 93 FA are 日, which becomes
    // E6 97 A5 in UTF-8 and only then is percent-encoded. CR and LF are kept as %0D%0A.
    EXPECT_EQ(AuxTools::SearchUrl("www.google.com", "a b\"c&d#e\r\nf\x93\xfa"),
              "https://www.google.com/search?q=a%20b%22c%26d%23e%0D%0Af%E6%97%A5");
    // A UTF-8 selection goes as it is, characters Shift_JIS lacks included.
    EXPECT_EQ(AuxTools::SearchUrl("www.google.com", "日 𠮷", TextEncoding::Utf8()),
              "https://www.google.com/search?q=%E6%97%A5%20%F0%A0%AE%B7");
    settings.WriteProfileString("Settings", "SearchHost", std::string("search.example"));
    // Makes every way but the last fail: the system opener returns an error code, then firefox
    // does not start, so sensible-browser is tried. Each attempt is recorded, which shows the
    // order.
    runner.onShellOpen = [](const std::string&) { return 2; };
    runner.onDetached = [](const ProcessSpec& launch) { return launch.program != "firefox"; };
    tools().SearchWeb("x y");
    const std::string url = "https://search.example/search?q=x%20y";
    EXPECT_EQ(runner.opened, std::vector<std::string>{url});
    ASSERT_EQ(runner.detached.size(), 2u);
    EXPECT_EQ(runner.detached[0].arguments, std::vector<std::string>{url});
    EXPECT_EQ(runner.detached[1].program, "sensible-browser");
}

TEST(AuxToolsSearchTest, TheOpenerGetsTheAddressAsOneArgument) {
    TempDir dir;
    SettingsStore settings(dir.file("settings.json"));
    ScriptedPrompter prompter;
    PosixProcessRunner runner;
    const std::string record = dir.file("argv");
    // The script writes the number of its arguments, then each on a line of its own. An address
    // split at a blank or a quote would give a count above 1.
    writeScript(dir, "opener", "printf '%s\\n' \"$#\" \"$@\" > '" + record + "'");
    ScopedEnv opener("TSUMIKAGE_OPEN", dir.file("opener"));
    AuxTools tools(runner, prompter, settings, dir.path().string(), "", "xterm", false);
    tools.SearchWeb("say \"hi\" & #1\r\nnext");
    // The opener is not waited for, and the shell creates the file before printf fills it, so the
    // test waits for content and not just for the file.
    ASSERT_TRUE(eventually([&] { return !dir.read("argv").empty(); }));
    EXPECT_EQ(dir.read("argv"),
              "1\nhttps://www.google.com/search?q=say%20%22hi%22%20%26%20%231%0D%0Anext\n");
}
