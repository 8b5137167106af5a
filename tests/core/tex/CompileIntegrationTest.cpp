// The compile pipeline with the real TeX Live programs on Shift-JIS and UTF-8
// documents.
#include "TexTestSupport.h"
#include "process/PosixProcessRunner.h"
#include "tex/LibSyncTex.h"
#include "tex/TexMessages.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iconv.h>
#include <iterator>
#include <map>
#include <unistd.h>

namespace tsk::test {
namespace {

using Names = std::vector<std::string>;
using Environment = std::vector<std::pair<std::string, std::string>>;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        auto end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// pdftotext breaks lines between numbers and titles; compare without blanks.
std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\f')
            out += c;
    return out;
}

std::string toShiftJis(const std::string& utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    std::size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    EXPECT_NE(done, static_cast<std::size_t>(-1));
    out.resize(out.size() - outLeft);
    return out;
}

// Shift-JIS with CR LF line ends, as the editor saves a document.
std::string document(const std::string& utf8) {
    std::string crlf;
    for (char c : utf8) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return toShiftJis(crlf);
}

// Points one of our standard streams elsewhere for the lifetime of the
// object; the programs inherit it. Their input never waits on a terminal.
class Redirect {
public:
    Redirect(int fd, const std::string& path, int flags) : fd_(fd), saved_(dup(fd)) {
        int file = open(path.c_str(), flags, 0600);
        dup2(file, fd_);
        close(file);
    }
    ~Redirect() {
        dup2(saved_, fd_);
        close(saved_);
    }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    int fd_;
    int saved_;
};

// The real runner, recording which programs ran; nothing is opened on screen.
class RecordingRunner : public PosixProcessRunner {
public:
    Names programs;
    Names opened;
    Names notes;
    std::vector<ProcessSpec> specs;

    int runAndWait(const ProcessSpec& launch) override {
        specs.push_back(launch);
        int exit = PosixProcessRunner::runAndWait(launch);
        if (exit != -1)
            programs.push_back(launch.program.substr(launch.program.rfind('/') + 1));
        return exit;
    }
    void note(const std::string& line) override { notes.push_back(line); }
    int shellOpen(const std::string& target) override {
        opened.push_back(target);
        return kShellOpenStarted;
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(programs.begin(), programs.end(), name));
    }
};

// The sample document: contents, labels, a citation through pbibtex and an
// index through mendex (UTF-8 here; written out in Shift-JIS).
std::string sample(const char* name) {
    std::ifstream in(std::string(TSUMIKAGE_TEST_DATA) + "/sample/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
const std::string kFullDocument = sample("doc.tex");
const std::string kBibliography = sample("refs.bib");

// In the bibliography but cited only after a change.
const char* const kSecondBook = R"(@book{ogai,
  author = {森 鴎外},
  title = {舞姫},
  publisher = {民友社},
  year = {1890}
}
)";

class CompileIntegrationTest : public ::testing::Test {
protected:
    TempDir dir;
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
    RecordingRunner runner;
    FakeTexDialogs dialogs;
    FakeTexHost host;
    std::unique_ptr<TexTools> tools;
    std::unique_ptr<CompilePipeline> pipeline;
    std::unique_ptr<PdfOutput> pdf;

    void SetUp() override {
        for (const char* program :
             {"platex", "pbibtex", "mendex", "dvipdfmx", "pdftotext", "uplatex", "upbibtex"})
            if (!onPath(program))
                GTEST_SKIP() << program << " is not on PATH: TeX Live or poppler-utils missing";
        settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
        settings.WriteProfileInt("Settings", "PdfNeShow", 1);
        settings.WriteProfileInt("Settings", "PdfSizeNo", 1);
        host.path = dir.file("doc.tex");
        host.logPane = true;
        build();
    }

