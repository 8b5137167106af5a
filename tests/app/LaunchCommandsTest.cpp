// Commands that start further windows and programs, and the update check
// against a version file served on 127.0.0.1.
#include "AppTestSupport.h"
#include "EncodingTestSupport.h"
#include "document/Document.h"
#include "launch/LaunchController.h"
#include "panes/PaneSplitter.h"
#include "process/ProcessRunner.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "view/UpdateCheck.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {

// Records what would have started; starts nothing.
class RecordingRunner : public tsk::ProcessRunner {
public:
    // Each list belongs to one way of starting: started to startDetached, opened to shellOpen,
    // waitedFor to runHidden. A launch is recorded even when canStart makes it fail.
    std::vector<tsk::ProcessSpec> started;
    std::vector<std::string> opened;
    std::vector<tsk::ProcessSpec> waitedFor;
    bool canStart = true;

    // Records nothing and reports -1 whatever canStart says.
    int runAndWait(const tsk::ProcessSpec&) override { return -1; }
    // An opener that waits: exit status 0 when it found a browser.
    tsk::HiddenResult runHidden(const tsk::ProcessSpec& launch,
                                std::chrono::milliseconds) override {
        waitedFor.push_back(launch);
        // The outcome is Finished in both cases, so a caller can tell failure only by the exit
        // status.
        return {tsk::HiddenOutcome::Finished, canStart ? 0 : 3, {}};
    }
    bool startDetached(const tsk::ProcessSpec& launch) override {
        started.push_back(launch);
        return canStart;
    }
    int shellOpen(const std::string& target) override {
        opened.push_back(target);
        return canStart ? 42 : 2;
    }
};

// Answers every request with `body` as the version file.
class VersionServer : public QTcpServer {
public:
    explicit VersionServer(QByteArray body) : body_(std::move(body)) {
        // No port is given, so the system picks a free one. Tests check isListening before they
        // use the address.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            // The socket is the context object, so the handler goes away together with it.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request is drained but not looked at; the path asked for makes no difference
                // to the answer.
                socket->readAll();
                socket->write("HTTP/1.0 200 OK\r\nContent-Length: " +
                              QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
                // Closes only after the pending bytes are written, so the answer is not cut short.
                socket->disconnectFromHost();
            });
        });
    }
    std::string versionUrl() const {
        // The port is known once listen has succeeded in the constructor.
        return "http://127.0.0.1:" + std::to_string(serverPort()) + "/site/TsumikageV.txt";
    }

private:
    QByteArray body_;
};

} // namespace

class LaunchCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    RecordingRunner runner_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string stdPath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }

    std::unique_ptr<tsk::TsumikageApp> start(std::vector<std::string> arguments) {
        // Clears the records and sets canStart back to true, so a test that wants failing launches
        // must set canStart after this call. The object stays in place and only its contents are
        // replaced.
        runner_ = RecordingRunner();
        auto app = startActiveApp(std::move(arguments), prompter_, path("settings.json"));
        // The caller gets a null pointer when the start failed and has to check it before use.
        if (app)
            app->frame().findChild<tsk::LaunchController*>()->setProcessRunner(runner_);
        return app;
    }

    static void trigger(tsk::TsumikageApp& app, const char* key) {
        QAction* action = app.frame().action(key);
        // A failed QVERIFY leaves only this helper. The test is marked as failed, but the calling
        // function runs on.
        QVERIFY(action);
        action->trigger();
    }

