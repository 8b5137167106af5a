#pragma once

#include "process/ProcessRunner.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedProcessRunner.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "tex/CompilePipeline.h"
#include "tex/PdfOutput.h"
#include "tex/TexDialogs.h"
#include "tex/TexHost.h"
#include "tex/TexTools.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tsk::test {

// The document, views and frame as the pipeline sees them.
class FakeTexHost : public TexHost {
public:
    bool modified = false;
    // Answer to the save question: Yes saves (clears `modified`), No keeps it,
    // Cancel keeps it and returns false.
    Answer saveAnswer = Answer::Yes;
    std::string path;
    std::string text;
    std::string tag;
    TextEncoding encoding;
    std::optional<CompileTarget> target; // default: from `path`
    bool logPane = false;

    int saveQuestions = 0;
    std::vector<std::int64_t> fileTimes;
    std::vector<std::string> logPaneTexts;
    std::vector<std::string> events; // "text", "hint 190", "scroll", "focus" in order

    bool isModified() const override { return modified; }
    bool saveModified() override {
        ++saveQuestions;
        if (saveAnswer == Answer::Yes)
            modified = false;
        return saveAnswer != Answer::Cancel;
    }
    std::string documentPath() const override { return path; }
    void setDocumentFileTime(std::int64_t seconds) override { fileTimes.push_back(seconds); }
    std::string documentText() const override { return text; }
    std::string encodingTag() const override { return tag; }
    TextEncoding textEncoding() const override { return encoding; }
    CompileTarget compileTarget() const override {
        return target ? *target : CompileTarget::fromPath(path);
    }
    bool hasLogPane() const override { return logPane; }
    void setLogPaneText(const std::string& log) override {
        logPaneTexts.push_back(log);
        events.push_back("text");
    }
    void updateAllViews(int hint) override { events.push_back("hint " + std::to_string(hint)); }
    void scrollLogPaneToEnd() override { events.push_back("scroll"); }
    void focusEditingView() override { events.push_back("focus"); }
};

class FakeTexDialogs : public TexDialogs {
public:
    // Each entry answers one dialog: a value means OK with that value, empty Cancel.
    std::deque<std::optional<MakeIndexOptionsData>> makeIndexAnswers;
    std::deque<std::optional<PdfPaperDialogData>> paperAnswers;
    std::vector<MakeIndexOptionsData> makeIndexShown;
    std::vector<PdfPaperDialogData> paperShown;

    bool makeIndexOptions(MakeIndexOptionsData& data) override {
        makeIndexShown.push_back(data);
        return answer(makeIndexAnswers, data);
    }
    bool pdfPaperSize(PdfPaperDialogData& data) override {
        paperShown.push_back(data);
        return answer(paperAnswers, data);
    }

private:
    template <typename T>
    static bool answer(std::deque<std::optional<T>>& answers, T& data) {
        if (answers.empty())
            return false;
        auto next = answers.front();
        answers.pop_front();
        if (next)
            data = *next;
        return next.has_value();
    }
};

// Everything the TeX classes need, on a temp folder, with a scripted runner.
// Programs are found by name: `installed` lists the names (or full paths)
// that start; anything else gives -1. What a started program does is the
// behaviour stored under its file name (the part after the last '/').
class TexWorld {
public:
    TempDir dir;
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
    ScriptedProcessRunner runner;
    FakeTexDialogs dialogs;
    FakeTexHost host;
    std::vector<std::string> knownFolders{"/k1/", "/k2/", "/k3/"};
    std::set<std::string> installed{"platex", "pbibtex", "mendex", "dvipdfmx"};
    std::map<std::string, std::function<int(const ProcessSpec&)>> behaviour;
    std::vector<std::string> started; // file names of the programs that started
    bool english = false;             // the interface language of the tools

    TexWorld() {
        host.path = dir.file("doc.tex");
        dir.write("doc.tex", "\\documentclass{jarticle}\r\n");
        runner.onRun = [this](const ProcessSpec& launch) { return run(launch); };
    }

    TexTools& tools() {
        if (!tools_)
            tools_ = std::make_unique<TexTools>(settings, prompter, runner, dialogs, english,
                                                "/opt/tsumikage", knownFolders);
        return *tools_;
    }
    CompilePipeline& pipeline() {
        if (!pipeline_)
            pipeline_ = std::make_unique<CompilePipeline>(host, tools(), prompter, settings);
        return *pipeline_;
    }
    PdfOutput& pdf() {
        if (!pdf_)
            pdf_ = std::make_unique<PdfOutput>(host, tools(), pipeline(), prompter, runner, dialogs,
                                               settings);
        return *pdf_;
    }

    int count(const std::string& name) const {
        int n = 0;
        for (const auto& program : started)
            n += program == name;
        return n;
    }

    // A file from before the compile: an hour old, so any write is newer.
    void writeOld(const std::string& name, const std::string& bytes) {
        dir.write(name, bytes);
        std::filesystem::last_write_time(dir.path() / name,
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(1));
    }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(dir.path() / name);
    }

private:
    int run(const ProcessSpec& launch) {
        if (!installed.count(launch.program))
            return -1;
        std::string name = launch.program.substr(launch.program.rfind('/') + 1);
        started.push_back(name);
        auto found = behaviour.find(name);
        return found == behaviour.end() ? 0 : found->second(launch);
    }

    std::unique_ptr<TexTools> tools_;
    std::unique_ptr<CompilePipeline> pipeline_;
    std::unique_ptr<PdfOutput> pdf_;
};

} // namespace tsk::test
