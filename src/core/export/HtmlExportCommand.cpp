#include "export/HtmlExportCommand.h"

#include "document/SplitPath.h"
#include "export/ExportHost.h"
#include "export/HtmlConverter.h"
#include "process/ProcessRunner.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

#include <filesystem>
#include <system_error>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "YNC";

constexpr const char* kReturnQuestion =
    "表示を元のファイルに戻しますか？\nどちらも履歴から開き直すことができます。\n「はい」を押すと、"
    "このメッセージは2度と表示されず、ファイルの表示も元のままとなります。\n再びメッセージを表示し"
    "た"
    "ければ「ﾍﾙﾌﾟ」の「設定」からできます。";
// Writing the page over the document's own file would replace the source.
constexpr const char* kSameFileMessage =
    "HTML ファイルの名前が元のファイルと同じになるため、変換できません。";

// The framework's save failure: the page's name is taken by something that
// is not a file (a folder, say), which the save's backup would rename.
constexpr const char* kSaveFailedMessage = "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。";

bool isTakenByNonFile(const std::string& path) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

} // namespace

HtmlExportCommand::HtmlExportCommand(ExportHost& host, Prompter& prompter, ProcessRunner& runner,
                                     SettingsStore& settings)
    : host_(host), prompter_(prompter), runner_(runner), settings_(settings),
      m_nYNC(settings.GetProfileInt(kSection, kEntry, 1)) {}

void HtmlExportCommand::ExportHtml() {
    if (host_.isModified()) {
        host_.offerToSave();
        if (host_.isModified())
            return;
    }
    const std::string path = host_.pathName();
    if (path.empty())
        return; // an unnamed, unchanged document has no file to export
    host_.refreshDocumentFileTime();
    const PathParts parts = SplitPath(path);
    const std::string htmlPath = parts.folder + parts.name + ".html";
    if (htmlPath == path) {
        prompter_.message(kSameFileMessage);
        return;
    }
    if (isTakenByNonFile(htmlPath)) {
        prompter_.message(kSaveFailedMessage);
        return;
    }
    const std::string workingCopy = host_.wholeText();
    HtmlConversion html =
        HtmlConverter(parts.name, host_.calcMode(), host_.encoding()).convert(workingCopy);
    if (html.message)
        prompter_.message(*html.message);
    if (!host_.saveTextAs(htmlPath, html.page)) {
        // Nothing to show: go straight back to the document.
        returnToDocument(path, workingCopy);
        return;
    }
    host_.refreshDocumentFileTime();
    show(htmlPath, parts.folder);
    if (m_nYNC == 1) {
        returnToDocument(path, workingCopy);
        return;
    }
    if (prompter_.message(kReturnQuestion, MessageButtons::YesNoCancel) != Answer::Yes)
        return;
    returnToDocument(path, workingCopy);
    m_nYNC = 1;
    settings_.WriteProfileInt(kSection, kEntry, 1);
}

void HtmlExportCommand::ResetHtmlMessage() {
    if (m_nYNC != 1)
        return;
    m_nYNC = 0;
    settings_.WriteProfileInt(kSection, kEntry, 0);
}

// The desktop's opener first; if it fails, a browser by name (its result is
// not looked at beyond trying the next one).
void HtmlExportCommand::show(const std::string& htmlPath, const std::string& folder) {
    if (runner_.shellOpen(htmlPath) > 32)
        return;
    for (const char* browser : {"firefox", "sensible-browser"}) {
        if (runner_.startDetached(ProcessSpec{browser, {htmlPath}, folder, {}}))
            return;
    }
}

void HtmlExportCommand::returnToDocument(const std::string& path, const std::string& text) {
    host_.restoreDocument(path, text);
    host_.refreshDocumentFileTime();
}

} // namespace tsk
