/*
 * Runs a document's text pane: it sets the pane up from the settings and the file's extension,
 * follows the document's hints, and adds a gutter, overwrite typing and a kept caret column.
 * OnInitialUpdate fills in the mode fields and then calls OnUpdate, which goes on to
 * applyLineNumberMode and from there to applyDisplaySettings. Fields must therefore be set before
 * those calls to take effect. Settings are mostly shared through the store, which hints make the
 * views read again.
 */
#include "view/EditorView.h"

#include "document/Document.h"
#include "document/LineEnds.h"
#include "document/SplitPath.h"
#include "prompt/Prompter.h"
#include "settings/CommandLine.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "tex/CompileTarget.h"
#include "text/display/GutterNumbers.h"
#include "view/CaretMemory.h"
#include "view/FontConversion.h"
#include "view/HelpDocuments.h"
#include "view/Navigation.h"
#include "view/Overwrite.h"
#include "view/VudHeader.h"
#include "view/WordSelection.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace tsk {

namespace {

// Keys after whose release the caret column to keep is taken anew.
bool takesCaretColumn(int key) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
    case Qt::Key_Left:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return key >= Qt::Key_A && key <= Qt::Key_Z;
    }
}

// A stored or typed tab width beyond this overflows the control's tab
// stops (dialog units) and makes no sense on a screen.
int clampTabWidth(int characters) {
    return std::clamp(characters, 1, 64);
}

// The screen font `font` stands for: the application's font when none was
// chosen.
QFont screenFontOf(const LogFont& font) {
    return font.height == 0 ? QApplication::font() : FontConversion::toQFont(font);
}

// A free function, because the base class needs the font before the view's own members exist.
QFont storedScreenFont(const SettingsStore& settings) {
    LogFont font;
    LoadFontSetting(settings, "Font", font);
    return screenFontOf(font);
}

bool isVerticalMove(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

} // namespace

EditorView::EditorView(SettingsStore& settings, Prompter& prompter, Document& document,
                       const CommandLine& commandLine, QWidget* parent)
    : TextControlWidget(storedScreenFont(settings), parent), settings_(settings),
      prompter_(prompter), document_(document), commandLine_(commandLine),
      m_bEnglish(settings.GetProfileInt("Settings", "English", 0)),
      m_bKeepCaretColumn(settings.GetProfileInt("Settings", "CaretPos", 1) != 0) {
    setObjectName(QStringLiteral("EditorView"));
    beep = [this] { prompter_.beep(); };
    LoadFontSetting(settings_, "Font", viewLogFont_);
    // A copy of what the settings held is kept, and SaveFontSetting gets it beside the new font.
    viewLogFontStored_ = viewLogFont_;
    LoadFontSetting(settings_, "PrintFont", printLogFont_);
    // A printer font never chosen prints in the text font: the stored
    // default height would be a few device dots on a printer.
    if (settings_.GetProfileInt("PrintFont", "Height", 0) == 0)
        printLogFont_.height = 0;
    printLogFontStored_ = printLogFont_;
    colours_ = ColorSet::Read(settings_);
    control().AddChangeListener([this](const TextChange& change) { onTextChanged(change); });
    // Registered last, so that a hint finds fonts, colours and the change listener in place.
    document_.AddView(this);
}

EditorView::~EditorView() {
    document_.RemoveView(this);
}

void EditorView::applyScreenFont() {
    setTextFont(screenFontOf(viewLogFont_));
}

void EditorView::setDocumentText(std::string text) {
    // While the flag is up, onTextChanged does not mark the document as modified, since this text
    // comes from the program and not from typing.
    settingText_ = true;
    control().SetWindowText(text);
    settingText_ = false;
    refresh();
}

void EditorView::setTextEncoding(TextEncoding encoding) {
    control().SetEncoding(encoding);
    refresh();
}

void EditorView::onTextChanged(const TextChange& change) {
    if (!settingText_ && !change.wholeText)
        document_.SetModifiedFlag(true);
    // A digit more or less in the line count changes the gutter's width.
    if (m_nLineNumMode != 0 &&
        GutterTemplate(control(), m_nLineNumMode).size() != gutterTemplateLength_) {
        applyLineNumberMode(m_nLineNumMode);
        refresh();
    }
}