    // The pipeline in quick mode (the default) or following every rule.
    void build(bool quick = true) {
        settings.WriteProfileInt("Settings", "QuickCompile", quick ? 1 : 0);
        tools = std::make_unique<TexTools>(settings, prompter, runner, dialogs, false, "/opt");
        pipeline = std::make_unique<CompilePipeline>(host, *tools, prompter, settings);
        pdf = std::make_unique<PdfOutput>(host, *tools, *pipeline, prompter, runner, dialogs,
                                          settings);
    }

    void writeDocument(const std::string& utf8) {
        host.text = document(utf8);
        dir.write("doc.tex", host.text);
    }

    // Runs `action` with the programs' input taken from `input` and their
    // output kept out of the test report.
    template <typename Action>
    auto quietly(const std::string& input, Action action) {
        Redirect in(STDIN_FILENO, input, O_RDONLY);
        Redirect out(STDOUT_FILENO, dir.file("console.txt"), O_WRONLY | O_CREAT | O_APPEND);
        Redirect err(STDERR_FILENO, dir.file("console.txt"), O_WRONLY | O_CREAT | O_APPEND);
        return action();
    }
    int compile() {
        runner.programs.clear();
        return quietly("/dev/null", [this] { return pipeline->CompileDocument(); });
    }

    void expectSyncBothWays(const std::string& pdfPath, const std::string& main,
                            const std::string& chapter);

    std::string pdfText(const std::string& folder = {}) {
        PosixProcessRunner plain;
        auto result =
            plain.runHidden({"pdftotext", {"doc.pdf", "-"}, dir.path().string() + "/" + folder, {}},
                            std::chrono::seconds(30));
        EXPECT_EQ(result.outcome, HiddenOutcome::Finished);
        return result.standardOutput;
    }
};

TEST_F(CompileIntegrationTest, JapaneseDocumentWithContentsCitationAndIndexBecomesAPdf) {
    build(false);
    writeDocument(kFullDocument);
    dir.write("refs.bib", toShiftJis(kBibliography));

    // Clean folder: BibTeX for the missing .bbl and a rerun, MakeIndex for
    // the new .idx and a rerun, one more for the new table of contents.
    EXPECT_EQ(compile(), 1) << dir.read("doc.log");
    EXPECT_EQ(runner.programs,
              (Names{"platex", "pbibtex", "platex", "mendex", "platex", "platex"}));
    EXPECT_EQ(pipeline->lastCompilerRuns(), 4);
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messageTexts().front();
    for (const auto& launch : runner.specs)
        EXPECT_EQ(launch.environment.at(0).second, "sjis");

    EXPECT_EQ(quietly("/dev/null", [this] { return pdf->MakePdf(); }), 1);
    std::string text = withoutBlanks(pdfText());
    for (const char* expected :
         {"吾輩は猫である。名前はまだ無い。", "どこで生れたかとんと見当がつかぬ。",
          "第2節と文献[1]を参照", "目次1はじめに12つぎに1", "[1]夏目漱石.吾輩は猫である.",
          "索引見当,1猫,1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("??"), std::string::npos) << text;
    EXPECT_EQ(host.logPaneTexts.back(), dir.read("doc.log"));

    // A one-word edit: the .aux names the bibliography, the .idx is rewritten,
    // the table of contents stays.
    std::string edited = kFullDocument;
    edited.replace(edited.find("見当"), std::string("見当").size(), "検討");
    writeDocument(edited);
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runner.programs, (Names{"platex", "pbibtex", "platex", "mendex", "platex"}));
}

// The sample document in two folders, compiled by content in one and by every
// rule in the other, after the same changes: the quick mode runs platex no
// more often, and the PDFs read the same.
TEST_F(CompileIntegrationTest, QuickModeRunsLessAndMakesTheSamePdf) {
    std::string text = kFullDocument;
    std::string bib = kBibliography + kSecondBook;
    bool deleteBbl = false;
    auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        int quickRuns;
        int everyRuns;
    };
    const Step steps[] = {
        {"clean folder", [] {}, 3, 4},
        {"one-word edit", [&] { replace("見当", "検討"); }, 1, 3},
        {"new citation", [&] { replace("を参照。", "と\\cite{ogai}を参照。"); }, 3, 3},
        {"new index entry", [&] { replace("無い", "無い\\index{なまえ@名前}"); }, 2, 3},
        {"new section",
         [&] { replace("\\bibliographystyle", "\\section{おわりに}\n\\bibliographystyle"); }, 2, 4},
        {"changed .bib entry", [&] { bib.replace(bib.find("大倉書店"), 12, "服部書店"); }, 2, 3},
        // Without the .bbl the citations are undefined in the first run, so
        // LaTeX reports changed labels after the second.
        {"deleted .bbl", [&] { deleteBbl = true; }, 3, 3},
    };
    for (const char* folder : {"quick", "every"})
        std::filesystem::create_directory(dir.path() / folder);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        std::map<std::string, std::string> texts;
        for (const char* folder : {"quick", "every"}) {
            std::string sub = std::string(folder) + "/";
            host.text = document(text);
            dir.write(sub + "doc.tex", host.text);
            dir.write(sub + "refs.bib", toShiftJis(bib));
            if (deleteBbl)
                std::filesystem::remove(dir.path() / (sub + "doc.bbl"));
            host.path = dir.file(sub + "doc.tex");
            if (pipeline->quickCompile() != (sub == "quick/"))
                pipeline->toggleQuickCompile();
            EXPECT_EQ(compile(), 1) << folder;
            int runs = runner.count("platex");
            EXPECT_EQ(runs, sub == "quick/" ? step.quickRuns : step.everyRuns) << folder;
            EXPECT_EQ(quietly("/dev/null", [this] { return pdf->MakePdf(); }), 1);
            texts[folder] = pdfText(folder);
        }
        deleteBbl = false;
        EXPECT_EQ(texts["quick"], texts["every"]);
        EXPECT_EQ(texts["quick"].find("?"), std::string::npos) << texts["quick"];
    }
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_NE(std::find(runner.notes.begin(), runner.notes.end(),
                        "→ platex: .bbl が変わりました、.ind が変わりました"),
              runner.notes.end());
}

