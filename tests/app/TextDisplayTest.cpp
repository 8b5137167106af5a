/*
 * Checks what the editor view shows around and over its text: syntax colour runs, the end-of-text
 * mark, background colours and the line-number gutter. startOn() writes a document and starts an
 * application that the test holds as a local, so it ends with the test. settings() opens the same
 * settings.json the application was given, which lets a test read what a command stored or change
 * a value behind the view. init() deletes that file before each test, so stored choices don't
 * carry over.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Takes x and y in widget coordinates and scales them to the grabbed image, which is in device
// pixels: at a ratio of 2, (5, 3) is read at (10, 6).
QColor pixel(QWidget& widget, int x, int y) {
    QImage shot = widget.grab().toImage();
    const int dpr = int(shot.devicePixelRatio());
    return shot.pixelColor(x * dpr, y * dpr);
}

// Covers the runs and marks of the rows; the end-of-text mark is a separate flag that tests check
// themselves.
bool anyRuns(const tsk::EditorView& view) {
    for (const tsk::DisplayListRow& row : view.displayList().rows) {
        if (!row.runs.empty() || !row.marks.empty())
            return true;
    }
    return false;
}

} // namespace

class TextDisplayTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    std::unique_ptr<tsk::TsumikageApp> startOn(const char* name, const QByteArray& text) {
        writeFile(path(name), text);
        return startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              dir_.filePath(QStringLiteral("settings.json")));
    }

    // Makes a new store for each call, so a check doesn't reuse values held by a store opened
    // earlier.
    tsk::SettingsStore settings() const {
        return tsk::SettingsStore(dir_.filePath(QStringLiteral("settings.json")).toStdString());
    }

private slots:
    void init() { QFile::remove(dir_.filePath(QStringLiteral("settings.json"))); }

    void colouringCommandSwitchesTheOverlayAndStoresIt() {
        auto app = startOn("c.tex", "\\section{a} $x$ % note\r\n\tb");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QAction* coloring = app->frame().findChild<QAction*>(QStringLiteral("Coloring"));
        QVERIFY(coloring);
        QVERIFY(view.colouring());
        // Refers into the view's display list, so it is used up before the command below changes
        // that list.
        const tsk::DisplayListRow& first = view.displayList().rows.front();
        QCOMPARE(first.runs.front().start, 0);
        QCOMPARE(first.runs.front().end, 8); // "\section"
        QVERIFY(view.displayList().endOfText);
        coloring->trigger();
        QVERIFY(!view.colouring());
        // The default passed is the opposite of the expected value, here and after the second
        // trigger, so a missing entry fails the check.
        QCOMPARE(settings().GetProfileInt("Settings", "Enter", 1), 0);
        QVERIFY(!anyRuns(view));
        QVERIFY(!view.displayList().endOfText);
        coloring->trigger();
        QCOMPARE(settings().GetProfileInt("Settings", "Enter", 0), 1);
        QVERIFY(anyRuns(view));
    }

    // The text holds a formula and a command, so the absence of runs comes from the read-only
    // display and not from a lack of anything to colour.
    void readOnlyTextIsBlackOnPaleCyanWithoutOverlay() {
        auto app = startOn("run.log", "$x$ \\foo\r\n");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QVERIFY(!anyRuns(view));
        // Three pixels in from the right edge, well clear of the short text, the background shows
        // through.
        QCOMPARE(pixel(*view.viewport(), view.viewport()->width() - 3, 3), QColor(244, 254, 255));
    }

    void coloursComeFromTheStoreOnHint333() {
        auto app = startOn("h.txt", "text");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // The low byte is red, so 0x00204060 is red 0x60, green 0x40 and blue 0x20, as the pixel
        // check expects.
        settings().WriteProfileInt("ColorTB", "BackColor", 0x00204060);
        // "Str1" names the word to colour, and the entry under that word gives its colour. In
        // "text" the word "ex" starts at index 1, which gives a single run.
        settings().WriteProfileString("Colors", "Str1", std::string("ex"));
        settings().WriteProfileInt("Colors", "ex", 0x0000ff00);
        // The values were written through another store object; this hint makes the view take them
        // up.
        app->frame().document().UpdateAllViews(nullptr, tsk::hint::kColours);
        QCOMPARE(pixel(*view.viewport(), view.viewport()->width() - 3, 3),
                 QColor(0x60, 0x40, 0x20));
        const std::vector<tsk::ColourRun>& runs = view.displayList().rows.front().runs;
        QCOMPARE(runs.size(), std::size_t(1));
        QCOMPARE(runs.front().start, 1);
        QCOMPARE(runs.front().colour, tsk::ColorRef(0x0000ff00));
    }

    // Mode 0 is no gutter, with a left margin of 10; Ctrl+3 turns on mode 1 and Ctrl+4 mode 2.
    // Ctrl+4 switches straight from 1 to 2, and pressed again it turns the gutter off.
    void lineNumberKeysSwitchTheGutter() {
        auto app = startOn("n.txt", "a\r\nb\r\nc");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QCOMPARE(view.control().GetLeftMargin(), 10);
        QTest::keyClick(&view, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(view.lineNumberMode(), 1);
        QCOMPARE(settings().GetProfileInt("Settings", "Line", 0), 1);
        QVERIFY(view.control().GetLeftMargin() > 10);
        QCOMPARE(pixel(*view.viewport(), 2, 2), QColor(240, 240, 255));
        QTest::keyClick(&view, Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(view.lineNumberMode(), 2);
        QTest::keyClick(&view, Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(view.lineNumberMode(), 0);
        QCOMPARE(view.control().GetLeftMargin(), 10);
        QTest::keyClick(&view, Qt::Key_4, Qt::ControlModifier);
        // From mode 2, Ctrl+3 turns the gutter off instead of switching to mode 1.
        QTest::keyClick(&view, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(view.lineNumberMode(), 0);
    }

    void gutterWidensWhenTheLineCountGainsADigit() {
        // Eight line ends make nine lines, counting the empty last one. Return adds the tenth, so
        // the numbers need a second digit.
        auto app = startOn("w.txt", QByteArray("x\r\n").repeated(8));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QTest::keyClick(&view, Qt::Key_4, Qt::ControlModifier);
        const int narrow = view.control().GetLeftMargin();
        // Puts the caret at the end of the text, so Return adds a line without replacing anything.
        view.control().SetSel(int(view.control().Text().size()), -1);
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(view.control().GetLeftMargin() > narrow);
    }
};

QTEST_MAIN(TextDisplayTest)
#include "TextDisplayTest.moc"
