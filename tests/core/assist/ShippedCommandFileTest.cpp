/*
 * Guards the command file that ships with the program. One test rebuilds it from a seed list and
 * the sample documents, running the maker once per document on the result of the previous run, and
 * compares the outcome with the shipped file. The others read the shipped file itself and check
 * its head, the entry offered first for a typed prefix, and the form of the names. A change to the
 * seed, a sample or the counting can therefore call for a new shipped file.
 */
#include "assist/CommandFile.h"
#include "assist/CommandFileTexts.h"
#include "assist/MakeCommandFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace tsk {
namespace {

// The source folder comes in as a compile-time macro, so the tests do not depend on the directory
// they are started from.
const std::string kSources = std::string(TSUMIKAGE_SOURCE_DIR) + "/tools/input-list-sources/";
const std::string kShipped = std::string(TSUMIKAGE_SOURCE_DIR) + "/share/input_tex.mme";

// Each document shown in turn, its result saved as the command file.
class SavingHost : public CommandFileHost {
public:
    // Keeps a reference to dir, which must outlive the host.
    SavingHost(const test::TempDir& dir, std::string text) : dir_(dir), text_(std::move(text)) {}
    // Reporting an unmodified document lets Run go on without an offer to save.
    bool isModified() const override { return false; }
    void offerToSave() override {}
    void refreshFileTime() override {}
    std::string wholeText() const override { return text_; }
    // The suggested path is ignored. Writing over the file that Run has just read makes this
    // result the old list of the next document, which is how the counts add up.
    void showResult(const std::string&, const std::string& text) override {
        dir_.write("input_tex.mme", text);
    }

private:
    const test::TempDir& dir_;
    std::string text_;
};

TEST(ShippedCommandFileTest, IsTheMakeCommandsResultOverTheSampleDocuments) {
    test::TempDir dir;
    // The seed must be in place before the first run, which would otherwise start without an old
    // list.
    dir.write("input_tex.mme", CommandFile::Read(kSources + "seed.mme"));
    for (const char* document :
         {"report.tex", "math.tex", "guide.tex", "paper-jsarticle.tex", "thesis-jsbook.tex",
          "novel-jlreq.tex", "slides-beamer.tex", "formulas-amsmath.tex"}) {
        SavingHost host(dir, CommandFile::Read(kSources + document));
        // An empty sample would add no counts, and the comparison at the end would then point at
        // the shipped file rather than at the sample.
        ASSERT_FALSE(host.wholeText().empty()) << document;
        test::ScriptedPrompter prompter;
        prompter.answers = {Answer::Yes};
        // Run with the Japanese texts, the ones the shipped file has to start with.
        MakeCommandFile(host, prompter, false).Run(dir.file("input_tex.mme"), dir.path());
    }
    EXPECT_EQ(dir.read("input_tex.mme"), CommandFile::Read(kShipped));
}

// The entry the list highlights first for a typed prefix: the first, in file
// order, of the entries of the first letter that begins with the prefix.
std::string firstOffered(const std::string& prefix) {
    static const std::string file = CommandFile::Read(kShipped);
    // The first letter is passed on in its own case, so La looks in the group L and not in l; the
    // comparison below then ignores case.
    auto entries = CommandFile::Entries(CommandFile::Section(file), prefix[0], 4);
    auto first = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
        if (entry.size() < prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            // The casts are needed because a byte of a Shift_JIS character can be negative as a
            // plain char, for which tolower is undefined.
            if (std::tolower(static_cast<unsigned char>(entry[i])) !=
                std::tolower(static_cast<unsigned char>(prefix[i])))
                return false;
        }
        return true;
    });
    // No match gives an empty string, which then fails the caller's comparison.
    if (first == entries.end())
        return {};
    // Cuts off the description. An entry without % stays whole, since find then returns npos.
    return first->substr(0, first->find('%'));
}

