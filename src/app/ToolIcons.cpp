/*
 * Finds a picture for a toolbar command in up to three steps. The command key is looked up in a
 * table of freedesktop icon names and the current Qt icon theme is asked for that name. If the key
 * has no entry or the theme has no such icon, a short text is painted on a rounded tile instead,
 * taken from a second table or, failing that, from the key itself.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPixmap>
#include <map>

namespace tsk {

namespace {

const std::map<std::string, const char*>& themeNames() {
    static const std::map<std::string, const char*> names{
        {"FileNew", "document-new"},
        {"FileOpen", "document-open"},
        {"FileSave", "document-save"},
        {"NewWindow", "window-new"},
        {"OpenWindow", "document-open-recent"},
        {"Undo", "edit-undo"},
        {"Redo", "edit-redo"},
        {"RestoreWindow", "view-restore"},
        {"Cut", "edit-cut"},
        {"Copy", "edit-copy"},
        {"Paste", "edit-paste"},
        {"Print", "document-print"},
        {"PrintPreview", "document-print-preview"},
        {"Description", "help-contents"},
        {"Find", "edit-find"},
        {"Replace", "edit-find-replace"},
        {"DeleteBackups", "edit-delete"},
        {"ISpell", "tools-check-spelling"},
        {"LineJump", "go-jump"},
        {"AppExit", "application-exit"},
        {"CommandPrompt", "utilities-terminal"},
        {"Calculator", "accessories-calculator"},
        {"ReadOnly", "changes-prevent"},
    };
    return names;
}

const std::map<std::string, const char*>& labels() {
    static const std::map<std::string, const char*> texts{
        {"TexPdfShow", "PDF▶"},    {"TexPdf", "PDF"},        {"ShowPdf", "▶"},
        {"LogColumn", "Log|"},     {"LogRow", "Log—"},       {"WinTpic", "Tpic"},
        {"SplitColumn", "||"},     {"SplitRow", "="},        {"RepeatFind", "F▶"},
        {"RegisterTeXFile", "T+"}, {"ReleaseTeXFile", "T−"},
    };
    return texts;
}

// The tile is 40 by 40 pixels on a transparent ground, with the frame inset by one pixel so that
// its antialiased edge is not clipped.
QIcon drawnLabel(const QString& text) {
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(235, 240, 250));
    painter.setPen(QColor(90, 110, 160));
    painter.drawRoundedRect(QRectF(1, 1, 38, 38), 6, 6);
    QFont font = painter.font();
    // Longer texts get a smaller font to fit the tile: "PDF" has three characters and is drawn at
    // 15 pixels, "Tpic" has four and is drawn at 11.
    font.setPixelSize(text.size() > 3 ? 11 : 15);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

} // namespace

QIcon ToolIcons::forCommand(const std::string& key) {
    if (auto found = themeNames().find(key); found != themeNames().end()) {
        QIcon icon = QIcon::fromTheme(QString::fromLatin1(found->second));
        // A theme may lack the name, and fromTheme then gives a null icon, so the drawn label
        // below also serves keys that are in the theme table.
        if (!icon.isNull())
            return icon;
    }
    auto label = labels().find(key);
    // A key in neither table shows its first two characters, so FileNew without a theme icon reads
    // "Fi".
    return drawnLabel(label != labels().end() ? QString::fromUtf8(label->second)
                                              : QString::fromStdString(key.substr(0, 2)));
}

} // namespace tsk
