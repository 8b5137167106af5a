#pragma once

#include "TextControlWidget.h"
#include "document/DocumentView.h"

class QLabel;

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
    void OnUpdate(DocumentView* sender, int hint) override;
    std::string documentText() const override { return control().GetWindowText(); }
    void setDocumentText(std::string text) override;

    bool english() const { return m_bEnglish != 0; }
    bool calcMode() const { return m_bCalcMode != 0; }
    // A filter sees each key press before the view; returning true takes the
    // key, and the view does nothing more with it. Filters run in the order
    // they were added.
    using KeyFilter = std::function<bool(QKeyEvent*)>;
    void addKeyFilter(KeyFilter filter) { keyFilters_.push_back(std::move(filter)); }

    // The caret line, column and offset pane and the text size pane.
    void updateStatus(QLabel& position, QLabel& size) const;

signals:
    // Every update hint, after the view's own handling.
    void hintReceived(int hint);
    // The view was set up for the document just opened or created.
    void initialUpdateDone();
    // Keys and mouse buttons as the view sees them, for the modules that
    // hook into typing (evaluation on Enter, undo, table selection).
    void keyReleased(QKeyEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void normalizeLineEnds();
    QFont fontFromSettings(const char* section) const;
    void onTextChanged(const TextChange& change);

    SettingsStore& settings_;
    Prompter& prompter_;
    Document& document_;
    const CommandLine& commandLine_;
    int m_bEnglish;
    int m_bWordWrap = 1;
    int m_bCalcMode = 0;
    int m_nTabWidth = 8;
    bool settingText_ = false;
    std::vector<KeyFilter> keyFilters_;
};

} // namespace tsk
