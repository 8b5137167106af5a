/*
 * Types TeX commands into a running editor and checks the completion list that appears, what
 * accepting an entry inserts, and how the command file is rebuilt from a document. A test starts
 * with open(), which writes a fresh settings file and a small command file before the app starts,
 * and then sends keys to the view and reads the list, the text and the stored settings. Text and
 * caret are in bytes of the document's encoding. The app is dropped after each test, so settings
 * pass from one test to the next neither in memory nor on disk.
 */
#include "AppTestSupport.h"
#include "EncodingTestSupport.h"
#include "assist/CommandFileLocation.h"
#include "assist/CompletionListPopup.h"
#include "document/Document.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Entries in file order; "sum" is shorter than the default four letters.
const QByteArray kCommands = "notes\r\n\\COMMANDS\r\n%a\r\nalpha\t9\r\n\r\n\r\n%b\r\n"
                             "begin{itemize}\t8\r\nbegin{center}\t7\r\nbig\t3\r\n\r\n\r\n%s\r\n"
                             "subsection{\t9\r\nsection{\t8\r\nsetlength\t5\r\nsum\t3\r\n"
                             "sqrt{%root\t1\r\n\r\n\r\n%S\r\nSection{\t1\r\n\r\n\r\n";

} // namespace

class InputAssistTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString settingsPath() const { return dir_.filePath("settings.json"); }

    // Starts the editor on a file with the test's command file and settings.
    tsk::EditorView* open(const char* name, const QByteArray& bytes,
                          std::vector<std::pair<std::string, int>> settings = {}) {
        // Old settings go first, so a value stored by an earlier test cannot leak in. The command
        // file and the settings have to be complete before startActiveApp() runs. Null means the
        // app did not start.
        QFile::remove(settingsPath());
        writeFile(path("input_tex.mme"), kCommands);
        tsk::SettingsStore store(QFile::encodeName(settingsPath()).toStdString());
        store.WriteProfileString("Settings", "inputname",
                                 QFile::encodeName(path("input_tex.mme")).toStdString());
        for (const auto& [entry, value] : settings)
            store.WriteProfileInt("Settings", entry, value);
        writeFile(path(name), bytes);
        app_ = startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              settingsPath());
        if (!app_)
            return nullptr;
        idle();
        return &app_->frame().view();
    }

    static void idle() { QTest::qWait(10); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the view even while the list is shown, because the view keeps the focus.
        QTest::keyClick(&app_->frame().view(), key, modifiers);
        idle();
    }

    void type(const char* text) {
        // Sends one key at a time with a pause after each, so the list can open, move or close
        // between letters as it does for a person typing.
        for (const char* c = text; *c; ++c) {
            QTest::keyClicks(&app_->frame().view(), QString(QLatin1Char(*c)));
            idle();
        }
    }

    QByteArray text() const {
        return QByteArray::fromStdString(app_->frame().view().control().GetWindowText());
    }
    // The start of the selection, which is the caret as long as nothing is selected.
    int caret() const { return app_->frame().view().control().GetSel().start; }

    // Null when no list has been made. listShown() allows for that; entries() and highlighted() do
    // not, so they may be called only once a list exists.
    tsk::CompletionListPopup* popup() const {
        return app_->frame().view().findChild<tsk::CompletionListPopup*>();
    }
    bool listShown() const { return popup() && popup()->isVisible(); }
    QStringList entries() const {
        return static_cast<QStringListModel*>(popup()->model())->stringList();
    }
    QString highlighted() const { return popup()->currentIndex().data().toString(); }
    // "[T]" while the assist is on, empty while it is off.
    QString indicator() const {
        return app_->frame().findChild<QLabel*>(QStringLiteral("AssistIndicator"))->text();
    }
    // Opens the file anew on each call, so it sees what the app has really saved. -1 means that
    // the entry was never written.
    int stored(const char* entry) const {
        return tsk::SettingsStore(QFile::encodeName(settingsPath()).toStdString())
            .GetProfileInt("Settings", entry, -1);
    }

