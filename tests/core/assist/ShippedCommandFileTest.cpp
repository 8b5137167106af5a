#include "assist/CommandFile.h"
#include "assist/CommandFileTexts.h"
#include "assist/MakeCommandFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace tsk {
namespace {

const std::string kSources = std::string(TSUMIKAGE_SOURCE_DIR) + "/tools/input-list-sources/";
const std::string kShipped = std::string(TSUMIKAGE_SOURCE_DIR) + "/share/input_tex.mme";

// Each document shown in turn, its result saved as the command file.
class SavingHost : public CommandFileHost {
public:
    SavingHost(const test::TempDir& dir, std::string text) : dir_(dir), text_(std::move(text)) {}
    bool isModified() const override { return false; }
    void offerToSave() override {}
    void refreshFileTime() override {}
    std::string wholeText() const override { return text_; }
    void showResult(const std::string&, const std::string& text) override {
        dir_.write("input_tex.mme", text);
    }

private:
    const test::TempDir& dir_;
    std::string text_;
};

TEST(ShippedCommandFileTest, IsTheMakeCommandsResultOverTheSampleDocuments) {
    test::TempDir dir;
    dir.write("input_tex.mme", CommandFile::Read(kSources + "seed.mme"));
    for (const char* document : {"report.tex", "math.tex", "guide.tex"}) {
        SavingHost host(dir, CommandFile::Read(kSources + document));
        ASSERT_FALSE(host.wholeText().empty()) << document;
        test::ScriptedPrompter prompter;
        prompter.answers = {Answer::Yes};
        MakeCommandFile(host, prompter, false).Run(dir.file("input_tex.mme"), dir.path());
    }
    EXPECT_EQ(dir.read("input_tex.mme"), CommandFile::Read(kShipped));
}

TEST(ShippedCommandFileTest, OffersSectionFirstForSe) {
    std::string file = CommandFile::Read(kShipped);
    ASSERT_TRUE(
        file.starts_with(CommandFileTexts::Notes(false) + CommandFileTexts::Markers(false)));
    auto entries = CommandFile::Entries(CommandFile::Section(file), 's', 4);
    auto first = std::find_if(entries.begin(), entries.end(), [](const std::string& entry) {
        return entry.size() >= 2 && (entry[0] | 0x20) == 's' && (entry[1] | 0x20) == 'e';
    });
    ASSERT_NE(first, entries.end());
    EXPECT_TRUE(first->starts_with("section{%"));
    EXPECT_GT(entries.size(), 4u);
}

} // namespace
} // namespace tsk