private slots:
    // Runs before each test function and each data row. The folder is shared, so the settings and
    // both documents are put back to a known state here.
    void init() {
        QFile::remove(path("settings.json"));
        writeFile(path("a.tex"), "A\r\n");
        writeFile(path("b file.tex"), "B\r\n");
    }

    void openWindowStartsAnotherEditorUnlessTheFileIsOpen() {
        auto app = start({stdPath("a.tex")});
        QVERIFY(app);
        // The choices are used up in order: the first trigger picks the file already open, the
        // second the other one.
        prompter_.fileChoices = {stdPath("a.tex"), stdPath("b file.tex")};
        trigger(*app, "OpenWindow");
        QVERIFY(runner_.started.empty());
        trigger(*app, "OpenWindow");
        QCOMPARE(runner_.started.size(), size_t(1));
        const tsk::ProcessSpec& launch = runner_.started.front();
        // The file is passed by its bare name, with its folder as the working folder. The space in
        // the name must not split it into two arguments.
        QCOMPARE(launch.arguments, (std::vector<std::string>{"-w1", "b file.tex"}));
        QCOMPARE(launch.workingFolder, QFile::encodeName(dir_.path()).toStdString() + "/");
        QVERIFY(prompter_.messages.empty());
    }

    void newWindowAndHelpDocumentsStartTheEditorWithTheirFlags() {
        auto app = start({stdPath("a.tex")});
        QVERIFY(app);
        trigger(*app, "NewWindow");
        trigger(*app, "Description");
        trigger(*app, "CalcHelp");
        trigger(*app, "HtmlManual");
        QCOMPARE(runner_.started.size(), size_t(4));
        QCOMPARE(runner_.started[0].arguments, std::vector<std::string>{"-w1"});
        // Same order as the three help commands above. Entry 0 in started is the new window, so
        // document i is found at i + 1.
        const char* documents[] = {"ReadMe.log", "HelpVud.log", "HTMLman.log"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(runner_.started[i + 1].arguments,
                     (std::vector<std::string>{"-w0", "-m0", documents[i]}));
            // The documents are named without a path, so they are found only if the working folder
            // is the install folder.
            QCOMPARE(runner_.started[i + 1].workingFolder, tsk::InstallFolder::current());
        }
        // From here startDetached returns false, and each command has to report its own failure.
        runner_.canStart = false;
        trigger(*app, "NewWindow");
        trigger(*app, "Description");
        QCOMPARE(prompter_.messages,
                 (std::vector<std::string>{"Failed to open the another new file",
                                           "Failed to show the description"}));
    }

    void newOnAModifiedDocumentWithCancelKeepsItAndTheSplit() {
        auto app = start({stdPath("a.tex")});
        QVERIFY(app);
        // Typing marks the document as modified; without that FileNew would have nothing to ask.
        QTest::keyClicks(&app->frame().view(), "x");
        trigger(*app, "SplitRow");
        tsk::PaneSplitter* panes = tsk::PaneSplitter::of(app->frame());
        QVERIFY(panes && panes->hasRows());
        prompter_.answers = {tsk::Answer::Cancel};
        trigger(*app, "FileNew");
        // One question was asked, and after Cancel the split, the modified mark, the path and the
        // typed x are still there.
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QVERIFY(panes->hasRows());
        QVERIFY(app->frame().document().IsModified());
        QCOMPARE(app->frame().document().GetPathName(), stdPath("a.tex"));
        QCOMPARE(app->frame().view().control().GetWindowText(), std::string("xA\r\n"));
        // With No the text is given up, and the same command now empties the document, its path
        // and the split.
        prompter_.answers = {tsk::Answer::No};
        trigger(*app, "FileNew");
        QVERIFY(!panes->isSplit());
        QVERIFY(!app->frame().document().IsModified());
        QVERIFY(app->frame().document().GetPathName().empty());
        QCOMPARE(app->frame().view().control().GetWindowText(), std::string());
    }

    // The caret is remembered from the pane worked in, unless the user
    // declined to save; Open closes the split.
    void openRemembersTheCaretOfTheActivePane() {
        // Forty lines of 12 bytes, ten digits and a line break each.
        writeFile(path("long.tex"), QByteArray("0123456789\r\n").repeated(40));
        auto app = start({stdPath("long.tex")});
        QVERIFY(app);
        app->frame().resize(600, 400);
        trigger(*app, "SplitRow");
        tsk::PaneSplitter* panes = tsk::PaneSplitter::of(app->frame());
        QVERIFY(panes && panes->hasRows());
        tsk::EditorView* bottom = panes->secondPane();
        bottom->setFocus();
        // Offset 25 is 2 * 12 + 1, in the third line behind its first digit. The Right key then
        // makes it 26, the value expected after reopening.
        bottom->control().SetSel(25, 25);
        QTest::keyClick(bottom, Qt::Key_Right);
        prompter_.fileChoices = {stdPath("a.tex"), stdPath("long.tex")};
        trigger(*app, "FileOpen");
        QVERIFY(!panes->isSplit());
        QCOMPARE(app->frame().document().GetPathName(), stdPath("a.tex"));
        // Modifies a.tex so that the second FileOpen asks, and the answer No declines to save.
        QTest::keyClicks(&app->frame().view(), "y");
        prompter_.answers = {tsk::Answer::No};
        trigger(*app, "FileOpen");
        QCOMPARE(app->frame().document().GetPathName(), stdPath("long.tex"));
        QCOMPARE(app->frame().view().control().GetSel().start, 26);
        QCOMPARE(readFile(path("a.tex")), QByteArray("A\r\n"));
        // The y moved the caret to 1, which must not be stored after No. The last argument is the
        // fallback, so a missing entry passes as well as a stored 0.
        QCOMPARE(app->settings().GetProfileInt("Caret", stdPath("a.tex") + "cL", 0), 0);
    }

    // From a UTF-8 document the help documents open as from any other: in a
    // viewer of their own, where the shipped Shift_JIS text reads as it is.
    void helpFromAUtf8DocumentOpensTheShiftJisViewer() {
        auto app = start({stdPath("a.tex")});
        QVERIFY(app);
        // Shift_JIS has neither of these two characters, so this text could not be held in the
        // encoding of the help document.
        holdText(app->frame(), tsk::TextEncoding::Utf8(), QStringLiteral("𠮷😀\r\n"));
        trigger(*app, "Description");
        QCOMPARE(runner_.started.size(), size_t(1));
        QCOMPARE(runner_.started[0].arguments,
                 (std::vector<std::string>{"-w0", "-m0", "ReadMe.log"}));
        // The runner only recorded the launch, so the test ends the first application and starts
        // the viewer itself with the same flags.
        app.reset();

        // The full path is needed because the working folder of the launch is not applied here.
        auto viewer = start({"-w0", "-m0", std::string(TSUMIKAGE_SHARE_DIR) + "/ReadMe.log"});
        QVERIFY(viewer);
        QVERIFY(viewer->document().textEncoding() == tsk::TextEncoding::ShiftJis());
        const std::string shown = viewer->frame().view().control().GetWindowText();
        // The control holds Shift_JIS bytes; they are converted to UTF-8 before the comparison
        // with the title.
        QVERIFY(QString::fromStdString(tsk::TextEncoding::ShiftJis().toUtf8(shown))
                    .startsWith(QStringLiteral("積影 (Tsumikage)")));
    }

    void helpDocumentOpensAsAViewer() {
        std::string document = std::string(TSUMIKAGE_SHARE_DIR) + "/ReadMeE.log";
        auto app = start({"-w0", "-m0", document});
        QVERIFY(app);
        QVERIFY(app->frame().view().control().IsReadOnly());
        QVERIFY(app->frame().menuBar()->isHidden());
        QVERIFY(app->frame().statusBar()->isHidden());
        for (QToolBar* bar : app->frame().findChildren<QToolBar*>())
            QVERIFY(bar->isHidden());
        QCOMPARE(app->frame().view().lineNumberMode(), 0);
        // Only the text's own menu: no editing or TeX commands.
        QStringList commands;
        // The menu is expected to hold up sendEvent below until it closes. The timer fires
        // meanwhile, notes the object names and closes the menu; without it the test would hang.
        QTimer::singleShot(50, [&commands] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                commands << action->objectName();
            menu->close();
        });
        QWidget* viewport = app->frame().view().viewport();
        QPoint at(20, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        // An empty list would mean that no menu was seen. Entries without an object name are then
        // dropped, and a name that remains belongs to a command a viewer must not offer.
        QVERIFY(!commands.isEmpty());
        commands.removeAll(QString());
        QVERIFY2(commands.isEmpty(), qPrintable(commands.join(QLatin1Char(' '))));
    }

    void updateCheck_data() {
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<bool>("browserStarts");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("message");
        // Serves only to produce the expected messages, so the table does not repeat their
        // wording.
        const tsk::UpdateCheck check("", "", false);
        QTest::addRow("newer") << QByteArray("8303\r\n") << true << true
                               << QString::fromStdString(check.judge("8303").message);
        QTest::addRow("no browser") << QByteArray("8303") << false << false
                                    << QString::fromStdString(check.noBrowserMessage());
        // As a number 10000 is above 8303, but as text it sorts first because 1 comes before 8.
        // The row expects no download and an editor that stays open. The rows also end
        // differently, in CR LF, in nothing and in LF, while the expected message is made from the
        // bare number.
        QTest::addRow("sorts before") << QByteArray("10000\n") << true << false
                                      << QString::fromStdString(check.judge("10000").message);
    }

    void updateCheck() {
        QFETCH(QByteArray, published);
        QFETCH(bool, browserStarts);
        QFETCH(bool, closes);
        QFETCH(QString, message);
        VersionServer server(published);
        QVERIFY(server.isListening());
        // Written before the start, so that the application finds the address of the local server
        // in its settings.
        tsk::SettingsStore(stdPath("settings.json"))
            .WriteProfileString("Settings", "UpdateURL", server.versionUrl());
        auto app = start({stdPath("a.tex")});
        QVERIFY(app);
        // Has to follow start, which resets the runner.
        runner_.canStart = browserStarts;
        trigger(*app, "UpdateCheck");
        QCOMPARE(QString::fromStdString(prompter_.messages.back()), message);
        if (published.startsWith("8303")) {
            // Cuts the address at its last slash, so /site/TsumikageV.txt leaves /site, and the
            // archive is expected next to the version file.
            std::string site = server.versionUrl().substr(0, server.versionUrl().rfind('/'));
            QVERIFY(!runner_.waitedFor.empty());
            QCOMPARE(runner_.waitedFor.front().arguments,
                     std::vector<std::string>{site + "/TsumikageVUp.zip"});
            // One opener is enough when it succeeds. When each of them fails, three are tried
            // before the message about the browser.
            QCOMPARE(runner_.waitedFor.size(), std::size_t(browserStarts ? 1 : 3));
        } else {
            QVERIFY(runner_.waitedFor.empty());
        }
        // The window closes only in the row where a newer version was found and the browser
        // started.
        QCOMPARE(app->frame().isVisible(), !closes);
    }

    // The real runner and an opener that finds no browser, as xdg-open does
    // on a system without one: the editor stays and says so.
    void updateCheckWaitsForTheOpenersVerdict_data() {
        QTest::addColumn<QByteArray>("openerExit");
        QTest::addColumn<bool>("closes");
        // The opener's exit status decides: 3 keeps the editor open, 0 lets it close.
        QTest::addRow("no method found") << QByteArray("3") << false;
        QTest::addRow("opened") << QByteArray("0") << true;
    }

    void updateCheckWaitsForTheOpenersVerdict() {
        QFETCH(QByteArray, openerExit);
        QFETCH(bool, closes);
        VersionServer server("8303\r\n");
        QVERIFY(server.isListening());
        tsk::SettingsStore(stdPath("settings.json"))
            .WriteProfileString("Settings", "UpdateURL", server.versionUrl());
        QString bin = dir_.filePath(QStringLiteral("openers"));
        QDir().mkpath(bin);
        QString opener = bin + QStringLiteral("/opener");
        QString marker = dir_.filePath(QStringLiteral("asked"));
        // The script waits 0.3 seconds, writes its first argument to the marker file and exits
        // with the status from the row. A caller that did not wait would have no status to judge
        // by. sleep is given with its full path because PATH is about to hold only the test's own
        // folder.
        writeFile(opener, "#!/bin/sh\n/bin/sleep 0.3\necho \"$1\" > '" + QFile::encodeName(marker) +
                              "'\nexit " + openerExit + "\n");
        // A newly written file is not executable, and the runner could not start it without this.
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Kept so that PATH can be put back. While it names only the test's folder, a browser
        // opener installed on the machine is not found through it.
        QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
        qputenv("TSUMIKAGE_OPEN", QFile::encodeName(opener));
        auto app = start({stdPath("a.tex")});
        QVERIFY(app);
        auto* launch = app->frame().findChild<tsk::LaunchController*>();
        QVERIFY(launch);
        // start has installed the recording runner; this puts the frame's own one back, so that a
        // process really runs.
        launch->setProcessRunner(app->frame().processRunner());
        trigger(*app, "UpdateCheck");
        // The environment belongs to the whole process, so it is restored before the checks below,
        // which may leave the function early.
        qputenv("PATH", oldPath);
        qunsetenv("TSUMIKAGE_OPEN");
        // The marker shows that the script ran and was handed an address on the local server.
        QVERIFY(readFile(marker).startsWith("http://127.0.0.1:"));
        const tsk::UpdateCheck check("", "", false);
        QCOMPARE(QString::fromStdString(prompter_.messages.back()),
                 QString::fromStdString(closes ? check.judge("8303").message
                                               : check.noBrowserMessage()));
        QCOMPARE(app->frame().isVisible(), !closes);
    }

    void updateCheckOnAnUnreachableHostReportsAndStays() {
        quint16 closedPort = 0;
        {
            // Listening briefly yields a port number that was free. The server closes at the end
            // of the block, so a connection to that port is refused.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            closedPort = probe.serverPort();
        }
        tsk::SettingsStore(stdPath("settings.json"))
            .WriteProfileString("Settings", "UpdateURL",
                                "http://127.0.0.1:" + std::to_string(closedPort) + "/V.txt");
        auto app = start({stdPath("a.tex")});
        QVERIFY(app);
        trigger(*app, "UpdateCheck");
        // Exactly one message is expected. Its wording is left open, since only its presence is
        // checked.
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QVERIFY(!prompter_.messages.front().empty());
        QVERIFY(runner_.opened.empty());
        QVERIFY(app->frame().isVisible());
    }
};

QTEST_MAIN(LaunchCommandsTest)
#include "LaunchCommandsTest.moc"
