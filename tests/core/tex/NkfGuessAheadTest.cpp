#include "tex/NkfGuessAhead.h"

#include "EncodingTestFixture.h"
#include "document/DocumentFile.h"
#include "support/ScriptedProcessRunner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tsk;
using namespace tsk::test;

namespace {

// The editor's start: nkf's guess is asked for before the window is built, and
// the opening of the file takes it. Its nkf runs are counted.
class NkfGuessAheadTest : public EncodingTest {
protected:
    ScriptedProcessRunner counted;

    NkfGuessAheadTest() {
        counted.onHidden = [this](const ProcessSpec& launch) {
            return runner.runHidden(launch, kNkfLimit);
        };
    }

    std::unique_ptr<NkfGuessAhead> guessAhead(const std::string& name, const std::string& bytes) {
        dir.write(name, bytes);
        return std::make_unique<NkfGuessAhead>(counted, "", temp.path().string(), dir.file(name));
    }
};

} // namespace

TEST_F(NkfGuessAheadTest, OpeningTakesTheGuessMadeAheadOfTheSameBytes) {
    struct Case {
        std::string bytes;
        std::string text;
        std::string tag;
    };
    for (const Case& c : {Case{kEuc + "\n", kSjis + "\r\n", "EUC-JP"},
                          Case{kSjis + "\r\n", kSjis + "\r\n", "Shift_JIS"}}) {
        counted.hiddenRuns.clear();
        auto ahead = guessAhead("start.tex", c.bytes);
        converter.UseGuessAhead(ahead.get());
        open("start.tex", c.bytes);
        EXPECT_EQ(view.text, c.text) << c.tag;
        EXPECT_EQ(tags.current, c.tag);
        ASSERT_EQ(counted.hiddenRuns.size(), 1u) << c.tag;
        EXPECT_EQ(counted.hiddenRuns[0].arguments.back(), dir.file("start.tex"));
    }
    EXPECT_TRUE(prompter.messages.empty());
}

// A guess of other bytes would convert the file wrongly: the opening guesses
// again.
TEST_F(NkfGuessAheadTest, GuessOfBytesThatChangedSinceIsNotTaken) {
    auto ahead = guessAhead("start.tex", kEuc + "\n");
    converter.UseGuessAhead(ahead.get());
    open("start.tex", kSjis + "\r\n");
    EXPECT_EQ(view.text, kSjis + "\r\n");
    EXPECT_EQ(tags.current, "Shift_JIS");
    EXPECT_EQ(view.loads, 0);
}

TEST_F(NkfGuessAheadTest, GuessIsTakenOnceAndOnlyForItsOwnFile) {
    auto ahead = guessAhead("start.tex", kEuc + "\n");
    dir.write("other.tex", kEuc + "\n");
    EXPECT_FALSE(ahead->Take(dir.file("other.tex"), kEuc + "\n"));
    auto second = guessAhead("start.tex", kEuc + "\n");
    std::optional<std::string> output = second->Take(dir.file("start.tex"), kEuc + "\n");
    ASSERT_TRUE(output);
    EXPECT_NE(output->find("EUC-JP"), std::string::npos);
    EXPECT_FALSE(second->Take(dir.file("start.tex"), kEuc + "\n"));
}

// A FIFO would keep the guess waiting for ever, and the editor opens none of
// these files as they are.
TEST_F(NkfGuessAheadTest, OnlyFilesTheEditorOpensArePutToNkf) {
    auto utf8 = guessAhead("utf8.tex", kUtf8 + "\n");
    EXPECT_FALSE(utf8->Take(dir.file("utf8.tex"), kUtf8 + "\n"));
    // The opening takes a fitting declaration's word without nkf.
    const std::string declared = "%!TEX encoding = Shift_JIS\n" + kSjis + "\n";
    auto sjis = guessAhead("declared.tex", declared);
    EXPECT_FALSE(sjis->Take(dir.file("declared.tex"), declared));
    auto oversized = guessAhead("big.tex", std::string(DocumentFile::kMaxBytes + 1, 'a'));
    EXPECT_FALSE(oversized->Take(dir.file("big.tex"), ""));
    ASSERT_EQ(::mkfifo(dir.file("fifo.tex").c_str(), 0600), 0);
    for (const char* name : {"fifo.tex", "missing.tex"}) {
        NkfGuessAhead ahead(counted, "", temp.path().string(), dir.file(name));
        EXPECT_FALSE(ahead.Take(dir.file(name), "")) << name;
    }
    EXPECT_TRUE(counted.hiddenRuns.empty());
}
