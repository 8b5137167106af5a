// The view as a user meets it: where it opens, what Save As and the Font
// dialog leave alone, dragging past the edge, and the right-click menus.
#include "AppTestSupport.h"
#include "commands/CommandCatalog.h"
#include "document/Document.h"
#include "frame/FrameBars.h"
#include "frame/MenuLayout.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {

QByteArray numberedLines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    return text;
}

// `buttons` is what remains held after the event: the left button for a press or a drag, none for
// a release.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The keys of every command entry of a menu and its popups.
void collectCommands(const std::vector<tsk::MenuEntry>& entries, std::vector<std::string>& keys) {
    // Walks depth first and appends without clearing, so calls for several menus add up in one
    // list. Entries of other kinds add no key, but their children are still visited; an entry
    // without children ends the recursion.
    for (const tsk::MenuEntry& entry : entries) {
        if (entry.kind == tsk::MenuEntry::Kind::Command)
            keys.emplace_back(entry.text);
        collectCommands(entry.children, keys);
    }
}

} // namespace

// Each case owns its application as a local, while the folder and the settings path are shared.
// Restarting within a case therefore finds what the earlier run stored, and init() removes the
// settings between cases.
class ViewAndMenusTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string stdPath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }
    std::unique_ptr<tsk::TsumikageApp> startOn(const char* name) {
        return startActiveApp({stdPath(name)}, prompter_, dir_.filePath("settings.json"));
    }
    std::unique_ptr<tsk::TsumikageApp> startEmpty() {
        return startActiveApp({}, prompter_, dir_.filePath("settings.json"));
    }

    // Opens the view's right-click menu and hands it to `use` while it shows.
    static void withContextMenu(tsk::EditorView& view, const std::function<void(QMenu&)>& use) {
        bool seen = false;
        // Armed before the event is sent, because the menu has to open, be used and close before
        // sendEvent returns. The lambda refers to locals of this call and relies on running within
        // that time.
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = true;
                // A failed check inside `use` returns only from `use`, so the menu is still closed
                // and the test goes on.
                use(*menu);
                menu->close();
            }
        });
        QPoint at(20, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
        // A failure here leaves only this helper, not the calling test, so callers check for
        // themselves that their callback did its work.
        QVERIFY(seen);
    }

    // Looks at the top level only, not inside popups, and returns null when no action has this
    // object name.
    static QAction* actionNamed(QMenu& menu, const char* key) {
        for (QAction* action : menu.actions()) {
            if (action->objectName() == QLatin1String(key))
                return action;
        }
        return nullptr;
    }