void EditorView::applyDisplaySettings() {
    DisplaySettings display;
    display.colours = colours_;
    display.colouring = m_bColouring != 0;
    std::string path = document_.GetPathName();
    // The compile target's extension counts as well as the document's own, which is why
    // registering a TeX file can change the colouring of another kind of file.
    display.texAware = IsTexAware(SplitPath(path).extension,
                                  CompileTarget::forDocument(path, settings_).extension);
    display.calcMode = m_bCalcMode != 0;
    display.english = english();
    display.lineNumberMode = m_nLineNumMode;
    // The same condition makes room for the ruler row in applyLineNumberMode; the two must agree.
    display.calcRuler = m_bCalcMode && m_nLineNumMode == 1;
    display.tabWidth = m_nTabWidth;
    display.underline = m_bLineMarker != 0;
    setDisplaySettings(display);
}

void EditorView::OnInitialUpdate() {
    applyScreenFont();
    m_nPrintMargin = settings_.GetProfileInt("Settings", "PrintMargin", 1);
    m_nYnc = settings_.GetProfileInt("Settings", "YNC", 1);
    PathParts parts = SplitPath(document_.GetPathName());
    // An optional callback. It runs before the header is read, so that the parsing sees converted
    // text, and is told whether this is a rename.
    if (convertEncoding)
        convertEncoding(renaming_);
    bool calcDocument = parts.extension == ".vud" || parts.extension == ".VUD";
    m_bCalcMode = calcDocument ? 1 : 0;
    m_bWordWrap = calcDocument ? 0 : 1;
    if (calcDocument) {
        // OnUpdate below reads the line number mode back from the settings, so the calculation
        // mode's value has to be stored first.
        settings_.WriteProfileInt("Settings", "Line", 1);
        // Read before the header is applied, so a width given in the file wins over the stored
        // one.
        m_nTabWidth = settings_.GetProfileInt("Settings", "RetuHaba", 8);
        applyVudHeader();
    } else {
        m_nTabWidth = settings_.GetProfileInt("Settings", "TabStops", 8);
    }
    // Clamped after both sources, so a header's width is limited like a stored one.
    m_nTabWidth = clampTabWidth(m_nTabWidth);
    // Tab stops are in dialog units, four to a character: width 8 gives 32.
    control().SetTabStops(m_nTabWidth * 4);
    control().SetWordWrap(m_bWordWrap != 0);
    bool logFile = parts.extension == ".log" || parts.extension == ".LOG";
    // Must come before OnUpdate, because applyLineNumberMode hides the numbers of a read-only
    // text.
    control().SetReadOnly(logFile || document_.cutAtNul());
    m_bColouring = logFile ? 0 : settings_.GetProfileInt("Settings", "Enter", 1);
    m_bLineMarker = logFile ? 0 : 1;
    OnUpdate(nullptr, hint::kCommon);
    // The caret starts at the top; a remembered position then replaces it where there is one.
    control().SetSel(0, 0);
    restoreCaretMemory();
    CaretMemory::ForgetMissingRecentFiles(settings_);
    // Taken after the caret has its final place, so the first vertical move keeps the right
    // column.
    rememberedCaretX_ = control().GetCaretRect().left;
    refresh();
    // Emitted last, so that listeners meet a finished set-up.
    emit initialUpdateDone();
}

// Copies the state in effect in another view instead of reading the settings, so choices that were
// not stored carry over. The line number mode comes last: it depends on the calculation and
// read-only states copied above and passes the result on to the display.
void EditorView::takeSetUpFrom(const EditorView& other) {
    viewLogFont_ = other.viewLogFont_;
    setTextFont(other.textFont());
    colours_ = other.colours_;
    m_bCalcMode = other.m_bCalcMode;
    m_bWordWrap = other.m_bWordWrap;
    m_nTabWidth = other.m_nTabWidth;
    m_bColouring = other.m_bColouring;
    m_bLineMarker = other.m_bLineMarker;
    m_nPrintMargin = other.m_nPrintMargin;
    m_nYnc = other.m_nYnc;
    m_bKeepCaretColumn = other.m_bKeepCaretColumn;
    m_bOwnContextMenu = other.m_bOwnContextMenu;
    control().SetTabStops(other.control().GetTabStops());
    control().SetWordWrap(other.control().IsWordWrap());
    control().SetReadOnly(other.control().IsReadOnly());
    applyLineNumberMode(other.m_nLineNumMode);
}

