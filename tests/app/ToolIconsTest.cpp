// Every toolbar button has a picture at the sizes toolbars use.
#include "AppTestSupport.h"
#include "frame/FrameBars.h"
#include "settings/SettingsStore.h"

#include <QTemporaryDir>
#include <QToolBar>

// Starts the application once in each language and walks the main and TeX toolbars, checking the
// icon of each button at 16 and 24 pixels.
class ToolIconsTest : public QObject {
    Q_OBJECT

private slots:
    void everyButtonHasAnIconInBothLanguages() {
        QTemporaryDir dir;
        for (int english : {0, 1}) {
            // The temporary store is gone at the end of the statement, before the application
            // reads the language.
            tsk::SettingsStore(dir.filePath("settings.json").toStdString())
                .WriteProfileInt("Settings", "English", english);
            RecordingPrompter prompter;
            auto app = startActiveApp({}, prompter, dir.filePath("settings.json"));
            QVERIFY(app);
            for (QToolBar* bar :
                 {app->frame().bars().mainToolBar(), app->frame().bars().texToolBar()}) {
                // An empty bar would otherwise pass, since the loop below would check nothing.
                QVERIFY(!bar->actions().isEmpty());
                for (QAction* action : bar->actions()) {
                    if (action->isSeparator())
                        continue;
                    // Our own drawings exist for both sizes; theme icons are scaled.
                    if (action->icon().name().isEmpty()) {
                        // An icon without a theme name must list both sizes itself.
                        QVERIFY2(action->icon().availableSizes().contains(QSize(16, 16)) &&
                                     action->icon().availableSizes().contains(QSize(24, 24)),
                                 qPrintable(action->objectName()));
                    }
                    for (int size : {16, 24}) {
                        QImage image = action->icon().pixmap(size).toImage();
                        // QIcon may return a smaller pixmap than asked for, so the width is
                        // checked as well as the presence of an image.
                        QVERIFY2(!image.isNull() && image.width() == size,
                                 qPrintable(action->objectName()));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(ToolIconsTest)
#include "ToolIconsTest.moc"