TEST(ShippedCommandFileTest, StartsWithTheNotesAndMarkers) {
    std::string file = CommandFile::Read(kShipped);
    EXPECT_TRUE(
        file.starts_with(CommandFileTexts::Notes(false) + CommandFileTexts::Markers(false)));
}

// Pins the order within a group for short prefixes. Expected names include the brace that belongs
// to the entry, as in section{.
TEST(ShippedCommandFileTest, OffersTheCommonCommandFirst) {
    const std::pair<const char*, const char*> expected[] = {
        {"se", "section{"}, {"su", "subsection{"}, {"te", "textbf{"},   {"fr", "frac{"},
        {"al", "alpha"},    {"gt", "gtfamily"},    {"mc", "mcfamily"},  {"no", "noindent"},
        {"hs", "hspace{"},  {"sq", "sqrt{"},       {"ka", "kanjiskip"}, {"La", "Large"}};
    for (const auto& [prefix, entry] : expected)
        EXPECT_EQ(firstOffered(prefix), entry) << prefix;
}

TEST(ShippedCommandFileTest, AnEnvironmentComesBeforeTheBareBegin) {
    for (const char* prefix : {"b", "be", "beg", "begin"}) {
        std::string entry = firstOffered(prefix);
        // The bare entry is cut to begin{ and fails the check for a closing brace, so a full
        // environment has to come first for each of the prefixes.
        EXPECT_TRUE(entry.starts_with("begin{") && entry.ends_with("}")) << prefix << ": " << entry;
    }
    std::string file = CommandFile::Read(kShipped);
    // The bare entry must be found first: a missing one would give npos, the largest value, and
    // the order check below would pass for the wrong reason.
    EXPECT_NE(file.find("\r\nbegin{%"), std::string::npos);
    EXPECT_LT(file.find("\r\nbegin{equation}"), file.find("\r\nbegin{%"));
}

// Names end where TeX ends a control word: no Japanese or other character
// that is no letter sticks to a command.
TEST(ShippedCommandFileTest, HoldsNoNameWithATrailingNonLetter) {
    // The copy is made before the temporary text from Read goes away, so the loops below do not
    // depend on it.
    std::string section(CommandFile::Section(CommandFile::Read(kShipped)));
    // The range also covers the six characters between Z and a, which isalpha skips.
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        if (!std::isalpha(static_cast<unsigned char>(letter)))
            continue;
        for (const std::string& entry : CommandFile::Entries(section, letter, 2)) {
            std::string name = entry.substr(0, entry.find('%'));
            // These names carry an argument of their own, so the rule about endings does not fit
            // them.
            if (name.starts_with("begin{") || name.starts_with("documentclass["))
                continue;
            std::size_t letters = 0;
            while (letters < name.size() && std::isalpha(static_cast<unsigned char>(name[letters])))
                ++letters;
            // What is left after the leading letters: section{ leaves a brace, section*{ leaves
            // *{, and a Japanese character stuck to a name would show up here.
            std::string rest = name.substr(letters);
            EXPECT_TRUE(rest.empty() || rest == "{" || rest == "[" || rest == "_" || rest == "^" ||
                        rest == "*{" || rest == "*[")
                << entry;
        }
    }
    // Each name is searched from the start of a line but without its end, so a longer entry that
    // begins the same way also satisfies the check. Case counts: omega and Omega are separate.
    for (const char* needed : {"textit{",
                               "texttt{",
                               "underline{",
                               "vspace{",
                               "newline",
                               "clearpage",
                               "footnotesize",
                               "mathbb{",
                               "mathcal{",
                               "infty",
                               "partial",
                               "leq",
                               "geq",
                               "neq",
                               "rightarrow",
                               "cdots",
                               "omega",
                               "Omega",
                               "textgt{",
                               "textmc{",
                               "xkanjiskip",
                               "tate",
                               "yoko",
                               "begin{eqnarray}",
                               "begin{tabbing}",
                               "begin{thebibliography}"})
        EXPECT_NE(section.find("\r\n" + std::string(needed)), std::string::npos) << needed;
}

} // namespace
} // namespace tsk