// Takes over tab width, word wrap and colouring, and repaints only when one of them differs.
void EditorView::followSettingsOf(const EditorView& leader) {
    bool changed = false;
    if (m_nTabWidth != leader.m_nTabWidth) {
        m_nTabWidth = leader.m_nTabWidth;
        control().SetTabStops(m_nTabWidth * 4);
        changed = true;
    }
    if (control().IsWordWrap() != leader.control().IsWordWrap()) {
        m_bWordWrap = leader.m_bWordWrap;
        control().SetWordWrap(leader.control().IsWordWrap());
        changed = true;
    }
    // A read-only leader has its colouring switched off for its own sake, so that is not passed
    // on.
    if (!leader.control().IsReadOnly() && m_bColouring != leader.m_bColouring) {
        m_bColouring = leader.m_bColouring;
        changed = true;
    }
    if (!changed)
        return;
    applyDisplaySettings();
    refresh();
}

void EditorView::becomeLogView() {
    control().SetReadOnly(true);
    m_bWordWrap = 1;
    control().SetWordWrap(true);
    m_bColouring = 0;
    m_bLineMarker = 0;
    // Comes after the fields above, since it also sends them to the display.
    applyLineNumberMode(0);
}

void EditorView::applyVudHeader() {
    std::string_view text = control().Text();
    // Only the first line is parsed. Without a line feed find() gives npos and the whole text is
    // taken. Values the header lacks leave the current ones alone.
    VudHeader header = ParseVudHeader(text.substr(0, text.find('\n')));
    if (header.tabWidth)
        m_nTabWidth = *header.tabWidth;
    if (header.columns)
        settings_.WriteProfileInt("Settings", "ColNum", *header.columns);
    if (header.margin)
        m_nPrintMargin = *header.margin;
    if (header.printFontHeight)
        printLogFont_.height = *header.printFontHeight;
}

void EditorView::restoreCaretMemory() {
    // A view without a height yet (a file opened at start) would take the
    // caret line as its top line; the memory waits for the first real size.
    caretMemoryPending_ = control().GetClientHeight() <= 0;
    // While pending, nothing is restored; resizeEvent calls again once there is a height. A text
    // of at most one byte has no place worth restoring.
    if (caretMemoryPending_ || control().GetWindowTextLength() <= 1)
        return;
    std::optional<CaretMemory::Remembered> remembered =
        CaretMemory::Load(settings_, document_.GetPathName());
    if (!remembered)
        return;
    // LineScroll moves by a distance, so the stored line number is right only from the top, where
    // OnInitialUpdate has just put the caret. ScrollCaret comes last in case the remembered caret
    // lies outside the lines shown.
    control().LineScroll(0, remembered->firstVisibleLine);
    control().SetSel(remembered->offset, remembered->offset);
    control().ScrollCaret();
}

void EditorView::OnUpdate(DocumentView*, int hint) {
    // Done before the hint is handled, so what follows works with normalized text.
    normalizeLineEnds();
    switch (hint) {
    case hint::kFont:
        LoadFontSetting(settings_, "Font", viewLogFont_);
        applyScreenFont();
        break;
    case hint::kRenamed:
        // The set-up calls OnUpdate again with kCommon, which ends the recursion. Listeners thus
        // hear kCommon first and kRenamed after it.
        renaming_ = true;
        initialUpdateKeepingPlace();
        renaming_ = false;
        break;
    case hint::kColours:
        colours_ = ColorSet::Read(settings_);
        break;
    case hint::kReloaded:
        // A reload can switch read-only on here but not off. It must precede applyLineNumberMode,
        // which looks at it.
        if (document_.cutAtNul())
            control().SetReadOnly(true);
        break;
    default:
        break;
    }
    // Reads the mode from the settings again, so a change stored by one view reaches the others
    // with any hint.
    applyLineNumberMode();
    refresh();
    emit hintReceived(hint);
}

// After a save under a new name the set-up follows the new name, but the
// caret and the scroll position stay where the user left them.
void EditorView::initialUpdateKeepingPlace() {
    // Saved before the set-up, which moves the caret to the top or to a remembered place.
    TextSelection selection = control().GetSel();
    int firstLine = control().GetFirstVisibleLine();
    OnInitialUpdate();
    control().SetSel(selection.start, selection.end);
    control().LineScroll(0, firstLine - control().GetFirstVisibleLine());
    rememberedCaretX_ = control().GetCaretRect().left;
    refresh();
}

