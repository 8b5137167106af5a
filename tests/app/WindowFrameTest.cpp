// The main window as the window system sees it: its placement between runs,
// activation, the keyboard's lock indicators and the per-window language.
#include "AppTestSupport.h"
#include "document/Document.h"
#include "frame/FrameBars.h"
#include "frame/KeyboardIndicators.h"
#include "settings/SettingsStore.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <utime.h>

namespace {

// A missing entry reads as -1, so a placement that was never stored gives -1 in all four places
// and matches none of the expected frames.
QRect placementOf(const tsk::SettingsStore& settings, const char* prefix) {
    auto entry = [&](const char* axis) {
        return settings.GetProfileInt("Settings", std::string(prefix) + axis, -1);
    };
    return QRect(entry("X"), entry("Y"), entry("W"), entry("H"));
}

// The axis letter is added to the prefix: "wnd" gives wndX, wndY, wndW and wndH, while "wndDef"
// keeps a second set beside it.
void storePlacement(tsk::SettingsStore& settings, const char* prefix, QRect rect) {
    settings.WriteProfileInt("Settings", std::string(prefix) + "X", rect.x());
    settings.WriteProfileInt("Settings", std::string(prefix) + "Y", rect.y());
    settings.WriteProfileInt("Settings", std::string(prefix) + "W", rect.width());
    settings.WriteProfileInt("Settings", std::string(prefix) + "H", rect.height());
}

} // namespace

class WindowFrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString settingsFile() const { return dir_.filePath("settings.json"); }
    // A new store for each call, so a check reads what the file holds now and not values kept from
    // before the application ran.
    tsk::SettingsStore settings() const {
        return tsk::SettingsStore(QFile::encodeName(settingsFile()).toStdString());
    }
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    std::unique_ptr<tsk::TsumikageApp> start(std::vector<std::string> arguments = {}) {
        return startActiveApp(std::move(arguments), prompter_, settingsFile());
    }

    // The application loses the keyboard to another program's window and gets
    // it back in `comeBackTo`, as the window system reports it. False where
    // the platform reports no such thing (offscreen) or no other program can
    // show a window: these cases are tried under a window manager.
    static bool leaveAndComeBack(QWidget& comeBackTo) {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        // A window manager may keep the focus from a window that has just
        // appeared; another one is tried then.
        bool left = false;
        // Stops at the first attempt in which the application lost the focus.
        for (int attempt = 0; attempt < 3 && !left; ++attempt) {
            QProcess other;
            other.start(QStringLiteral("xlogo"), {});
            if (!other.waitForStarted())
                return false;
            left = QTest::qWaitFor(
                [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 2000);
            // The other window has to be gone before our own is activated, so the process is
            // waited for after the kill.
            other.kill();
            other.waitForFinished();
        }
        comeBackTo.activateWindow();
        // Being active is not enough: if the focus never left, the result is false, since no
        // return took place.
        return left && QTest::qWaitFor([] {
                   return QGuiApplication::applicationState() == Qt::ApplicationActive;
               });
    }

private slots:
    void init() { QFile::remove(settingsFile()); }

    void theStoredFrameComesBackUnchanged() {
        const QRect stored(100, 80, 600, 450);
        {
            tsk::SettingsStore first = settings();
            storePlacement(first, "wnd", stored);
        }
        // Repeated because an error in counting the title bar and borders would move or grow the
        // window a little on each run.
        for (int run = 0; run < 3; ++run) {
            auto app = start();
            QVERIFY(app);
            QCOMPARE(app->frame().frameGeometry(), stored);
            app->frame().close();
            app.reset();
            QCOMPARE(placementOf(settings(), "wnd"), stored);
        }
    }

    void setWindowThenRestoreWindowKeepsTheFrame() {
        auto app = start();
        QVERIFY(app);
        app->frame().placeFrame({30, 40, 500, 400});
        // A window manager may apply a new geometry later, so the check is retried rather than
        // made once.
        QTRY_COMPARE(app->frame().frameGeometry(), QRect(30, 40, 500, 400));
        prompter_.answers = {tsk::Answer::Ok};
        QVERIFY(app->frame().router().execute("SetWindow"));
        QCOMPARE(placementOf(settings(), "wndDef"), QRect(30, 40, 500, 400));
        // Moved elsewhere first, so that the restore has to change something to pass.
        app->frame().placeFrame({0, 0, 300, 300});
        QVERIFY(app->frame().router().execute("RestoreWindow"));
        QTRY_COMPARE(app->frame().frameGeometry(), QRect(30, 40, 500, 400));
    }

    void storedPlacementsAreKeptOnTheScreen_data() {
        QTest::addColumn<QRect>("stored");
        QTest::newRow("title bar above the screen") << QRect(0, -500, 500, 400);
        QTest::newRow("far to the right") << QRect(100000, 50, 500, 400);
        // The largest int: adding a positive offset to such a width or height would overflow.
        QTest::newRow("absurd size") << QRect(0, 0, 2147483647, 2147483647);
        QTest::newRow("negative size") << QRect(10, 10, -5, -5);
    }

    void storedPlacementsAreKeptOnTheScreen() {
        QFETCH(QRect, stored);
        {
            tsk::SettingsStore first = settings();
            storePlacement(first, "wnd", stored);
        }
        auto app = start();
        QVERIFY(app);
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect frame = app->frame().frameGeometry();
        // The whole frame has to fit into the area left free by panels, not just its title bar.
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
    }

    void reopenQuestionOnlyWhenComingBackFromElsewhere() {
        writeFile(path("w.tex"), "one\r\n");
        auto app = start({QFile::encodeName(path("w.tex")).toStdString()});
        QVERIFY(app);
        // Seconds since 1970, which falls in 2096, so the file counts as newer however quickly the
        // test runs.
        struct utimbuf later {
            4000000000, 4000000000
        };
        // Written before the time is set, since writing would replace the modification time.
        writeFile(path("w.tex"), "two\r\n");
        ::utime(QFile::encodeName(path("w.tex")).constData(), &later);
        const std::string question = "他で編集されて、更新されています。\n新たに開き直しますか？";

        prompter_.answers = {tsk::Answer::No};
        if (!leaveAndComeBack(app->frame()))
            QSKIP("the platform reports no application activation");
        QCOMPARE(prompter_.messages, std::vector<std::string>{question});
        // No: activating our own window again asks nothing.
        app->frame().activateWindow();
        QTest::qWait(50);
        QCOMPARE(prompter_.messages.size(), std::size_t(1));

        // Never over a box of ours that is still open.
        QMessageBox box(&app->frame());
        box.setText(QStringLiteral("busy"));
        // open() returns at once, unlike exec(), so the test can go on while the box is up.
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // No skip here: the first call already showed that the platform reports activation.
        QVERIFY(leaveAndComeBack(box));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        box.close();

        // The earlier No does not settle the matter for good: the file is still newer, so the next
        // return asks again.
        prompter_.answers = {tsk::Answer::Yes};
        QVERIFY(leaveAndComeBack(app->frame()));
        QCOMPARE(prompter_.messages.size(), std::size_t(2));
        QCOMPARE(QByteArray::fromStdString(app->frame().view().control().GetWindowText()),
                 QByteArray("two\r\n"));
    }

    void lockIndicatorsFollowTheKeyboard() {
        auto app = start();
        QVERIFY(app);
        tsk::KeyboardIndicators indicators{true, false};
        // Replaces the reading of the real keyboard, so the key click below merely causes a new
        // look at these values; its own effect on the lock does not matter.
        app->frame().bars().readIndicators = [&indicators] { return indicators; };
        QTest::keyClick(&app->frame().view(), Qt::Key_CapsLock);
        QTest::qWait(20);
        QStringList texts = statusTexts(app->frame());
        QVERIFY2(texts.contains(QStringLiteral("CAP")) && !texts.contains(QStringLiteral("NUM")),
                 qPrintable(texts.join('|')));
        // Changed in another program: seen when the application is active again.
        indicators = {false, true};
        // No key is pressed this time, so the new values can show only through the return to the
        // application.
        if (!leaveAndComeBack(app->frame()))
            QSKIP("the platform reports no application activation");
        texts = statusTexts(app->frame());
        QVERIFY2(!texts.contains(QStringLiteral("CAP")) && texts.contains(QStringLiteral("NUM")),
                 qPrintable(texts.join('|')));
    }

    void languageSwitchFollowsThisWindowsLanguage() {
        auto app = start();
        QVERIFY(app);
        // Another Japanese window has already chosen English.
        settings().WriteProfileInt("Settings", "English", 1);
        // This window still runs in Japanese, so its switch means English and stores 1. Flipping
        // the stored value instead would give 0.
        QVERIFY(app->frame().router().execute("Language"));
        QCOMPARE(settings().GetProfileInt("Settings", "English", -1), 1);
    }

    void theInstallFolderIsRecorded() {
        auto app = start();
        QVERIFY(app);
        // The default is empty, so an entry that was never written fails the check.
        QVERIFY(!settings().GetProfileString("Settings", "InstDir", "").empty());
    }
};

QTEST_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
