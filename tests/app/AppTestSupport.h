#pragma once

#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Helpers the app tests share: files in a test folder and starting the editor.

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The id of a process that has ended: nothing runs under it now.
inline int endedProcessId() {
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return int(child);
}

// The texts of the status bar's panes.
inline QStringList statusTexts(QMainWindow& frame) {
    QStringList texts;
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Starts the editor on `arguments` with its settings in `settingsFile` and
// waits until the window is active with the text focused, so that shortcuts
// reach it. Nothing when it does not start.
inline std::unique_ptr<tsk::TsumikageApp> startActiveApp(std::vector<std::string> arguments,
                                                         RecordingPrompter& prompter,
                                                         const QString& settingsFile) {
    prompter = RecordingPrompter();
    qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(settingsFile));
    auto app = std::make_unique<tsk::TsumikageApp>(std::move(arguments), &prompter);
    if (!app->InitInstance())
        return nullptr;
    app->frame().activateWindow();
    if (!QTest::qWaitForWindowActive(&app->frame()))
        return nullptr;
    app->frame().view().setFocus();
    return app;
}
