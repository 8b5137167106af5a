/*
 * Handles the commands that lead out of the window: further editor processes, help documents shown
 * in such a process, the home page and the update check. The constructor registers a handler for
 * each command with the frame's router, and the handlers start programs through the frame's
 * process runner. The update check fetches a version file, lets UpdateCheck judge it, and closes
 * the frame only after an opener has accepted the download address. The functions at the end
 * supply the menu entries for the same command keys.
 */
#include "launch/LaunchController.h"

#include "Features.h"
#include "document/Document.h"
#include "document/SplitPath.h"
#include "frame/MainFrame.h"
#include "launch/LaunchMenus.h"
#include "process/PosixProcessRunner.h"
#include "prompt/Prompter.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "view/HelpDocuments.h"
#include "view/UpdateCheck.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <chrono>
#include <vector>

namespace tsk {

namespace {

// The highest shellOpen result that still counts as failure: 32 fails, 33 succeeds.
constexpr int kShellOpenFailed = 32;
// Bounds the wait in fetchAlwaysFresh: when a transfer stalls this long, Qt aborts it and the
// reply finishes with an error, which ends the loop.
constexpr int kVersionTransferTimeoutMs = 20000;
// How long the update check waits for the opener's verdict.
constexpr int kOpenerWaitMs = 5000;
// Tried in this order when the desktop's opener fails.
constexpr const char* kFallbackBrowsers[] = {"firefox", "sensible-browser"};

// The version file's bytes, or the network's message when it cannot be read.
struct Download {
    bool ok = false;
    std::string text;
};

// Blocks its caller in a local event loop until the reply has finished, so the result can be
// returned directly.
Download fetchAlwaysFresh(const std::string& address) {
    // This setting holds for the whole application, and must come before the request to affect it.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    // A cached version file could hide a newer release, so the cache is neither read nor, by the
    // next attribute, written.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(kVersionTransferTimeoutMs);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The finished signal of a reply that is already done won't come again, and the loop would
    // never quit. User input is held back meanwhile, so no other command can be started from the
    // window during the wait.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    Download result;
    result.ok = reply->error() == QNetworkReply::NoError;
    result.text = result.ok ? reply->readAll().toStdString() : reply->errorString().toStdString();
    // The manager is the reply's parent; deleting the reply first takes it off the manager's list,
    // so it isn't deleted twice.
    delete reply;
    return result;
}

} // namespace

// The frame owns the controller as a child object. The router is a member of the frame and is
// destroyed before the frame's children, so the handlers' captured this stays valid as long as
// they can be called.
LaunchController::LaunchController(MainFrame& frame)
    : QObject(&frame), frame_(frame), runner_(&frame.processRunner()) {
    setObjectName(QStringLiteral("LaunchController"));
    using Level = CommandRouter::Level;
    CommandRouter& router = frame.router();
    const bool english = frame.english();
    router.add(Level::Frame, "NewWindow", [this] { newWindow(); });
    router.add(Level::Frame, "OpenWindow", [this] { openWindow(); });
    router.add(Level::Frame, "Description",
               [this, english] { showHelpDocument(HelpDocuments::Description(english)); });
    router.add(Level::Frame, "CalcHelp",
               [this, english] { showHelpDocument(HelpDocuments::CalculationHelp(english)); });
    router.add(Level::Frame, "HtmlManual",
               [this] { showHelpDocument(HelpDocuments::kHtmlManual); });
    router.add(Level::Frame, "HomePage", [this] { openHomePage(); });
    router.add(Level::Frame, "UpdateCheck", [this] { checkForUpdate(); });
}

// Starts the running program's own executable again as a separate process. True means only that
// the process started, not that it could open its file.
bool LaunchController::startEditor(std::vector<std::string> arguments,
                                   const std::string& workingFolder) {
    WaitCursor wait(frame_.prompter());
    ProcessSpec launch;
    launch.program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    launch.arguments = std::move(arguments);
    launch.workingFolder = workingFolder;
    return runner_->startDetached(launch);
}

void LaunchController::report(const std::string& text) {
    frame_.prompter().message(text);
}

void LaunchController::newWindow() {
    if (!startEditor({"-w1"}, {}))
        report("Failed to open the another new file");
}

void LaunchController::openWindow() {
    FileDialogRequest request{frame_.english() ? "Open" : "開く", frame_.openFilter(), {}, true};
    std::optional<std::string> chosen = frame_.prompter().chooseOpenFile(request);
    // Cancelling, or choosing the file this window already shows, ends the command without a
    // message. The paths are compared as plain text.
    if (!chosen || *chosen == frame_.document().GetPathName())
        return;
    // The new process starts in the file's folder and gets the bare name: for /work/a.tex it runs
    // in /work with the argument a.tex.
    PathParts parts = SplitPath(*chosen);
    if (!startEditor({"-w1", parts.fileName()}, parts.folder))
        report("Failed to open the another file");
}

// The file name is relative to the install folder, so that folder has to be the working folder of
// the new process.
void LaunchController::showHelpDocument(const std::string& fileName) {
    if (!startEditor({"-w0", "-m0", fileName}, InstallFolder::current()))
        report("Failed to show the description");
}

// A fallback counts as successful once it has started, whatever becomes of it later. That is
// enough here, as the editor stays open; openDownload is stricter.
bool LaunchController::openInBrowser(const std::string& address) {
    if (runner_->shellOpen(address) > kShellOpenFailed)
        return true;
    for (const char* browser : kFallbackBrowsers) {
        if (runner_->startDetached(ProcessSpec{browser, {address}, {}, {}}))
            return true;
    }
    return false;
}

// The editor closes for the update only once a browser has the download, so
// each opener is judged by its exit status (xdg-open and sensible-browser
// end with a non-zero status when they find no browser); one still busy at
// the limit is running the browser.
bool LaunchController::openDownload(const std::string& address) {
    std::vector<ProcessSpec> openers{PosixProcessRunner::ShellOpenSpec(address)};
    for (const char* browser : kFallbackBrowsers)
        openers.push_back(ProcessSpec{browser, {address}, {}, {}});
    for (const ProcessSpec& opener : openers) {
        HiddenResult result = runner_->runHidden(opener, std::chrono::milliseconds(kOpenerWaitMs));
        // An opener that exits with 3 after one second passes the turn to the next; one that exits
        // with 0, or still runs after five seconds, ends the search.
        if (result.outcome == HiddenOutcome::StillRunning ||
            (result.outcome == HiddenOutcome::Finished && result.exitCode == 0))
            return true;
    }
    return false;
}

// Made anew for each command, so the address is read from the settings at that moment.
UpdateCheck LaunchController::updateCheck() const {
    return UpdateCheck(frame_.settings().GetProfileString("Settings", "UpdateURL", ""),
                       InstallFolder::current(), frame_.english());
}

void LaunchController::openHomePage() {
    std::string homePage = updateCheck().homePageAddress();
    // Without an address the command does nothing.
    if (!homePage.empty())
        openInBrowser(homePage);
}

void LaunchController::checkForUpdate() {
    WaitCursor wait(frame_.prompter());
    UpdateCheck check = updateCheck();
    Download versionFile = fetchAlwaysFresh(check.versionAddress());
    if (!versionFile.ok) {
        report(versionFile.text);
        return;
    }
    UpdateCheck::Outcome outcome = check.judge(versionFile.text);
    // Shown before the address is tested, so the user gets the verdict even when there is nothing
    // to download.
    report(outcome.message);
    if (outcome.downloadAddress.empty())
        return;
    if (!openDownload(outcome.downloadAddress)) {
        report(check.noBrowserMessage());
        return;
    }
    // Goes through the frame's closeEvent like any other closing, so the window can still refuse.
    frame_.close();
}

std::vector<MenuEntry> launchFileEntries() {
    return {{MenuEntry::Kind::Command, "NewWindow"}, {MenuEntry::Kind::Command, "OpenWindow"}};
}

std::vector<MenuEntry> launchHelpEntries(bool english) {
    std::vector<MenuEntry> entries{{MenuEntry::Kind::Command, "Description"},
                                   {MenuEntry::Kind::Command, "CalcHelp"}};
    // Only the Japanese menu offers the manual, though its handler is registered in both
    // languages.
    if (!english)
        entries.push_back({MenuEntry::Kind::Command, "HtmlManual"});
    entries.push_back({MenuEntry::Kind::Separator, {}});
    entries.push_back({MenuEntry::Kind::Command, "HomePage"});
    entries.push_back({MenuEntry::Kind::Command, "UpdateCheck"});
    // Closes the group, because helpMenu appends the other modules' entries right after it.
    entries.push_back({MenuEntry::Kind::Separator, {}});
    return entries;
}

// The frame deletes the controller. Call this once per frame: a second call would register the
// same keys again.
void installLaunchFeatures(MainFrame& frame) {
    new LaunchController(frame);
}

} // namespace tsk
