/*
 * Connects a text control to its document and settings. Edits in the control reach the document as
 * its modified flag, while text from the document comes in through setDocumentText, which holds
 * that flag back. OnInitialUpdate picks the modes from the file extension, and each OnUpdate first
 * puts the line ends in order, then tells listeners by signal. The document must outlive the view,
 * which registers itself on construction and leaves on destruction.
 */
#include "EditorView.h"

#include "document/Document.h"
#include "document/LineEnds.h"
#include "document/SplitPath.h"
#include "prompt/Prompter.h"
#include "settings/CommandLine.h"
#include "settings/SettingsStore.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace tsk {

EditorView::EditorView(SettingsStore& settings, Prompter& prompter, Document& document,
                       const CommandLine& commandLine, QWidget* parent)
    : TextControlWidget(parent), settings_(settings), prompter_(prompter), document_(document),
      commandLine_(commandLine), m_bEnglish(settings.GetProfileInt("Settings", "English", 0)) {
    setObjectName(QStringLiteral("EditorView"));
    beep = [this] { prompter_.beep(); };
    setTextFont(fontFromSettings("Font"));
    control().AddChangeListener([this](const TextChange& change) { onTextChanged(change); });
    document_.AddView(this);
}

EditorView::~EditorView() {
    document_.RemoveView(this);
}

QFont EditorView::fontFromSettings(const char* section) const {
    int height = settings_.GetProfileInt(section, "Height", -16);
    // Height 0 means Qt's default font, and the other entries are not read. Otherwise the sign is
    // dropped, so -16 gives 16 pixels.
    if (height == 0)
        return QFont();
    QFont font(
        QString::fromStdString(settings_.GetProfileString(section, "FaceName", "ＭＳ ゴシック")));
    font.setPixelSize(std::max(1, std::abs(height)));
    font.setWeight(
        QFont::Weight(std::clamp(settings_.GetProfileInt(section, "Weight", 700), 100, 900)));
    font.setItalic(settings_.GetProfileInt(section, "Italic", 0) != 0);
    return font;
}

void EditorView::setDocumentText(std::string text) {
    // The change listener runs while the text is being set; the flag lets it tell this from
    // typing, so loading does not mark the document modified.
    settingText_ = true;
    control().SetWindowText(text);
    settingText_ = false;
    refresh();
}

void EditorView::onTextChanged(const TextChange& change) {
    if (!settingText_ && !change.wholeText)
        document_.SetModifiedFlag(true);
}

void EditorView::OnInitialUpdate() {
    PathParts parts = SplitPath(document_.GetPathName());
    bool calcDocument = parts.extension == ".vud" || parts.extension == ".VUD";
    m_bCalcMode = calcDocument ? 1 : 0;
    m_bWordWrap = calcDocument ? 0 : 1;
    m_nTabWidth = settings_.GetProfileInt("Settings", calcDocument ? "RetuHaba" : "TabStops", 8);
    control().SetTabStops(m_nTabWidth * 4);
    control().SetWordWrap(m_bWordWrap != 0);
    bool logFile = parts.extension == ".log" || parts.extension == ".LOG";
    control().SetReadOnly(logFile);
    // With kCommon the switch in OnUpdate does nothing, so a rename, which comes here from
    // OnUpdate, does not loop.
    OnUpdate(nullptr, hint::kCommon);
    control().SetSel(0, 0);
    refresh();
    emit initialUpdateDone();
}

void EditorView::OnUpdate(DocumentView*, int hint) {
    normalizeLineEnds();
    switch (hint) {
    case hint::kRenamed:
        OnInitialUpdate();
        break;
    default:
        break;
    }
    refresh();
    emit hintReceived(hint);
}

void EditorView::keyPressEvent(QKeyEvent* event) {
    // The first filter that returns true consumes the key, and the control never sees it.
    for (const KeyFilter& filter : keyFilters_) {
        if (filter(event))
            return;
    }
    TextControlWidget::keyPressEvent(event);
}

void EditorView::keyReleaseEvent(QKeyEvent* event) {
    TextControlWidget::keyReleaseEvent(event);
    emit keyReleased(event);
}

void EditorView::mouseReleaseEvent(QMouseEvent* event) {
    TextControlWidget::mouseReleaseEvent(event);
    emit mouseReleased(event);
}

void EditorView::normalizeLineEnds() {
    std::string text = control().GetWindowText();
    if (!NormalizeLineEnds(text))
        return;
    // Normalizing can make the text longer. If it no longer fits the limit, the control keeps its
    // text as it was.
    if (text.size() > std::size_t(control().GetLimitText())) {
        prompter_.message("ﾌｧｲﾙが大きすぎて開けません。");
        return;
    }
    TextSelection selection = control().GetSel();
    setDocumentText(std::move(text));
    // Setting the text does not keep the selection, so a caret is put back at its former start.
    control().SetSel(selection.start, selection.start);
}

void EditorView::updateStatus(QLabel& position, QLabel& size) const {
    // For read-only text both labels keep what they showed before.
    if (control().IsReadOnly())
        return;
    int caret = control().ActiveOffset();
    int line = control().LineFromChar(caret);
    int column = caret - control().LineIndex(line);
    int start = control().GetSel().start;
    position.setText(english()
                         ? QString::asprintf(" %d. %d. [ %d char's]", line + 1, column, caret)
                         : QString::asprintf("%d 行, %d 列 [ %d 文字]", line + 1, column, start));
    int bytes = control().GetWindowTextLength();
    if (bytes < 1000)
        size.setText(QString::asprintf(english() ? "%d byte" : "%d バイト", bytes));
    else
        size.setText(QString::asprintf("%d.%d KB", bytes / 1000, (bytes / 100) % 10));
}

} // namespace tsk
