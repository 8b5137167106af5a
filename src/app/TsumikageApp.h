#pragma once

#include "QtPrompter.h"
#include "document/Document.h"
#include "document/RecentFileList.h"
#include "process/PosixProcessRunner.h"
#include "settings/CommandLine.h"
#include "settings/SettingsStore.h"
#include "tex/NkfGuessAhead.h"

#include <QTranslator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tsk {

class MainFrame;

// The application object: settings, language, the document, the main window
// and the start sequence.
class TsumikageApp {
public:
    // `arguments` are argv without the program; `prompter` replaces the Qt
    // message boxes (tests script their answers).
    TsumikageApp(std::vector<std::string> arguments, Prompter* prompter = nullptr);
    ~TsumikageApp();

    // Opens the file named on the command line, or a new document, and shows
    // the window. False when that file cannot be opened: the process ends.
    bool InitInstance();

    bool english() const { return m_bEnglish != 0; }
    MainFrame& frame() { return *frame_; }
    Document& document() { return document_; }
    SettingsStore& settings() { return settings_; }
    const CommandLine& commandLine() const { return commandLine_; }

private:
    void placeWindow();
    // Starts nkf's guess of the file to open while the window is built.
    void guessAhead();

    std::vector<std::string> arguments_;
    QTranslator qtTranslator_;
    CommandLine commandLine_;
    SettingsStore settings_;
    int m_bEnglish;
    QtPrompter qtPrompter_;
    Prompter& prompter_;
    RecentFileList recentFiles_;
    Document document_;
    PosixProcessRunner guessRunner_;
    std::unique_ptr<NkfGuessAhead> guessAhead_;
    std::unique_ptr<MainFrame> frame_;
    // Makes the table typing needs beside the first paint, not at the first
    // keystroke.
    std::jthread encodingTable_;
};

} // namespace tsk