void EditorView::applyLineNumberMode() {
    applyLineNumberMode(settings_.GetProfileInt("Settings", "Line", 0));
}

// Works out the mode in effect, then the gutter and the ruler row, and ends by updating the
// display settings. The stored mode is not touched, so numbers hidden here can return later.
void EditorView::applyLineNumberMode(int mode) {
    m_nLineNumMode = mode;
    if (commandLine_.noLineNumbers() || control().IsReadOnly())
        m_nLineNumMode = 0;
    // The plain left margin when no numbers are shown.
    m_nGutterWidth = 10;
    if (m_nLineNumMode != 0) {
        std::string widest = GutterTemplate(control(), m_nLineNumMode);
        // onTextChanged compares against this length to see when the gutter must grow or shrink.
        gutterTemplateLength_ = widest.size();
        // One line height is added as spacing: a template 32 pixels wide with lines of 16 gives a
        // gutter of 48.
        m_nGutterWidth = fontMetrics().horizontalAdvance(QString::fromStdString(widest)) +
                         control().GetMetrics().lineHeight();
    }
    control().SetMargins(m_nGutterWidth, 0);
    if (m_bCalcMode && m_nLineNumMode == 1) {
        TextRect rect = control().GetRect();
        // Moves the text down by one line to leave the top row for the ruler.
        rect.top = control().GetMetrics().lineHeight();
        control().SetRect(rect);
    }
    applyDisplaySettings();
}

void EditorView::setLineNumberMode(int mode) {
    settings_.WriteProfileInt("Settings", "Line", mode);
    applyLineNumberMode(mode);
    refresh();
}

// Any numbering is switched off first: mode 2 goes to 0, not to 1. The logical toggle differs,
// going from 1 straight to 2.
void EditorView::togglePhysicalLineNumbers() {
    setLineNumberMode(m_nLineNumMode == 0 ? 1 : 0);
}

void EditorView::toggleLogicalLineNumbers() {
    // The calculation mode's ruler depends on mode 1, so logical numbers are not offered there.
    if (m_bCalcMode)
        return;
    setLineNumberMode(m_nLineNumMode == 2 ? 0 : 2);
}

void EditorView::toggleColouring() {
    m_bColouring = m_bColouring ? 0 : 1;
    document_.UpdateAllViews(nullptr, hint::kCommon);
    settings_.WriteProfileInt("Settings", "Enter", m_bColouring);
}

// In overwrite mode a commit replaces as many bytes as it brings.
void EditorView::commitText(const QString& text) {
    // Where the typed text begins, taken before typing moves the caret.
    int base = control().GetSel().start;
    if (!typeText(text))
        return;
    // The text has already been inserted, so old bytes are removed afterwards. With base 10 and
    // three two-byte characters the caret is at 16, and the range to remove is worked out from
    // those 6 new bytes.
    if (!insertMode() && control().GetSel().start > base) {
        int caret = control().GetSel().start;
        if (std::optional<Overwrite::Range> range = Overwrite::CommitOverwriteRange(
                control().Text(), caret, base, control().encoding())) {
            control().SetSel(range->start, range->end);
            control().ReplaceSel("", true);
            // Deleting moved the selection, so the caret goes back behind the committed text.
            control().SetSel(caret, caret);
        }
    }
    if (m_bKeepCaretColumn)
        rememberedCaretX_ = std::max(0, control().GetCaretRect().left);
}

void EditorView::resizeEvent(QResizeEvent* event) {
    TextControlWidget::resizeEvent(event);
    // A new client size resets the formatting rectangle; keep the gutter and
    // the ruler row of the calculation mode.
    applyLineNumberMode(m_nLineNumMode);
    // restoreCaretMemory clears the pending flag now that there is a height, so later size changes
    // do not move the caret again.
    if (caretMemoryPending_ && control().GetClientHeight() > 0) {
        restoreCaretMemory();
        rememberedCaretX_ = control().GetCaretRect().left;
    }
    refresh();
}

