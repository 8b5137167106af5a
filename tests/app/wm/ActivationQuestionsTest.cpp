// Questions the editor asks when its window comes back must not come back
// by themselves. Runs on a real X server under openbox (run-under-openbox.sh):
// there, closing one of our boxes briefly leaves no window of ours focused,
// which an offscreen test never shows.

#include "../AppTestSupport.h"
#include "document/recovery/RecoveryFolder.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <cstdio>
#include <unistd.h>
#include <utime.h>

namespace {

const char kOtherWindowArgument[] = "--other-window";

// Runs xdotool, which asks the window manager the way a pager or a user does.
bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool activate(WId window) {
    return xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

// Answers every message box of ours by a key on the box, as a user would,
// and keeps the texts of the boxes in the order they came.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QString key) : key_(std::move(key)) { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            texts << box->text();
            QPointer<QMessageBox> shown(box);
            QTimer::singleShot(300, this, [this, shown] { answer(shown); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(QPointer<QMessageBox> box) {
        if (!box || !box->isVisible())
            return;
        if (QApplication::activeWindow() != box)
            activate(box->winId());
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key_});
    }

    QString key_;
};

} // namespace

class ActivationQuestionsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QProcess other_;
    WId otherWindow_ = 0;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    std::unique_ptr<tsk::TsumikageApp> start(const QString& file) {
        auto app = std::make_unique<tsk::TsumikageApp>(
            std::vector<std::string>{QFile::encodeName(file).toStdString()});
        if (!app->InitInstance() || !QTest::qWaitForWindowExposed(&app->frame()))
            return nullptr;
        return app;
    }

    // Another program takes the focus, then the user brings ours back.
    void leaveAndComeBack(QWidget& frame) {
        QVERIFY(activate(otherWindow_));
        QVERIFY2(
            QTest::qWaitFor([] { return qGuiApp->applicationState() != Qt::ApplicationActive; }),
            "the other program's window did not take the focus");
        QVERIFY(activate(frame.winId()));
        QVERIFY2(
            QTest::qWaitFor([] { return qGuiApp->applicationState() == Qt::ApplicationActive; }),
            "the editor did not become active again");
        // Time for a question to come, and for a box closing to bring it back.
        QTest::qWait(1500);
    }

    static void append(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::Append));
        out.write(bytes);
    }

    static void age(const QString& file) {
        struct utimbuf old {
            1000000000, 1000000000
        };
        ::utime(QFile::encodeName(file).constData(), &old);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(path("state")));
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(path("settings.json")));
        other_.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kOtherWindowArgument)});
        QVERIFY(other_.waitForReadyRead(20000));
        otherWindow_ = WId(other_.readAllStandardOutput().trimmed().toULongLong());
        QVERIFY(otherWindow_ != 0);
    }

    void cleanupTestCase() {
        other_.kill();
        other_.waitForFinished();
    }

    void declinedReloadIsAskedAgainOnlyAfterAnotherChange() {
        QString file = path("paper.tex");
        writeFile(file, "\\section{a}\r\n");
        age(file);
        auto app = start(file);
        QVERIFY(app);
        QVERIFY(activate(app->frame().winId()));
        app->frame().view().setFocus();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("x")}));
        QTRY_VERIFY(app->document().IsModified());

        BoxAnswerer answerer(QStringLiteral("alt+n"));
        append(file, "another program's line\r\n");
        leaveAndComeBack(app->frame());
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(answerer.texts[0],
                 QStringLiteral("他で編集されて、更新されています。\n新たに開き直しますか？"));
        for (int round = 0; round < 3 && !QTest::currentTestFailed(); ++round)
            leaveAndComeBack(app->frame());
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(app->document().IsModified());

        append(file, "and one more\r\n");
        leaveAndComeBack(app->frame());
        QCOMPARE(answerer.texts.size(), 2);
        QVERIFY(!QTest::currentTestFailed());
        leaveAndComeBack(app->frame());
        QCOMPARE(answerer.texts.size(), 2);
        QVERIFY(!QTest::currentTestFailed());
        app->document().SetModifiedFlag(false);
    }

    void keptRecoveryCopyIsNotOfferedOnActivation() {
        QString file = path("kept.tex");
        writeFile(file, "on disk\r\n");
        tsk::RecoveryRecord record;
        record.documentPath = QFile::encodeName(file).toStdString();
        record.processId = endedProcessId();
        record.savedAt = 1'700'000'000;
        record.text = "kept\r\n";
        QVERIFY(tsk::RecoveryFolder(tsk::RecoveryFolder::defaultLocation()).write(record));

        BoxAnswerer answerer(QStringLiteral("alt+l"));
        auto app = start(file);
        QVERIFY(app);
        QVERIFY(activate(app->frame().winId()));
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].startsWith(QStringLiteral("「")));
        for (int round = 0; round < 3 && !QTest::currentTestFailed(); ++round)
            leaveAndComeBack(app->frame());
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!app->document().IsModified());
    }
};

// The "other program": a plain window in a process of its own, which tells
// its window id and waits to be ended.
static int runOtherWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Other program"));
    window.resize(300, 200);
    window.show();
    std::printf("%llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    return app.exec();
}

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], kOtherWindowArgument) == 0)
        return runOtherWindow(argc, argv);
    QApplication app(argc, argv);
    ActivationQuestionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ActivationQuestionsTest.moc"
