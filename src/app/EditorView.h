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
    // The caret line, column and offset pane and the text size pane.
    void updateStatus(QLabel& position, QLabel& size) const;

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
};

} // namespace tsk
