/*
 * Shows a main frame built on its own and checks its window title once the window is exposed.
 */
#include "MainFrame.h"

#include <QtTest>

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTitle() {
        tsk::MainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tsumikage"));
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