private slots:
    void init() { QVERIFY(dir_.isValid()); }
    void cleanup() { app_.reset(); }

    void typedLettersHighlightWhileTheListHoldsTheFirstLetter() {
        QVERIFY(open("doc.tex", ""));
        QCOMPARE(indicator(), QStringLiteral("[T]"));
        type("\\s");
        QVERIFY(listShown());
        // The "%s" group in file order. "sum" is missing as it is too short, and "Section{"
        // because it stands under the capital "%S".
        QCOMPARE(entries(), (QStringList{"subsection{", "section{", "setlength", "sqrt{%root"}));
        QCOMPARE(highlighted(), QStringLiteral("subsection{"));
        type("e");
        // More letters move the highlight to the first entry that starts with them, here "se", but
        // do not shorten the list, which still has four entries.
        QCOMPARE(highlighted(), QStringLiteral("section{"));
        QCOMPARE(entries().size(), 4);
        type("t");
        QCOMPARE(highlighted(), QStringLiteral("setlength"));
        QCOMPARE(text(), QByteArray("\\set"));
    }

    void popupNeverTakesTheFocus() {
        tsk::EditorView* view = open("doc.tex", "");
        QVERIFY(view);
        type("\\s");
        QVERIFY(listShown());
        QVERIFY(view->hasFocus());
        QRect row = popup()->visualRect(popup()->model()->index(1, 0));
        // A single click moves the highlight to the second row without accepting it. The letter
        // typed next still lands in the text, so the click did not take the keyboard away from the
        // view.
        QTest::mouseClick(popup()->viewport(), Qt::LeftButton, {}, row.center());
        idle();
        QVERIFY(view->hasFocus());
        QCOMPARE(highlighted(), QStringLiteral("section{"));
        type("e");
        QCOMPARE(text(), QByteArray("\\se"));
    }

    void minimumLengthDecidesTheEntries() {
        // The setting holds the index of a choice, not a length. Index 0 lets the three-letter
        // "sum" in, at its place in file order.
        QVERIFY(open("doc.tex", "", {{"Minimum", 0}}));
        type("\\s");
        QCOMPARE(entries(),
                 (QStringList{"subsection{", "section{", "setlength", "sum", "sqrt{%root"}));
    }

    void enterAcceptsBeginWithItsEndLine() {
        QVERIFY(open("doc.tex", "x"));
        press(Qt::Key_End, Qt::ControlModifier);
        type("\\b");
        QCOMPARE(highlighted(), QStringLiteral("begin{itemize}"));
        press(Qt::Key_Down);
        QCOMPARE(highlighted(), QStringLiteral("begin{center}"));
        press(Qt::Key_Return);
        QVERIFY(!listShown());
        // The name in the braces is used again for the closing line, with an empty line between
        // the two. The caret stays at the end of the first line: 1 for "x" and 14 for
        // "\begin{center}" make 15.
        QCOMPARE(text(), QByteArray("x\\begin{center}\r\n\r\n\\end{center}\r\n"));
        QCOMPARE(caret(), 15);
        // Undo takes the entry back out.
        press(Qt::Key_Z, Qt::ControlModifier);
        // It takes two undo steps to get back to the letters typed by hand.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("x\\b"));
    }

    void descriptionIsNotInserted() {
        QVERIFY(open("doc.tex", ""));
        type("\\sq");
        QCOMPARE(highlighted(), QStringLiteral("sqrt{%root"));
        // From the "%" on, an entry is a description: the list shows it, but only "sqrt{" reaches
        // the text.
        press(Qt::Key_Return);
        QCOMPARE(text(), QByteArray("\\sqrt{"));
    }

    void doubleClickAccepts() {
        QVERIFY(open("doc.tex", ""));
        type("\\s");
        // Row 2 is "setlength". Unlike a single click, a double click accepts the entry and closes
        // the list.
        QRect row = popup()->visualRect(popup()->model()->index(2, 0));
        QTest::mouseDClick(popup()->viewport(), Qt::LeftButton, {}, row.center());
        idle();
        QVERIFY(!listShown());
        QCOMPARE(text(), QByteArray("\\setlength"));
    }

    void backspaceAfterTheFirstLetterArmsAgain() {
        QVERIFY(open("doc.tex", ""));
        type("\\s");
        // Removes the "s" and closes the list, but the backslash is still there. The next letter
        // therefore counts as a first letter again and opens its own group.
        press(Qt::Key_Backspace);
        QVERIFY(!listShown());
        QCOMPARE(text(), QByteArray("\\"));
        type("b");
        QVERIFY(listShown());
        QCOMPARE(highlighted(), QStringLiteral("begin{itemize}"));
    }

    void upAndDownWrapWithoutMovingTheCaret() {
        QVERIFY(open("doc.tex", "line one\r\n\r\nline three"));
        // Goes to the empty middle line, so that the caret would have a line to move to in either
        // direction if a key got past the list.
        press(Qt::Key_Down);
        type("\\s");
        int before = caret();
        // Up from the first entry wraps to the last, and the Down that follows wraps back to the
        // first.
        press(Qt::Key_Up);
        QCOMPARE(highlighted(), QStringLiteral("sqrt{%root"));
        press(Qt::Key_Down);
        QCOMPARE(highlighted(), QStringLiteral("subsection{"));
        press(Qt::Key_Down);
        QCOMPARE(highlighted(), QStringLiteral("section{"));
        QCOMPARE(caret(), before);
        QCOMPARE(text(), QByteArray("line one\r\n\\s\r\nline three"));
    }

    void threeMissesThenTheNextKeyCloses() {
        QVERIFY(open("doc.tex", ""));
        // "x", "y" and "z" match no entry, and the list stays open through these three misses. The
        // fourth, "w", closes it. What was typed stays in the text.
        type("\\sxyz");
        QVERIFY(listShown());
        type("w");
        QVERIFY(!listShown());
        QCOMPARE(text(), QByteArray("\\sxyzw"));
    }

    void blankAfterTheNameCloses() {
        QVERIFY(open("doc.tex", ""));
        type("\\se ");
        QVERIFY(!listShown());
        // The blank ended the command name. This "s" has no backslash right before it, so it does
        // not open a list.
        type("s");
        QVERIFY(!listShown());
    }

    void escClosesTheListThenSwitchesOff() {
        QVERIFY(open("doc.tex", ""));
        type("\\s");
        // The first Esc is used up by the open list, so the assist stays on. With no list left,
        // the next Esc switches the assist off and stores 0.
        press(Qt::Key_Escape);
        QVERIFY(!listShown());
        QCOMPARE(indicator(), QStringLiteral("[T]"));
        QVERIFY(app_->frame().action("InputAssist")->isChecked());
        press(Qt::Key_Escape);
        QCOMPARE(indicator(), QString());
        QCOMPARE(stored("Input"), 0);
        type("\\s");
        QVERIFY(!listShown());
        // While the assist is off no list opens, so a single Esc is enough to switch it back on.
        press(Qt::Key_Escape);
        QCOMPARE(stored("Input"), 1);
        QCOMPARE(indicator(), QStringLiteral("[T]"));
    }

    void escOutsideTheTextOnlyFocusesIt() {
        tsk::EditorView* view = open("doc.tex", "text");
        QVERIFY(view);
        press(Qt::Key_F, Qt::ControlModifier);
        QWidget* field = QApplication::focusWidget();
        QVERIFY(field && field != view);
        // Sent straight to the search field, because press() would send it to the view. Esc then
        // gives the focus back to the text and does not toggle the assist: the stored value is
        // still -1, never written.
        QTest::keyClick(field, Qt::Key_Escape);
        idle();
        QVERIFY(view->hasFocus());
        QCOMPARE(indicator(), QStringLiteral("[T]"));
        QCOMPARE(stored("Input"), -1);
    }

    void plainTextStartsWithTheAssistOff() {
        QVERIFY(open("doc.txt", ""));
        // The text file's name is what makes the difference here: the assist is off from the
        // start, and the command that builds a command file is disabled.
        QCOMPARE(indicator(), QString());
        type("\\s");
        QVERIFY(!listShown());
        QVERIFY(!app_->frame().action("MakeInputFile")->isEnabled());
    }

    void listOrderIsTheSharedAbcSetting() {
        QVERIFY(open("doc.tex", ""));
        app_->frame().action("InputListOrder")->trigger();
        // The choice is saved at once and holds for the next list, which is now sorted by name, so
        // "subsection{" moves from first to last.
        QCOMPARE(stored("ABC"), 1);
        type("\\s");
        QCOMPARE(entries(), (QStringList{"section{", "setlength", "sqrt{%root", "subsection{"}));
        QVERIFY(app_->frame().action("InputListOrder")->isChecked());
    }

    void minimumLettersDialogInEnglishStoresTheIndex() {
        QVERIFY(open("doc.tex", "", {{"English", 1}}));
        QString title;
        // Queued before the command is triggered, because trigger() does not return until the
        // modal dialog is closed. The timer fires in the dialog's own event loop, picks "3" and
        // accepts.
        QTimer::singleShot(0, [&title] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
                if (radio->text() == QStringLiteral("3"))
                    radio->setChecked(true);
            }
            dialog->accept();
        });
        app_->frame().action("InputMinimumLetters")->trigger();
        // If no dialog came up, the title is still empty and this fails.
        QCOMPARE(title, QStringLiteral("Minimum Letter Number "));
        // The choice "3" is saved as index 1, and with it "sum" is long enough to be offered.
        QCOMPARE(stored("Minimum"), 1);
        app_->frame().view().setFocus();
        type("\\s");
        QVERIFY(entries().contains(QStringLiteral("sum")));
    }

    void englishHelpSettingsMenuHoldsTheMakeCommand() {
        QVERIFY(open("doc.tex", "", {{"English", 1}}));
        QMenu* settings = nullptr;
        // Looks for the menu by its title among all menus below the menu bar, submenus included.
        for (QMenu* menu : app_->frame().menuBar()->findChildren<QMenu*>()) {
            if (menu->title() == QStringLiteral("Settings"))
                settings = menu;
        }
        QVERIFY(settings);
        QVERIFY(settings->actions().contains(app_->frame().action("MakeInputFile")));
        QCOMPARE(app_->frame().action("MakeInputFile")->text(),
                 QStringLiteral("Make TeX Input file"));
        QCOMPARE(app_->frame().action("InputAssist")->text(),
                 QStringLiteral("TeX Input (&T) \tEsc"));
    }

    // The command file stays Shift_JIS: its entries are offered and inserted
    // in the document's encoding, after text of any characters.
    void entriesComeInTheDocumentsEncoding_data() {
        QTest::addColumn<tsk::TextEncoding>("encoding");
        QTest::addColumn<QString>("before");
        const std::pair<const char*, const char*> rows[] = {
            {"kanji", "髙①あ"},
            {"beyond shift_jis", "𠮷😀é"},
        };
        for (tsk::TextEncoding encoding :
             {tsk::TextEncoding::ShiftJis(), tsk::TextEncoding::Utf8()})
            for (const auto& [name, before] : rows)
                if (!inEncoding(encoding, QString::fromUtf8(before)).isEmpty())
                    QTest::newRow(rowName(encoding, name).constData())
                        << encoding << QString::fromUtf8(before);
    }

    void entriesComeInTheDocumentsEncoding() {
        QFETCH(tsk::TextEncoding, encoding);
        QFETCH(QString, before);
        QVERIFY(open("doc.tex", ""));
        // Replaces the command file after the app has started; the entries expected below come
        // from this version. In Shift_JIS the second byte of 表 is 5C, the backslash code, which
        // must not be taken for the start of a command.
        writeFile(path("input_tex.mme"),
                  inEncoding(tsk::TextEncoding::ShiftJis(),
                             QStringLiteral("\\COMMANDS\r\n%b\r\nbegin{表}%表の環境\t5\r\n"
                                            "big%大きく\t1\r\n")));
        holdText(app_->frame(), encoding, before);
        // Puts the caret behind the row's text, so that the command is recognized right after a
        // kanji, an emoji or an accented letter.
        press(Qt::Key_End, Qt::ControlModifier);
        type("\\b");
        QVERIFY(listShown());
        QCOMPARE(entries(),
                 (QStringList{QStringLiteral("begin{表}%表の環境"), QStringLiteral("big%大きく")}));
        press(Qt::Key_Return);
        // The name 表 is carried over into the closing line in the document's encoding, and the
        // description after "%" is left out.
        QCOMPARE(text(),
                 inEncoding(encoding, before + QStringLiteral("\\begin{表}\r\n\r\n\\end{表}\r\n")));
    }

    // Counting a UTF-8 document: its commands are found between characters
    // of any kind, and the result is the Shift_JIS command file.
    void makeCommandFileCountsAUtf8Document() {
        QVERIFY(open("doc.tex", "x"));
        holdText(app_->frame(), tsk::TextEncoding::Utf8(),
                 QStringLiteral("\\begin{document}あ\\emph{𠮷}😀\\emph{い}髙\\section{①}"
                                "\\end{document}"));
        // The answer has to be ready before the command runs, since the question comes up while it
        // is running.
        prompter_.answers = {tsk::Answer::Yes};
        app_->frame().action("MakeInputFile")->trigger();
        idle();
        // The editor now shows the new command file in place of the UTF-8 document, and that file
        // is Shift_JIS.
        QVERIFY(app_->document().textEncoding() == tsk::TextEncoding::ShiftJis());
        // "\emph" occurs twice and gets a new entry with 2, under a "%e" group that the old file
        // did not have.
        QVERIFY(text().contains("\r\n%e\r\nemph{\t2\r\n"));
        // One "\section" raises the old count from 8 to 9. "subsection{" keeps its 9 and now comes
        // second.
        QVERIFY(text().contains("\r\n%s\r\nsection{\t9\r\nsubsection{\t9\r\n"));
    }

    void makeCommandFileShowsTheRebuiltFile() {
        QVERIFY(open("doc.tex", "\\begin{document}\\section{A}\\emph{x}\\emph{y}\\end{document}"));
        prompter_.answers = {tsk::Answer::Yes};
        app_->frame().action("MakeInputFile")->trigger();
        idle();
        tsk::Document& document = app_->document();
        // The new list is named for the install folder, not for the file in the temporary folder
        // that the settings point to.
        QCOMPARE(QString::fromStdString(document.GetPathName()),
                 QString::fromStdString(tsk::InstallFolder::current() + "/input_tex.mme"));
        // The list is only shown so far and still has to be saved.
        QVERIFY(document.IsModified());
        // The lines in front of the command section are taken over from the old file.
        QVERIFY(text().startsWith("notes\r\n\\COMMANDS "));
        QVERIFY(text().contains("\r\n%e\r\nemph{\t2\r\n"));
        QVERIFY(text().contains("\r\n%s\r\nsection{\t9\r\nsubsection{\t9\r\n"));
        QCOMPARE(prompter_.messages.size(), std::size_t(2));
    }

    // Installed from a package, the install folder cannot be written: the new
    // list goes to the user's folder, the message says so, Save writes it
    // there, and it is the list read from then on.
    void makeCommandFileForAnInstalledProgramSavesInTheUsersFolder() {
        QVERIFY(open("doc.tex", "\\begin{document}\\emph{x}\\emph{y}\\end{document}"));
        const std::string shipped = tsk::InstallFolder::current();
        const QByteArray data = QFile::encodeName(dir_.filePath(QStringLiteral("data")));
        // Kept so that the real data folder and install folder can be put back at the end; both
        // are shared by the whole process.
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data);
        // A folder that does not exist takes the part of one that cannot be written. The user's
        // data folder has to be redirected before this, or the test would write into the real one.
        tsk::InstallFolder::setCurrent("/nonexistent/share/tsumikage");
        prompter_.answers = {tsk::Answer::Yes};
        app_->frame().action("MakeInputFile")->trigger();
        idle();
        const std::string userFile = data.toStdString() + "/Rinkado/Tsumikage/input_tex.mme";
        QCOMPARE(QString::fromStdString(app_->document().GetPathName()),
                 QString::fromStdString(userFile));
        // The message ends with a line of its own that names the folder the list will be saved in.
        QVERIFY(
            prompter_.messages.back().ends_with("\n" + data.toStdString() + "/Rinkado/Tsumikage"));
        // Until this save the list exists only in the editor. The file is then read back from
        // disk, where its folder has been made as well.
        app_->frame().router().execute("FileSave");
        QByteArray saved = readFile(QString::fromStdString(userFile));
        QVERIFY(saved.contains("\r\n%e\r\nemph{\t2\r\n"));
        // Now that the user's file exists, the default path leads to it although the install
        // folder is still the unwritable one.
        QCOMPARE(QString::fromStdString(
                     tsk::CommandFileLocation::DefaultPath(tsk::InstallFolder::current())),
                 QString::fromStdString(userFile));
        tsk::InstallFolder::setCurrent(shipped);
        // An empty value is treated as not set, so the variable is removed rather than left behind
        // empty.
        if (oldData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData);
    }
};

QTEST_MAIN(InputAssistTest)
#include "InputAssistTest.moc"