// The same document with a citation and an index, kept in each encoding: a
// Shift_JIS one for platex as always, and a UTF-8 one for uplatex with what
// JIS X 0208 lacks (𠮷, 髙, ①) and an emoji in a comment. The programs read
// the encoding from PTEX_KANJI_ENC alone; a UTF-8 run takes upbibtex.
TEST_F(CompileIntegrationTest, EachEncodingCompilesWithItsProgramsToAPdfThatHoldsItsText) {
    struct Row {
        const char* name;
        TextEncoding encoding;
        std::string documentBytes;
        std::string bibBytes;
        Names programs;
        const char* kanji;
        Names printed;
    };
    const std::string utf8Document = "% !TeX program = uplatex\n"
                                     "\\documentclass{ujarticle}\n"
                                     "\\usepackage{makeidx}\n"
                                     "\\makeindex\n"
                                     "\\begin{document}\n"
                                     "% 絵文字 😀 もコメントなら読み飛ばされる\n"
                                     "𠮷野家の髙橋さん①\\index{たかはし@髙橋}と"
                                     "\\cite{taka}を参照。\n"
                                     "\\bibliographystyle{jplain}\n"
                                     "\\bibliography{refs}\n"
                                     "\\printindex\n"
                                     "\\end{document}\n";
    const std::string utf8Bib = "@book{taka,\n  author = {髙橋 𠮷郎},\n"
                                "  yomi = {たかはし よしろう},\n  title = {①の本},\n"
                                "  publisher = {出版社},\n  year = {2020}\n}\n";
    std::string sjisDocument = utf8Document.substr(utf8Document.find('\n') + 1);
    std::string sjisBib = utf8Bib;
    auto replaceAll = [](std::string& text, const std::string& from, const std::string& to) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to);
    };
    for (std::string* text : {&sjisDocument, &sjisBib}) {
        replaceAll(*text, "ujarticle", "jarticle");
        replaceAll(*text, " 😀", "");
        replaceAll(*text, "𠮷", "吉");
        replaceAll(*text, "髙", "高");
        replaceAll(*text, "①", "一");
    }
    const Row rows[] = {
        {"Shift_JIS",
         TextEncoding::ShiftJis(),
         document(sjisDocument),
         toShiftJis(sjisBib),
         {"platex", "pbibtex", "mendex", "platex", "platex"},
         "sjis",
         {"吉野家の高橋さん一と[1]を参照。", "[1]高橋吉郎.一の本.出版社,2020.", "索引高橋,1"}},
        {"UTF-8",
         TextEncoding::Utf8(),
         utf8Document,
         utf8Bib,
         {"uplatex", "upbibtex", "mendex", "uplatex", "uplatex"},
         "utf8",
         {"𠮷野家の髙橋さん①と[1]を参照。", "[1]髙橋𠮷郎.①の本.出版社,2020.", "索引髙橋,1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::path folder = dir.path() / row.name;
        std::filesystem::create_directory(folder);
        host.path = (folder / "doc.tex").string();
        host.text = row.documentBytes;
        host.encoding = row.encoding;
        std::ofstream(host.path, std::ios::binary) << row.documentBytes;
        std::ofstream(folder / "refs.bib", std::ios::binary) << row.bibBytes;
        runner.specs.clear();

        ASSERT_EQ(compile(), 1) << dir.read(std::string(row.name) + "/doc.log");
        EXPECT_EQ(runner.programs, row.programs);
        EXPECT_TRUE(prompter.messages.empty()) << prompter.messageTexts().front();
        for (const auto& launch : runner.specs) {
            EXPECT_EQ(launch.environment, (Environment{{"PTEX_KANJI_ENC", row.kanji}}))
                << launch.program;
            EXPECT_EQ(launch.arguments.back().find("doc"), 0u) << launch.program;
            EXPECT_EQ(launch.arguments.size(), 1u) << launch.program;
        }
        // The log pane gets the log as TeX wrote it, in the document's encoding.
        EXPECT_EQ(host.logPaneTexts.back(), dir.read(std::string(row.name) + "/doc.log"));

        EXPECT_EQ(quietly("/dev/null", [this] { return pdf->MakePdf(); }), 1);
        std::string text = withoutBlanks(pdfText(row.name));
        for (const std::string& expected : row.printed)
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        EXPECT_EQ(text.find("?"), std::string::npos) << text;
    }
}

TEST_F(CompileIntegrationTest, TableOfContentsNeedsOneRerun) {
    writeDocument("\\documentclass{jarticle}\n\\begin{document}\n\\tableofcontents\n"
                  "\\section{日本語の見出し}\n本文です。\n\\end{document}\n");
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runner.count("platex"), 2);
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runner.count("platex"), 1);
}

