#include "tex/EncodingConverter.h"

#include "document/Document.h"
#include "document/SplitPath.h"
#include "process/NkfRunner.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "tex/NkfLossCheck.h"
#include "tex/NkfOptions.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tsk {

namespace {

constexpr std::size_t kGuessLineLimit = 259;

constexpr const char* kLossQuestionJa =
    "この文書には Shift_JIS で表せない文字（絵文字など）が含まれています。\n"
    "変換すると、それらの文字は失われます。\n変換しますか？\n"
    "「いいえ」を選ぶと、変換せずにそのまま表示します。";
constexpr const char* kLossQuestionEn =
    "This document holds characters that Shift_JIS cannot hold (such as emoji).\n"
    "Converting it loses them.\nDo you want to convert it?\n"
    "If you choose \"No\", it is shown as it is, unconverted.";

// nkf runs in the work folder, so a relative path must not stay relative.
std::string absolutePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The first line of nkf's guess, without trailing white space.
std::string guessName(std::string_view output) {
    output = output.substr(0, output.find('\n'));
    output = output.substr(0, kGuessLineLimit);
    while (!output.empty() &&
           std::string_view(" \t\r\n\v\f").find(output.back()) != std::string_view::npos)
        output.remove_suffix(1);
    return std::string(output);
}

} // namespace

EncodingConverter::EncodingConverter(Document& document, const NkfRunner& nkf, Prompter& prompter,
                                     SettingsStore& settings, EncodingTags& tags, bool english)
    : document_(document), nkf_(nkf), prompter_(prompter), settings_(settings), tags_(tags),
      english_(english), work_(NkfRunner::TempFolder()) {}

std::string EncodingConverter::documentText() const {
    const auto& views = document_.views();
    return views.empty() ? std::string() : views.front()->documentText();
}

bool EncodingConverter::nkfPresent() const {
    return !nkf_.program().empty();
}

// The rule runs at every idle moment, so neither the search for nkf nor the
// text may cost much there: the search's answer is kept for a second.
bool EncodingConverter::commandsEnabled() const {
    const auto now = std::chrono::steady_clock::now();
    if (!nkfCheckedAt_ || now - *nkfCheckedAt_ > std::chrono::seconds(1)) {
        nkfSeen_ = nkfPresent();
        nkfCheckedAt_ = now;
    }
    const auto& views = document_.views();
    return nkfSeen_ && !views.empty() && views.front()->hasText();
}

std::string EncodingConverter::GuessEncoding(const std::string& folder, const std::string& path,
                                             const std::string& fallback) {
    if (folder.empty())
        return fallback;
    const std::string& work = work_.folder();
    if (work.empty())
        return {};
    NkfResult result = nkf_.RunNkfIn(work, std::string(kNkfGuess), absolutePath(path));
    std::string output = result.standardOutput;
    // nkf prints its guess; one that writes it into "nkf.out" is read there.
    if (result.success && output.empty())
        output = readFile(work_.outputFile());
    work_.removeOutput();
    return result.success ? guessName(output) : std::string();
}

void EncodingConverter::AutoConvert(bool forced) {
    const std::string path = document_.GetPathName();
    if (documentText().empty())
        return;
    std::string name = GuessEncoding(SplitPath(path).folder, path);
    tags_.current = name;
    if (name.empty())
        return;
    settings_.WriteProfileString("Settings", "NkfOut", name);
    if (!forced && (name == "Shift_JIS" || name == "ASCII"))
        return;
    loadConverted(path, kNkfToEditor);
}

void EncodingConverter::ReopenAs(std::string_view options) {
    if (documentText().empty())
        return;
    loadConverted(document_.GetPathName(), options);
}

std::optional<std::string> EncodingConverter::convertToEditor(const std::string& path,
                                                              std::string_view options,
                                                              bool askOnLoss) {
    const std::string& work = work_.folder();
    if (work.empty())
        return std::nullopt;
    const std::string source = absolutePath(path);
    NkfResult result = nkf_.RunNkfIn(work, std::string(options), source);
    const std::string output = work_.outputFile();
    if (!result.success || !fileExists(output)) {
        work_.removeOutput();
        return std::nullopt;
    }
    if (askOnLoss && NkfLossCheck::LosesCharacters(nkf_, work, options, source, output) &&
        !userAcceptsLoss()) {
        work_.removeOutput();
        return std::nullopt;
    }
    return output;
}

bool EncodingConverter::userAcceptsLoss() {
    MessageRequest question{english_ ? kLossQuestionEn : kLossQuestionJa, kAppTitle,
                            MessageButtons::YesNo, MessageIcon::Exclamation, Answer::No};
    return prompter_.message(question) == Answer::Yes;
}

void EncodingConverter::loadConverted(const std::string& path, std::string_view options) {
    std::optional<std::string> converted = convertToEditor(path, options, true);
    if (!converted)
        return;
    WaitCursor wait(prompter_);
    // The document's open step replaces the text and keeps its path and title;
    // the time to remember is the document file's, not nkf.out's.
    document_.OnOpenDocument(*converted);
    document_.RefreshDocumentFileTime();
    work_.removeOutput();
}

void EncodingConverter::rewrite(const std::string& path, std::string_view options,
                                std::string_view tag) {
    nkf_.RunNkf(std::string(options), path);
    tags_.current = tag;
    document_.UpdateAllViews(nullptr, hint::kNewDocument);
}

void EncodingConverter::SaveWithEncoding(std::string_view options, std::string_view tag) {
    const std::string path = document_.GetPathName();
    if (path.empty() || document_.GetTitle() == document_.untitledName()) {
        SaveAsWithEncoding(options, tag);
        return;
    }
    // A save that failed or was declined leaves a file that is not ours to convert.
    if (!document_.OnSaveDocument(path))
        return;
    rewrite(path, options, tag);
    document_.RefreshDocumentFileTime();
}

void EncodingConverter::SaveAsWithEncoding(std::string_view options, std::string_view tag) {
    if (!document_.SaveAs())
        return;
    const std::string path = document_.GetPathName();
    nkf_.RunNkf(std::string(options), path);
    tags_.current = tag;
    tags_.previous = tag;
    document_.UpdateAllViews(nullptr, hint::kNewDocument);
    document_.RefreshDocumentFileTime();
}

void EncodingConverter::ReencodeAfterSave(const std::string& path) {
    static constexpr std::pair<std::string_view, std::string_view> kRewriteByTag[] = {
        {"ISO-2022-JP", "Jis"}, {"EUC-JP", "Euc"}, {"UTF-16", "Utf16Be"}, {"Shift_JIS", "Sjis"}};
    for (const auto& [tag, key] : kRewriteByTag) {
        if (tags_.current != tag)
            continue;
        for (const NkfRewrite& row : kNkfRewrites) {
            if (row.key == key)
                rewrite(path, row.options, row.tag);
        }
        return;
    }
}

std::optional<std::string> EncodingConverter::ConvertLogFile(const std::string& documentPath,
                                                             std::string_view paneText) {
    if (paneText.empty())
        return std::nullopt;
    PathParts parts = SplitPath(documentPath);
    const std::string log = parts.folder + parts.name + ".log";
    std::string name = GuessEncoding(parts.folder, log);
    if (name.empty() || name == "Shift_JIS" || name == "ASCII")
        return std::nullopt;
    std::optional<std::string> converted = convertToEditor(log, kNkfToEditor, false);
    if (!converted)
        return std::nullopt;
    WaitCursor wait(prompter_);
    std::string text = readFile(*converted);
    work_.removeOutput();
    return text;
}

} // namespace tsk
