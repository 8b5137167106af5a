#pragma once

#include <string>

namespace tsk {

class ExportHost;
class Prompter;
class ProcessRunner;
class SettingsStore;

// The HTML export command and its message switch. The export writes the page
// next to the document, shows it in the browser and then returns to the
// document, or asks whether to, as the YNC flag says.
class HtmlExportCommand {
public:
    // Reads the YNC flag (Settings/"YNC", default 1), as the view does when it starts.
    HtmlExportCommand(ExportHost& host, Prompter& prompter, ProcessRunner& runner,
                      SettingsStore& settings);

    void ExportHtml();
    // Makes the next export ask again whether to return to the document.
    void ResetHtmlMessage();

    int yncFlag() const { return m_nYNC; }

private:
    void show(const std::string& htmlPath, const std::string& folder);
    void returnToDocument(const std::string& path, const std::string& text);

    ExportHost& host_;
    Prompter& prompter_;
    ProcessRunner& runner_;
    SettingsStore& settings_;
    int m_nYNC;
};

} // namespace tsk