// The first compile of a document with an index: the options box opens with
// nothing to offer, and OK runs mendex without a style. A style named in the
// options that is nowhere to be found is reported as such.
TEST_F(CompileIntegrationTest, IndexStyleThatIsNotThereIsNamedAsTheCause) {
    const std::string indexed = "\\documentclass{jarticle}\n\\usepackage{makeidx}\n\\makeindex\n"
                                "\\begin{document}\n索引\\index{さくいん@索引}\n\\printindex\n"
                                "\\end{document}\n";
    settings.WriteProfileInt("Settings", "MkIdxNvr", 0);
    build();
    writeDocument(indexed);
    dialogs.makeIndexAnswers = {MakeIndexOptionsData{"", 0}};
    prompter.answers = {Answer::Ok};
    EXPECT_EQ(compile(), 1);
    ASSERT_EQ(dialogs.makeIndexShown.size(), 1u);
    EXPECT_EQ(dialogs.makeIndexShown[0].options, "");
    EXPECT_EQ(runner.count("mendex"), 1);
    EXPECT_TRUE(prompter.messages.empty());

    settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
    settings.WriteProfileString("Settings", "MkIdxOpt", std::string("-s myindex"));
    build();
    std::filesystem::remove(dir.path() / "doc.ind");
    compile();
    // Each run of MakeIndex that fails says so.
    Names messages = prompter.messageTexts();
    ASSERT_FALSE(messages.empty());
    for (const std::string& message : messages)
        EXPECT_EQ(message, formatTexMessage(texmsg::kIndexStyleMissing.japanese, "myindex"));
}

