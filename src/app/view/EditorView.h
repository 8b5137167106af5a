#pragma once

#include "document/DocumentView.h"
#include "view/LogFont.h"
#include "view/TextControlWidget.h"

#include <functional>
#include <vector>

namespace tsk {

class CommandLine;
class Document;
class Prompter;
class SettingsStore;

// The view of the document: the text window set up for the document shown,
// the update hints, and the hooks of keys and mouse.
class EditorView : public TextControlWidget, public DocumentView {
    Q_OBJECT

public:
    EditorView(SettingsStore& settings, Prompter& prompter, Document& document,
               const CommandLine& commandLine, QWidget* parent = nullptr);
    ~EditorView() override;

    // Sets the view up for the document just opened or created.
    void OnInitialUpdate();
    // A pane made beside `other` shows the same document the same way: font,
    // calculation mode, wrap, tab width, line numbers, colouring.
    void takeSetUpFrom(const EditorView& other);
    // The pane beside the active one follows its tab width, word wrap and
    // colouring switch.
    void followSettingsOf(const EditorView& leader);
    // A pane that shows a compile log: read only, wrapped, plain, no gutter.
    void becomeLogView();
    // The height of one row of text in pixels.
    int lineHeight() const { return control().GetMetrics().lineHeight(); }
    void OnUpdate(DocumentView* sender, int hint) override;
    std::string documentText() const override { return control().GetWindowText(); }
    bool hasText() const override { return control().GetWindowTextLength() > 0; }
    void setDocumentText(std::string text) override;
    void setTextEncoding(TextEncoding encoding) override;

    bool english() const { return m_bEnglish != 0; }
    bool calcMode() const { return m_bCalcMode != 0; }
    bool wordWrap() const { return m_bWordWrap != 0; }
    int tabWidth() const { return m_nTabWidth; }
    int lineNumberMode() const { return m_nLineNumMode; }
    bool colouring() const { return m_bColouring != 0; }
    bool keepCaretColumn() const { return m_bKeepCaretColumn; }
    bool ownContextMenu() const { return m_bOwnContextMenu; }
    // Printing: the margin choice (1 to 4) and the printer font (height 0:
    // unset), each stored in the settings when set.
    int printMargin() const { return m_nPrintMargin; }
    void setPrintMargin(int choice);
    const LogFont& printLogFont() const { return printLogFont_; }
    void setPrintLogFont(const LogFont& font);

    // The view's commands.
    void navigate(void (*step)(TextControl&), bool vertical);
    void toggleWordWrap();
    void toggleReadOnly();
    void changeTabStops();
    void chooseFont();
    void toggleKeepCaretColumn();
    void toggleColouring();
    // Ctrl+3 and Ctrl+4: physical or logical numbers on, or off again.
    void togglePhysicalLineNumbers();
    void toggleLogicalLineNumbers();
    void toggleOwnContextMenu() { m_bOwnContextMenu = !m_bOwnContextMenu; }
    // Switches the calculation mode with the view settings that go with it:
    // word wrap, the tab width in characters and the line-number mode (stored
    // as "Line" when the mode is entered; leaving only turns numbers off).
    void setCalcMode(bool on, bool wordWrap, int tabWidth, int lineNumberMode);
    // Sets the column (tab) width in characters, in either mode.
    void setTabWidth(int characters);

    // A filter sees each key press before the view; returning true takes the
    // key, and the view does nothing more with it. Filters run in the order
    // they were added.
    using KeyFilter = std::function<bool(QKeyEvent*)>;
    void addKeyFilter(KeyFilter filter) { keyFilters_.push_back(std::move(filter)); }
    // Overwrite mode: typed characters replace the one under the caret.
    std::function<bool()> insertMode = [] { return true; };
    // The initial update's encoding step, before the view is laid out; told
    // whether the update follows a save under a new name (the text then did
    // not come from the file at the document's path).
    std::function<void(bool afterRename)> convertEncoding;

signals:
    // Every update hint, after the view's own handling.
    void hintReceived(int hint);
    // The view was set up for the document just opened or created.
    void initialUpdateDone();
    // Keys and mouse buttons as the view sees them, for the modules that
    // hook into typing (evaluation on Enter, undo, table selection).
    void keyReleased(QKeyEvent* event);
    void mouseReleased(QMouseEvent* event);
    // The right button asks for the editor's own menu (editing or, in the
    // calculation mode, the calculation menu) at a screen position.
    void contextMenuWanted(const QPoint& globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void commitText(const QString& text) override;

private:
    void normalizeLineEnds();
    void applyLineNumberMode();
    void applyLineNumberMode(int mode);
    void applyVudHeader();
    void restoreCaretMemory();
    void initialUpdateKeepingPlace();
    void applyScreenFont();
    void overwriteCharacterUnderCaret(QKeyEvent* event);
    void onTextChanged(const TextChange& change);
    void applyDisplaySettings();
    void setLineNumberMode(int mode);

    SettingsStore& settings_;
    Prompter& prompter_;
    Document& document_;
    const CommandLine& commandLine_;
    int m_bEnglish;
    int m_bWordWrap = 1;
    int m_bCalcMode = 0;
    int m_nTabWidth = 8;
    int m_nLineNumMode = 0;
    int m_nGutterWidth = 10;
    std::size_t gutterTemplateLength_ = 0;
    ColorSet colours_;
    int m_bColouring = 1;
    int m_bLineMarker = 1;
    int m_nPrintMargin = 1;
    int m_nYnc = 1;
    bool m_bKeepCaretColumn = true;
    bool m_bOwnContextMenu = true;
    int rememberedCaretX_ = 0;
    LogFont viewLogFont_;
    LogFont viewLogFontStored_;
    LogFont printLogFont_;
    LogFont printLogFontStored_;
    bool settingText_ = false;
    bool caretMemoryPending_ = false;
    bool renaming_ = false;
    std::vector<KeyFilter> keyFilters_;
};

} // namespace tsk
