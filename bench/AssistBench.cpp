// Speed of the TeX input assist: opening the completion list from a command
// file of 5,000 entries (read from disk, as each list is), and counting the
// commands of a 1 MB document as Make TeX input file does.

#include "assist/CommandFile.h"
#include "assist/InputAssist.h"
#include "assist/MakeCommandFile.h"
#include "text/TextControl.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {

// Times two jobs of the input assist on generated input. For the list, openList writes a command
// file to disk and gives the assist a FileHost that reads the file again at every request, so disk
// access belongs to the measured work. Each pass types a backslash and the key S, notes how many
// entries are listed, and resets. For the count, a generated document goes to CountDocument
// straight from memory. Fixed random seeds repeat the same input from run to run with the same
// standard library.
class MonospaceMetrics : public tsk::TextMetrics {
public:
    int charWidth(char16_t ch) const override { return ch < 0x80 ? 8 : 16; }
    int lineHeight() const override { return 16; }
    int averageCharWidth() const override { return 8; }
};

// 5,000 entries of 6 to 20 letters; `sharedLetter` puts all of them in the
// "s" group (the worst list), otherwise they spread over all 52 groups.
std::string makeCommandFile(bool sharedLetter) {
    const std::string letters = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(6, 20);
    std::uniform_int_distribution<int> letter(0, 25);
    // The heading of the first group stands here because the loop writes each later heading at the
    // end of the group before it.
    std::string file = "notes\r\n\\COMMANDS \t x\r\n%a \t\t y";
    // 5000 / 52 is 96 and the added one makes up for the remainder: 97 entries in each of 52
    // groups come to 5,044.
    const int perGroup = sharedLetter ? 5000 : 5000 / 52 + 1;
    for (std::size_t g = 0; g < letters.size(); ++g) {
        // A letter that is not filled still gets its heading, so the shared case leaves the other
        // 51 groups empty.
        const bool filled = !sharedLetter || letters[g] == 's';
        for (int i = 0; filled && i < perGroup; ++i) {
            std::string name(1, letters[g]);
            // The first letter is already in the name, so a drawn length of 6 adds five more.
            for (int k = length(random); k > 1; --k)
                name += char('a' + letter(random));
            // The number after the tab falls by one per entry, from perGroup down to 1.
            file += "\r\n" + name + "{\t" + std::to_string(perGroup - i);
        }
        // After the last letter the modulo wraps to index 0, so the file ends with a second "%a"
        // heading that has no entries.
        file += "\r\n\r\n\r\n%" + std::string(1, letters[(g + 1) % letters.size()]);
    }
    return file;
}

class FileHost : public tsk::AssistHost {
public:
    explicit FileHost(std::string path) : path_(std::move(path)) {}
    std::string readCommandFile() override { return tsk::CommandFile::Read(path_); }
    bool abcOrder() override { return abc; }
    int minimumIndex() override { return 2; }
    int listTemplateHeight() override { return 160; }
    void listChanged() override {}
    bool abc = false;

private:
    std::string path_;
};

void openList(benchmark::State& state, bool sharedLetter, bool abc) {
    const std::string path = "/tmp/tsumikage-bench-input_tex.mme";
    // The temporary stream dies at the end of this statement, which flushes and closes the file
    // before the assist can ask for it.
    std::ofstream(path, std::ios::binary) << makeCommandFile(sharedLetter);
    MonospaceMetrics metrics;
    tsk::TextControl control(metrics);
    control.SetClientSize(800, 600);
    control.SetMargins(10, 0);
    FileHost host(path);
    host.abc = abc;
    tsk::InputAssist assist(control, host);
    assist.setOn(true);
    std::size_t shown = 0;
    for (auto _ : state) {
        assist.Character('\\');
        assist.KeyDown(tsk::AssistKey{'S'});
        // Taken before Reset, which has to end the pass so that the next one starts again from the
        // backslash.
        shown = assist.list().entries.size();
        assist.Reset();
    }
    state.counters["entries"] = double(shown);
    std::remove(path.c_str());
}

void BM_OpenListOneGroupOf5000(benchmark::State& state) {
    openList(state, true, false);
}
BENCHMARK(BM_OpenListOneGroupOf5000)->Unit(benchmark::kMillisecond);

void BM_OpenListOneGroupOf5000Abc(benchmark::State& state) {
    openList(state, true, true);
}
BENCHMARK(BM_OpenListOneGroupOf5000Abc)->Unit(benchmark::kMillisecond);

void BM_OpenListFrom5000Spread(benchmark::State& state) {
    openList(state, false, false);
}
BENCHMARK(BM_OpenListFrom5000Spread)->Unit(benchmark::kMillisecond);

// About 1 MB of pLaTeX body text: paragraphs of Japanese with commands from a
// vocabulary of 400 names, inline math, environments and comments.
std::string makeDocument() {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 399);
    std::uniform_int_distribution<int> kind(0, 5);
    std::string text = "\\documentclass{jarticle}\r\n\\begin{document}\r\n";
    while (text.size() < 1000000) {
        std::string name = "cmd";
        // Writes n in base 26, lowest digit first: 399 is 15 * 26 + 9 and gives "cmdjp", while 0
        // skips the loop and leaves "cmd". No two numbers share a name.
        for (int n = pick(random); n > 0; n /= 26)
            name += char('a' + n % 26);
        // Kinds 4 and 5 both reach the default, so about a third of the pieces are plain Japanese
        // text with two commands.
        switch (kind(random)) {
        case 0:
            text += "\\section{\x8f\xcd " + name + "}\r\n";
            break;
        case 1:
            // The byte 0x5C in the Japanese text equals an ASCII backslash but is the second half
            // of a two-byte character, not the start of a command.
            text += "$\\frac{1}{2} + \\" + name + "_i$ \x82\xcc\x95\x5c\x8e\xa6\r\n";
            break;
        case 2:
            text += "\\begin{itemize}\r\n\\item \\" + name + "{x}\r\n\\end{itemize}\r\n";
            break;
        case 3:
            text += "% \\" + name + " commented out\r\n";
            break;
        default:
            text += "\x82\xa0\x82\xa2\x82\xa4 \\" + name + " \\textbf{\x93\xfa\x96\x7b}\r\n";
            break;
        }
    }
    return text + "\\end{document}\r\n";
}

void BM_CountCommands1MB(benchmark::State& state) {
    const std::string document = makeDocument();
    std::size_t sectionSize = 0;
    for (auto _ : state) {
        // A new string for each pass, so the size reported at the end is that of one call.
        std::string section;
        tsk::MakeCommandFile::CountDocument(document, section);
        sectionSize = section.size();
    }
    state.counters["bytes"] = double(document.size());
    state.counters["section"] = double(sectionSize);
}
BENCHMARK(BM_CountCommands1MB)->Unit(benchmark::kMillisecond);

} // namespace
