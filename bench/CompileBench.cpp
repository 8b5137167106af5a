// platex runs and wall time of one compile of the sample document (contents,
// labels, a citation through pbibtex, an index through mendex): this editor's
// pipeline by content (quick) and by every rule, and `latexmk -pdfdvi` with
// the same programs; from a clean folder and after a one-word edit. Needs
// TeX Live and latexmk; the times are whole compiles, not just platex.
#include "process/ChildProcess.h"
#include "process/PosixProcessRunner.h"
#include "sjis/Cp932Codec.h"
#include "tex/TexTestSupport.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace tsk;

enum Tool { kQuick, kEveryRule, kLatexmk };
enum Situation { kClean, kAfterEdit };

const char* const kLatexmkrc = "$latex='platex %O %S'; $bibtex='pbibtex %O %B'; "
                               "$makeindex='mendex %O -o %D %S'; $dvipdf='dvipdfmx %O -o %D %S';\n";

std::string sample(const char* name) {
    std::ifstream in(std::string(TSUMIKAGE_SOURCE_DIR) + "/tests/core/data/sample/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Shift-JIS with CR LF line ends, as the editor saves a document.
std::string shiftJis(const std::string& utf8, bool crlf) {
    std::string text;
    for (char c : utf8) {
        if (c == '\n' && crlf)
            text += '\r';
        text += c;
    }
    return Cp932Codec::instance().fromUtf8(text).bytes;
}

// Keeps the programs' console output out of the report.
class Quiet {
public:
    Quiet() {
        int null = open("/dev/null", O_RDWR);
        for (int fd : kStreams) {
            saved_[fd] = dup(fd);
            dup2(null, fd);
        }
        close(null);
    }
    ~Quiet() {
        for (int fd : kStreams) {
            dup2(saved_[fd], fd);
            close(saved_[fd]);
        }
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    static constexpr int kStreams[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    int saved_[3] = {-1, -1, -1};
};

// One folder with the sample document and everything a compile needs.
class Folder {
public:
    explicit Folder(Tool tool) : tool_(tool) {
        world_.settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
        world_.settings.WriteProfileInt("Settings", "PdfNeShow", 1);
        world_.settings.WriteProfileInt("Settings", "QuickCompile", tool == kQuick ? 1 : 0);
        world_.dir.write("refs.bib", shiftJis(sample("refs.bib"), false));
        world_.dir.write("latexmkrc", kLatexmkrc);
        write(sample("doc.tex"));
    }

    void write(const std::string& utf8) {
        world_.host.text = shiftJis(utf8, true);
        world_.dir.write("doc.tex", world_.host.text);
    }

    // Compiles and makes the PDF; returns the platex runs.
    int compile() {
        Quiet quiet;
        if (tool_ == kLatexmk)
            return latexmk();
        pipeline().CompileDocument();
        int runs = pipeline().lastCompilerRuns();
        pdf_->MakePdf();
        return runs;
    }

private:
    CompilePipeline& pipeline() {
        if (!pipeline_) {
            tools_ = std::make_unique<TexTools>(world_.settings, world_.prompter, runner_,
                                                world_.dialogs, false, "/opt");
            pipeline_ = std::make_unique<CompilePipeline>(world_.host, *tools_, world_.prompter,
                                                          world_.settings);
            pdf_ = std::make_unique<PdfOutput>(world_.host, *tools_, *pipeline_, world_.prompter,
                                               runner_, world_.dialogs, world_.settings);
        }
        return *pipeline_;
    }

    int latexmk() {
        ChildProcess child;
        ProcessSpec launch{"latexmk",
                           {"-pdfdvi", "-r", "latexmkrc", "-interaction=nonstopmode", "doc"},
                           world_.dir.path().string(),
                           {{"PTEX_KANJI_ENC", "sjis"}}};
        if (!child.start(launch, {ChildStream::Null, ChildStream::Pipe, ChildStream::SameAsOutput}))
            return -1;
        std::string output;
        while (child.readOutput(output)) {
            pollfd fd{child.outputFd(), POLLIN, 0};
            poll(&fd, 1, -1);
        }
        child.wait();
        int runs = 0;
        for (std::size_t at = 0; (at = output.find("of rule 'latex'", at)) != std::string::npos;
             ++at)
            ++runs;
        return runs;
    }

    Tool tool_;
    test::TexWorld world_;
    PosixProcessRunner runner_;
    std::unique_ptr<TexTools> tools_;
    std::unique_ptr<CompilePipeline> pipeline_;
    std::unique_ptr<PdfOutput> pdf_;
};

void BM_Compile(benchmark::State& state) {
    auto tool = static_cast<Tool>(state.range(0));
    auto situation = static_cast<Situation>(state.range(1));
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Folder folder(tool);
        if (situation == kAfterEdit) {
            folder.compile();
            std::string edited = sample("doc.tex");
            edited.replace(edited.find("見当"), std::string("見当").size(), "検討");
            folder.write(edited);
        }
        state.ResumeTiming();
        runs = folder.compile();
    }
    state.counters["platex_runs"] = runs;
    state.SetLabel(std::string(tool == kQuick       ? "editor quick"
                               : tool == kEveryRule ? "editor every rule"
                                                    : "latexmk -pdfdvi") +
                   (situation == kClean ? ", clean" : ", one-word edit"));
}

// Side by side in one run, each case alternating with the others.
BENCHMARK(BM_Compile)
    ->ArgsProduct({{kQuick, kEveryRule, kLatexmk}, {kClean, kAfterEdit}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