private slots:
    void init() { QFile::remove(dir_.filePath("settings.json")); }

    void caretMemoryOfAFileOpenedAtStartKeepsItsTopLine() {
        writeFile(path("long.txt"), numberedLines(200));
        auto app = startOn("long.txt");
        QVERIFY(app);
        tsk::TextControl& control = app->frame().view().control();
        int caret = control.LineIndex(50) + 2;
        control.LineScroll(0, 40);
        control.SetSel(caret, caret);
        QCOMPARE(control.GetFirstVisibleLine(), 40);
        // The second run reopens what the first reopening stored, so a shift of one line per run
        // would show.
        for (int run = 0; run < 2; ++run) {
            app->frame().close();
            // The old application must be gone before the next one is built; assigning alone would
            // let both live for a while.
            app.reset();
            app = startOn("long.txt");
            QVERIFY(app);
            tsk::TextControl& reopened = app->frame().view().control();
            QCOMPARE(reopened.GetFirstVisibleLine(), 40);
            QCOMPARE(reopened.GetSel().start, caret);
        }
    }

    void saveAsKeepsTheCaretAndDecidesTheTeXBar() {
        auto app = startEmpty();
        QVERIFY(app);
        QTest::qWait(20);
        QToolBar* texBar = app->frame().bars().texToolBar();
        // An unnamed document shows no TeX bar; it is the .tex name given in Save As that brings
        // it up.
        QVERIFY(!texBar->isVisible());
        tsk::EditorView& view = app->frame().view();
        QTest::keyClicks(&view, "abc def ghi");
        // Offset 4 is just before "def", away from both ends, so a caret reset to the start or the
        // end would be noticed.
        view.control().SetSel(4, 4);
        prompter_.fileChoices = {stdPath("new1.tex")};
        QVERIFY(app->frame().router().execute("FileSaveAs"));
        QCOMPARE(readFile(path("new1.tex")), QByteArray("abc def ghi"));
        QCOMPARE(view.control().GetSel().start, 4);
        QTest::qWait(20);
        QVERIFY(texBar->isVisible());
    }

    void fontDialogOpensOnTheFontInUse() {
        auto app = startEmpty();
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // QFontInfo tells the font really in use, which may differ from the one asked for, so both
        // comparisons are made on the resolved font.
        const QFontInfo before(view.textFont());
        QString shownFamily;
        // The Font command does not return while its modal dialog is open, so the timer is set
        // beforehand and accepts the dialog from within the dialog's event loop.
        QTimer::singleShot(50, [&] {
            if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                shownFamily = dialog->currentFont().family();
                dialog->accept();
            }
        });
        QVERIFY(app->frame().router().execute("Font"));
        QCOMPARE(shownFamily, before.family());
        const QFontInfo after(view.textFont());
        QCOMPARE(after.family(), before.family());
        QCOMPARE(after.pixelSize(), before.pixelSize());
    }

    void draggingPastTheBottomKeepsScrolling() {
        writeFile(path("drag.txt"), numberedLines(300));
        auto app = startOn("drag.txt");
        QVERIFY(app);
        QWidget* viewport = app->frame().view().viewport();
        tsk::TextControl& control = app->frame().view().control();
        sendMouse(viewport, QEvent::MouseButtonPress, QPoint(20, 5), Qt::LeftButton);
        const int anchor = control.GetSel().start;
        // The only move sent, 30 pixels below the edge. Scrolling that goes on afterwards has to
        // come from the view itself, not from further mouse events.
        sendMouse(viewport, QEvent::MouseMove, QPoint(20, viewport->height() + 30), Qt::LeftButton);
        QTest::qWait(200);
        int early = control.GetFirstVisibleLine();
        QTest::qWait(300);
        int later = control.GetFirstVisibleLine();
        // Two samples are needed: the first shows that scrolling began, the second that it
        // continues.
        QVERIFY2(early > 0 && later > early,
                 qPrintable(QStringLiteral("%1 %2").arg(early).arg(later)));
        QCOMPARE(control.GetSel().start, anchor);
        // The selection's end must lie beyond the start of the top visible line, so it grows along
        // with the scrolling while its start stays at the anchor.
        QVERIFY(control.GetSel().end > control.LineIndex(later));
        sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(20, viewport->height() + 30),
                  Qt::NoButton);
        // After the release the top line must not move for another 200 ms.
        int stopped = control.GetFirstVisibleLine();
        QTest::qWait(200);
        QCOMPARE(control.GetFirstVisibleLine(), stopped);
    }

    void rightClickMenusSelectAll_data() {
        // The extension picks the menu: .tex brings the editing menu and .vud the calculation
        // menu.
        QTest::addColumn<QString>("name");
        QTest::newRow("editing") << QStringLiteral("menu.tex");
        QTest::newRow("calculation") << QStringLiteral("menu.vud");
    }

    void rightClickMenusSelectAll() {
        QFETCH(QString, name);
        writeFile(dir_.filePath(name), "1\t2\r\n3\t4\r\n");
        auto app = startActiveApp({QFile::encodeName(dir_.filePath(name)).toStdString()}, prompter_,
                                  dir_.filePath("settings.json"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        bool found = false;
        withContextMenu(view, [&](QMenu& menu) {
            if (QAction* selectAll = actionNamed(menu, "SelectAll")) {
                found = true;
                selectAll->trigger();
            }
        });
        QVERIFY(found);
        QCOMPARE(view.control().GetSel().start, 0);
        // Each line is a digit, a tab, a digit, CR and LF, so five bytes, and two lines make 10.
        QCOMPARE(view.control().GetSel().end, 10);
    }

    void editingMenuCarriesTheCompilePopupAndLineJump() {
        writeFile(dir_.filePath("popup.tex"), "text\r\n");
        auto app = startActiveApp({QFile::encodeName(dir_.filePath("popup.tex")).toStdString()},
                                  prompter_, dir_.filePath("settings.json"));
        QVERIFY(app);
        QStringList keys;
        withContextMenu(app->frame().view(), [&](QMenu& menu) {
            // Collects the keys of the menu and of its popups one level down, so the check below
            // does not depend on which level an item sits.
            for (QAction* action : menu.actions()) {
                keys << action->objectName();
                if (action->menu()) {
                    for (QAction* inner : action->menu()->actions())
                        keys << inner->objectName();
                }
            }
        });
        for (const char* key : {"TexCompile", "ShowDvi", "MakePdf", "LineJump"})
            QVERIFY2(keys.contains(QLatin1String(key)), key);
    }

    void rightClickItemsCarryTheirOwnTextsAndRunTheirCommands() {
        struct Expected {
            const char* key;
            const char* japanese;
            const char* english;
        };
        // Compared in full, with the "&" of the access key and the shortcut text behind the tab.
        const Expected expected[] = {
            {"TexPdfShow", "TeX-PDF （表示まで）", "TeX-PDF (show)"},
            {"TexPdf", "TeX-PDF （作成まで）", "TeX-PDF (make)"},
            {"ShowPdf", "PDF （表示）", "PDF (show)"},
            {"Redo", "先へ戻す (&Y) \tCtrl+&Y", "Undo Foward (&Y) \tCtrl+&Y"}};
        writeFile(dir_.filePath("own.tex"), "abc\r\n");
        for (int english : {0, 1}) {
            // The store is a temporary that is gone at the end of this statement, before the
            // application reads the file.
            tsk::SettingsStore(QFile::encodeName(dir_.filePath("settings.json")).toStdString())
                .WriteProfileInt("Settings", "English", english);
            auto app = startActiveApp({QFile::encodeName(dir_.filePath("own.tex")).toStdString()},
                                      prompter_, dir_.filePath("settings.json"));
            QVERIFY(app);
            tsk::EditorView& view = app->frame().view();
            // Typing and undoing gives Redo something to do; without it the enabled check below
            // would fail for Redo.
            QTest::keyClicks(&view, "x");
            app->frame().router().execute("Undo");
            QStringList labels;
            withContextMenu(view, [&](QMenu& menu) {
                for (const Expected& item : expected) {
                    QAction* found = actionNamed(menu, item.key);
                    QVERIFY2(found, item.key);
                    QCOMPARE(found->text(),
                             QString::fromUtf8(english ? item.english : item.japanese));
                    QVERIFY(found->isEnabled());
                }
                for (QAction* action : menu.actions()) {
                    // A popup is replaced by its items, and a plain action stands for itself, so
                    // only items that can be chosen are compared.
                    QList<QAction*> inner =
                        action->menu() ? action->menu()->actions() : QList<QAction*>{action};
                    for (QAction* item : inner) {
                        // Drops the shortcut and the "&" marks, so that two items differing only
                        // in those count as the same label.
                        if (!item->isSeparator())
                            labels << item->text()
                                          .section(QLatin1Char('\t'), 0, 0)
                                          .remove(QLatin1Char('&'));
                    }
                }
                // Runs last because it changes the document. The loop above has already left the
                // callback if the menu lacks Redo, so the pointer is not null here.
                actionNamed(menu, "Redo")->trigger();
            });
            // removeDuplicates returns how many entries it took out; 0 means that no two items
            // read alike.
            QCOMPARE(labels.removeDuplicates(), qsizetype(0));
            // The file begins with "abc" and the caret was at its start, so the redone "x" gives
            // "xa".
            QCOMPARE(view.control().GetWindowText().substr(0, 2), std::string("xa"));
        }
    }

    void everyMenuNamesAKnownCommand() {
        std::vector<std::string> keys;
        for (bool english : {false, true}) {
            collectCommands(tsk::mainMenu(english), keys);
            collectCommands(tsk::editingContextMenu(english), keys);
            collectCommands(tsk::calcContextMenu(english), keys);
        }
        for (const std::string& key : keys)
            QVERIFY2(tsk::CommandCatalog::find(key), key.c_str());
        // Building the menus says so loudly too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("unknown command")));
        // Both languages are started after failOnWarning is set, so a warning from building either
        // set of menus fails the test. Each application is a temporary that ends with its own
        // statement.
        for (int english : {0, 1}) {
            tsk::SettingsStore(QFile::encodeName(dir_.filePath("settings.json")).toStdString())
                .WriteProfileInt("Settings", "English", english);
            QVERIFY(startEmpty());
        }
    }

    void calculatorStartsTheFirstOneFound() {
        QString bin = dir_.filePath("bin");
        QDir().mkpath(bin);
        QString marker = dir_.filePath("started");
        // The script writes down the path it was started by, which shows which program ran. It
        // needs only the shell's own echo, so it works with the narrowed PATH.
        writeFile(bin + "/kcalc", "#!/bin/sh\necho \"$0\" > '" + QFile::encodeName(marker) + "'\n");
        QFile::setPermissions(bin + "/kcalc",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QByteArray savedPath = qgetenv("PATH");
        // With this folder as the whole PATH, a calculator installed on the machine cannot be
        // found before the script.
        qputenv("PATH", QFile::encodeName(bin));
        auto app = startEmpty();
        QVERIFY(app);
        // The configured name does not exist on this PATH, so the command has to go on to another
        // candidate.
        app->settings().WriteProfileString("Settings", "Calculator", "no-such-calculator");
        QVERIFY(app->frame().action("Calculator"));
        QVERIFY(app->frame().router().execute("Calculator"));
        qputenv("PATH", savedPath);
        // The shell creates the file before it writes the line.
        QTRY_COMPARE(readFile(marker).trimmed(), QFile::encodeName(bin + "/kcalc"));
    }
};

QTEST_MAIN(ViewAndMenusTest)
#include "ViewAndMenusTest.moc"