void EditorView::normalizeLineEnds() {
    std::string text = control().GetWindowText();
    // Loading refuses a file that would not fit with CR LF ends; a text that
    // still does not fit is left as it is, silently: this runs at every hint,
    // saving included.
    if (!NormalizeLineEnds(text) || text.size() > std::size_t(control().GetLimitText()))
        return;
    TextSelection selection = control().GetSel();
    // Goes through setDocumentText so that the change of line ends does not mark the document as
    // modified. The selection shrinks to its start.
    setDocumentText(std::move(text));
    control().SetSel(selection.start, selection.start);
}

void EditorView::navigate(void (*step)(TextControl&), bool vertical) {
    step(control());
    // The step alone would take the column from the line it lands on; a vertical move goes back to
    // the remembered one.
    if (vertical && m_bKeepCaretColumn)
        Navigation::KeepCaretColumn(control(), rememberedCaretX_);
    control().ScrollCaret();
    refresh();
}

void EditorView::setCalcMode(bool on, bool wordWrap, int tabWidth, int lineNumberMode) {
    m_bCalcMode = on ? 1 : 0;
    m_bWordWrap = wordWrap ? 1 : 0;
    m_nTabWidth = clampTabWidth(tabWidth);
    // Stored only when switching on, so that later hints read back the same mode. Switching off
    // applies the given mode without storing it.
    if (on)
        settings_.WriteProfileInt("Settings", "Line", lineNumberMode);
    control().SetTabStops(m_nTabWidth * 4);
    control().SetWordWrap(wordWrap);
    applyLineNumberMode(lineNumberMode);
    refresh();
}

void EditorView::setTabWidth(int characters) {
    m_nTabWidth = characters;
    control().SetTabStops(m_nTabWidth * 4);
    refresh();
}

void EditorView::toggleWordWrap() {
    WaitCursor wait(prompter_);
    control().SetWordWrap(!control().IsWordWrap());
    // Read back from the control, so the field records what is really in effect.
    m_bWordWrap = control().IsWordWrap() ? 1 : 0;
    document_.UpdateAllViews(nullptr, hint::kCommon);
    control().ScrollCaret();
    refresh();
}

void EditorView::toggleReadOnly() {
    if (!control().IsReadOnly()) {
        control().SetReadOnly(true);
        m_bColouring = 0;
    } else {
        control().SetReadOnly(false);
        m_bLineMarker = 1;
        // Switching to read-only dropped the colouring without storing that, so the user's choice
        // is still in the settings.
        m_bColouring = settings_.GetProfileInt("Settings", "Enter", 1);
    }
    // Called after the flag has changed: read-only hides the numbers, and leaving it brings back
    // the stored mode.
    applyLineNumberMode();
    refresh();
}

void EditorView::changeTabStops() {
    // Any width other than 8 goes to 8, so 2 and 4 both do; only 8 goes to 4.
    bool toEight = m_nTabWidth != 8;
    const char* question =
        toEight ? (english() ? "Restore Tab Stops from 4 to 8 (default)."
                             : "タブ幅を現在の 4 文字から\n 既定の 8 文字（半角）に戻します。")
                : (english() ? "Change Tab Stops from 8 (default) to 4."
                             : "タブ幅を現在の 8 文字（既定）から\n 4 文字（半角）に設定します。");
    if (prompter_.message(question, MessageButtons::OkCancel) != Answer::Ok)
        return;
    m_nTabWidth = toEight ? 8 : 4;
    control().SetTabStops(m_nTabWidth * 4);
    settings_.WriteProfileInt("Settings", "TabStops", m_nTabWidth);
    applyDisplaySettings();
}

void EditorView::chooseFont() {
    // The stored face may exist only through a substitute here; the dialog
    // shows the face and size actually in use.
    QFontInfo used(textFont());
    QFont shown(used.family());
    shown.setPointSizeF(used.pointSizeF());
    shown.setWeight(QFont::Weight(used.weight()));
    shown.setItalic(used.italic());
    bool accepted = false;
    QFont chosen = QFontDialog::getFont(&accepted, shown, this);
    if (!accepted)
        return;
    WaitCursor wait(prompter_);
    // The old description is passed along with the chosen font to build the new one.
    viewLogFont_ = FontConversion::fromQFont(chosen, viewLogFont_);
    // Saved before the hint goes out, because kFont makes a view read its font from the settings.
    SaveFontSetting(settings_, "Font", viewLogFont_, viewLogFontStored_);
    applyScreenFont();
    document_.UpdateAllViews(this, hint::kFont);
}

