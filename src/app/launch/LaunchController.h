#pragma once

#include <QObject>
#include <string>

namespace tsk {

class MainFrame;
class ProcessRunner;
class UpdateCheck;

// The commands that start another program without waiting for it: further
// windows of this editor, the help documents in viewer windows, the web page,
// and the check for a newer version.
class LaunchController : public QObject {
    Q_OBJECT

public:
    explicit LaunchController(MainFrame& frame);

    // Tests put a scripted runner in place of the frame's.
    void setProcessRunner(ProcessRunner& runner) { runner_ = &runner; }

    void newWindow();
    void openWindow();
    void showHelpDocument(const std::string& fileName);
    void openHomePage();
    void checkForUpdate();

private:
    bool startEditor(std::vector<std::string> arguments, const std::string& workingFolder);
    bool openInBrowser(const std::string& address);
    bool openDownload(const std::string& address);
    void report(const std::string& text);
    UpdateCheck updateCheck() const;

    MainFrame& frame_;
    ProcessRunner* runner_;
};

} // namespace tsk