// The error comes after the first page is out, so a DVI file is written.
TEST_F(CompileIntegrationTest, AnErrorLeftWithXFailsWithoutAMessage) {
    writeDocument("\\documentclass{jarticle}\n\\begin{document}\n日本語\\clearpage\n"
                  "\\undefinedmacro\n\\end{document}\n");
    dir.write("answer.txt", "x\n");
    int result = quietly(dir.file("answer.txt"), [this] { return pipeline->CompileDocument(); });
    EXPECT_EQ(result, 0);
    EXPECT_NE(dir.read("doc.log").find("\n? x"), std::string::npos);
    EXPECT_EQ(runner.count("platex"), 1);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(host.events.empty());
}

// No page is out when TeX stops at the end of its input: no DVI file.
TEST_F(CompileIntegrationTest, AnErrorWithNoAnswerFailsAndShowsTheLog) {
    writeDocument("\\documentclass{jarticle}\n\\begin{document}\n\\undefinedmacro\n"
                  "\\end{document}\n");
    EXPECT_EQ(compile(), 0);
    EXPECT_EQ(runner.count("platex"), 1);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(host.events, (Names{"text", "hint 190", "scroll"}));
}

TEST_F(CompileIntegrationTest, ShowPdfFromNothingCompilesConvertsAndOpens) {
    writeDocument("\\documentclass{jarticle}\n\\begin{document}\n漢字かな交じり文。\n"
                  "\\end{document}\n");
    quietly("/dev/null", [this] {
        pdf->ShowPdf();
        return 0;
    });
    EXPECT_EQ(runner.programs, (Names{"platex", "dvipdfmx"}));
    EXPECT_EQ(runner.opened, Names{dir.file("doc.pdf")});
    EXPECT_NE(pdfText().find("漢字かな交じり文。"), std::string::npos);
}

// Where pdftotext finds a paragraph holding `text`: its page (from 1) and
// box in points from the page's top-left corner.
std::optional<PdfSpot> findInPdf(const std::string& bboxXml, const std::string& text) {
    int page = 0;
    for (std::size_t at = 0; (at = bboxXml.find('<', at)) != std::string::npos; ++at) {
        if (bboxXml.compare(at, 6, "<page ") == 0)
            ++page;
        if (bboxXml.compare(at, 6, "<word ") != 0)
            continue;
        std::size_t close = bboxXml.find('>', at);
        std::size_t end = bboxXml.find("</word>", close);
        if (bboxXml.substr(close + 1, end - close - 1).find(text) == std::string::npos)
            continue;
        auto number = [&](const char* name) {
            std::size_t value = bboxXml.find(name, at) + std::string(name).size() + 2;
            return std::stod(bboxXml.substr(value));
        };
        double left = number("xMin"), top = number("yMin");
        return PdfSpot{page, left, top, number("xMax") - left, number("yMax") - top};
    }
    return std::nullopt;
}

