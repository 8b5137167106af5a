#include "frame/ToolIcons.h"

#include "frame/DeferredIconEngine.h"

#include <map>

namespace tsk {

namespace {

// Where each toolbar command's face comes from: the icon theme's name for it,
// or our own drawing in the resources for the TeX commands and the window
// layouts that no theme has a picture of.
struct IconSource {
    const char* themeName = nullptr;
    const char* ownName = nullptr;
};

const std::map<std::string, IconSource>& sources() {
    static const std::map<std::string, IconSource> table{
        {"FileNew", {"document-new"}},
        {"FileOpen", {"document-open"}},
        {"FileSave", {"document-save"}},
        {"NewWindow", {"window-new"}},
        {"OpenWindow", {nullptr, "open-window"}},
        {"Undo", {"edit-undo"}},
        {"Redo", {"edit-redo"}},
        {"RestoreWindow", {"view-restore"}},
        {"Cut", {"edit-cut"}},
        {"Copy", {"edit-copy"}},
        {"Paste", {"edit-paste"}},
        {"Print", {"document-print"}},
        {"PrintPreview", {"document-print-preview"}},
        {"Description", {"help-contents"}},
        {"SplitColumn", {nullptr, "split-column"}},
        {"SplitRow", {nullptr, "split-row"}},
        {"Find", {"edit-find"}},
        {"Replace", {"edit-find-replace"}},
        {"RepeatFind", {nullptr, "repeat-find"}},
        {"DeleteBackups", {"edit-delete"}},
        {"ISpell", {"tools-check-spelling"}},
        {"LineJump", {"go-jump"}},
        {"AppExit", {"application-exit"}},
        {"CommandPrompt", {"utilities-terminal"}},
        {"Calculator", {"accessories-calculator"}},
        {"ReadOnly", {"changes-prevent"}},
        {"TexPdfShow", {nullptr, "tex-pdf-show"}},
        {"TexPdf", {nullptr, "tex-pdf"}},
        {"ShowPdf", {nullptr, "show-pdf"}},
        {"PdfPreview", {nullptr, "pdf-preview"}},
        {"LogColumn", {nullptr, "log-column"}},
        {"LogRow", {nullptr, "log-row"}},
        {"WinTpic", {nullptr, "wintpic"}},
        {"RegisterTeXFile", {nullptr, "register-tex-file"}},
        {"ReleaseTeXFile", {nullptr, "release-tex-file"}},
    };
    return table;
}

// Each drawing exists for 16 and 24 pixels, so that both stay sharp; other
// sizes scale the nearer one.
QIcon ownIcon(const char* name) {
    QIcon icon;
    for (int size : {16, 24}) {
        QIcon drawing(QStringLiteral(":/tool-icons/%1/%2.svg").arg(size).arg(QLatin1String(name)));
        icon.addPixmap(drawing.pixmap(QSize(size, size)));
    }
    return icon;
}

} // namespace

QIcon ToolIcons::forCommand(const std::string& key) {
    auto found = sources().find(key);
    if (found == sources().end())
        return {};
    const IconSource& source = found->second;
    if (source.themeName)
        return QIcon::fromTheme(QString::fromLatin1(source.themeName));
    const char* name = source.ownName;
    return QIcon(new DeferredIconEngine([name] { return ownIcon(name); }));
}

} // namespace tsk