void EditorView::setPrintMargin(int choice) {
    m_nPrintMargin = choice;
    settings_.WriteProfileInt("Settings", "PrintMargin", choice);
}

void EditorView::setPrintLogFont(const LogFont& font) {
    printLogFont_ = font;
    SaveFontSetting(settings_, "PrintFont", printLogFont_, printLogFontStored_);
}

void EditorView::toggleKeepCaretColumn() {
    m_bKeepCaretColumn = !m_bKeepCaretColumn;
    settings_.WriteProfileInt("Settings", "CaretPos", m_bKeepCaretColumn ? 1 : 0);
}

// Makes room for a typed character by deleting the one under the caret; the base class then
// inserts as usual. It must therefore run before the base handler.
void EditorView::overwriteCharacterUnderCaret(QKeyEvent* event) {
    if (insertMode() || !typesText(*event) || control().IsReadOnly())
        return;
    int caret = control().GetSel().start;
    int bytes = Overwrite::BytesToOverwrite(control().Text(), caret, control().encoding());
    // A real selection is left alone, since typing replaces it anyway. For a two-byte character at
    // 10, bytes 10 to 12 are deleted.
    if (bytes > 0 && control().GetSel().end == caret) {
        control().SetSel(caret, caret + bytes);
        control().ReplaceSel("", true);
    }
}

void EditorView::keyPressEvent(QKeyEvent* event) {
    // Filters come first, and one that returns true uses the key up: nothing is typed or
    // overwritten.
    for (const KeyFilter& filter : keyFilters_) {
        if (filter(event))
            return;
    }
    overwriteCharacterUnderCaret(event);
    TextControlWidget::keyPressEvent(event);
    bool shift = event->modifiers() & Qt::ShiftModifier;
    // The base class has moved the caret by now, and this puts it back in the kept column. Moves
    // with Shift extend a selection and are left alone.
    if (m_bKeepCaretColumn && !shift && isVerticalMove(event->key())) {
        Navigation::KeepCaretColumn(control(), rememberedCaretX_);
        refresh();
    }
}

void EditorView::keyReleaseEvent(QKeyEvent* event) {
    TextControlWidget::keyReleaseEvent(event);
    // Taken on release, when the key press has already moved the caret. A negative edge counts as
    // 0.
    if (m_bKeepCaretColumn && takesCaretColumn(event->key()))
        rememberedCaretX_ = std::max(0, control().GetCaretRect().left);
    emit keyReleased(event);
}

void EditorView::mouseReleaseEvent(QMouseEvent* event) {
    TextControlWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_bKeepCaretColumn)
        rememberedCaretX_ = control().GetCaretRect().left;
    emit mouseReleased(event);
}

void EditorView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    std::string extension = SplitPath(document_.GetPathName()).extension;
    // Starts from the caret the first click set. The base handler is not called, so this range
    // alone decides the selection; program and TeX files have their own word rules.
    WordSelection::Range range = WordSelection::DoubleClickRange(
        control().Text(), control().GetSel().start, WordSelection::IsProgramOrTeX(extension),
        control().encoding());
    control().SetSel(range.start, range.end);
    control().ScrollCaret();
    refresh();
}

void EditorView::contextMenuEvent(QContextMenuEvent* event) {
    // The descriptions get the plain menu: they are read, never edited.
    bool description =
        HelpDocuments::IsDescription(document_.GetPathName(), InstallFolder::current());
    if ((m_bOwnContextMenu || m_bCalcMode) && !description) {
        // The signal's receiver shows the menu; the plain one below is for the remaining cases.
        emit contextMenuWanted(event->globalPos());
        return;
    }
    QMenu menu(this);
    bool en = english();
    menu.addAction(en ? QStringLiteral("Cu&t") : QStringLiteral("切り取り(&T)"), this,
                   &TextControlWidget::cut);
    menu.addAction(en ? QStringLiteral("&Copy") : QStringLiteral("コピー(&C)"), this,
                   &TextControlWidget::copy);
    menu.addAction(en ? QStringLiteral("&Paste") : QStringLiteral("貼り付け(&P)"), this,
                   &TextControlWidget::paste);
    menu.addSeparator();
    menu.addAction(en ? QStringLiteral("Select &All") : QStringLiteral("すべて選択(&A)"), this,
                   &TextControlWidget::selectAll);
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

} // namespace tsk