// Forward: each line lands on its page, at the height of its paragraph.
// Inverse: the middle of a paragraph names its file and line.
void CompileIntegrationTest::expectSyncBothWays(const std::string& pdfPath, const std::string& main,
                                                const std::string& chapter) {
    PosixProcessRunner plain;
    std::string boxes =
        plain.runHidden({"pdftotext", {"-bbox", pdfPath, "-"}, {}, {}}, std::chrono::seconds(30))
            .standardOutput;
    LibSyncTex sync(pdfPath);

    struct Forward {
        std::string file;
        int line;
        const char* paragraph;
    };
    for (const Forward& forward :
         {Forward{main, 3, "一ページ目の最初の段落"}, Forward{chapter, 3, "入力ファイルの段落"},
          Forward{main, 7, "二ページ目の上の段落"}, Forward{main, 10, "二ページ目の下の段落"},
          Forward{chapter, 1, "入力ファイルの段落"}}) {
        SCOPED_TRACE(forward.paragraph);
        auto printed = findInPdf(boxes, forward.paragraph);
        auto found = sync.pdfSpot(forward.file, forward.line);
        ASSERT_TRUE(printed && found) << boxes;
        EXPECT_EQ(found->page, printed->page);
        EXPECT_NEAR(found->top + found->height / 2, printed->top + printed->height / 2, 6.0);
    }
    EXPECT_EQ(findInPdf(boxes, "二ページ目の下の段落")->page, 2);

    struct Inverse {
        const char* paragraph;
        std::string file;
        int line;
    };
    for (const Inverse& inverse :
         {Inverse{"一ページ目の最初の段落", main, 3}, Inverse{"入力ファイルの段落", chapter, 3},
          Inverse{"二ページ目の下の段落", main, 10}}) {
        SCOPED_TRACE(inverse.paragraph);
        auto printed = findInPdf(boxes, inverse.paragraph);
        ASSERT_TRUE(printed);
        auto source = sync.sourceSpot(printed->page, printed->left + printed->width / 2,
                                      printed->top + printed->height / 2);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->file, inverse.file);
        EXPECT_EQ(source->line, inverse.line);
    }
    EXPECT_FALSE(sync.pdfSpot(dir.file("other.tex"), 3));
}

// A two-page document in a Japanese folder with an \input file, in each
// encoding with its engine (the UTF-8 one with characters Shift_JIS lacks);
// pdftotext says where each paragraph is, synctex must agree in both
// directions.
TEST_F(CompileIntegrationTest, SyncTexLinksSourceLinesAndPdfPlacesBothWays) {
    struct Row {
        const char* folder;
        const char* main;
        const char* compiler;
        const char* documentClass;
        const char* extra; // text before each paragraph
        TextEncoding encoding;
        std::string encode(const std::string& utf8) const {
            return encoding.isUtf8() ? utf8 : document(utf8);
        }
    };
    const Row rows[] = {
        {"日本語の原稿", "本文", "platex", "jarticle", "", TextEncoding::ShiftJis()},
        {"資料", "論文", "uplatex", "ujarticle", "𠮷髙①", TextEncoding::Utf8()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.compiler);
        host.encoding = row.encoding;
        settings.WriteProfileString("Settings", "TeX", std::string(row.compiler));
        build();
        std::filesystem::path folder = dir.path() / row.folder;
        std::filesystem::create_directory(folder);
        std::string main = (folder / (std::string(row.main) + ".tex")).string();
        std::string chapter = (folder / "第二章.tex").string();
        std::string extra = row.extra;
        std::ofstream(main, std::ios::binary)
            << row.encode("\\documentclass{" + std::string(row.documentClass) +
                          "}\n"
                          "\\begin{document}\n" +
                          extra +
                          "一ページ目の最初の段落です。\n"
                          "\n"
                          "\\input{第二章}\n"
                          "\\newpage\n" +
                          extra +
                          "二ページ目の上の段落です。\n"
                          "\n"
                          "\\vspace*{12cm}\n" +
                          extra +
                          "二ページ目の下の段落です。\n"
                          "\\end{document}\n");
        std::ofstream(chapter, std::ios::binary)
            << row.encode("% 入力ファイル\n"
                          "\n" +
                          extra + "入力ファイルの段落です。\n");
        host.path = main;
        host.text = row.encode("\\documentclass{jarticle}\n");
        tools->setSyncTex(true);
        runner.specs.clear();
        ASSERT_EQ(compile(), 1) << dir.read(std::string(row.folder) + "/" + row.main + ".log");
        ASSERT_EQ(quietly("/dev/null", [this] { return pdf->MakePdf(); }), 1);
        EXPECT_EQ(runner.specs.front().arguments, (Names{"-synctex=1", row.main}));
        std::string pdfPath = (folder / (std::string(row.main) + ".pdf")).string();
        expectSyncBothWays(pdfPath, main, chapter);
    }
}

} // namespace
} // namespace tsk::test
