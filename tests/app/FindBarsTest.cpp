/*
 * Drives the find and replace bars of a running editor by key and mouse, then checks the
 * selection, the text, the beeps and the search history. A test calls open() first, which writes a
 * file and starts the app on it; the other helpers reach the view and the bars through that app.
 * Selections are byte offsets in the document's encoding, so a character can be one to four of
 * them wide. Settings live in one file in the shared folder, so history saved by one start can be
 * read by the next.
 */
#include "AppTestSupport.h"
#include "EncodingTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "edit/HistoryComboBox.h"
#include "edit/SearchBar.h"
#include "edit/SearchController.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lists the drop-down entries from the top, which for the search history means newest first.
QStringList entries(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

class FindBarsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Null means the app did not start, so callers check the result before they use any other
    // helper. The view is reached through app_, so the pointer must not be used after app_ is
    // reset or open() is called again.
    tsk::EditorView* open(const char* name, const QByteArray& bytes) {
        writeFile(path(name), bytes);
        app_ = startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              dir_.filePath("settings.json"));
        if (!app_)
            return nullptr;
        idle();
        return &app_->frame().view();
    }

    // Runs the event loop for a moment, so that work queued by a key or a click is done before the
    // next check.
    static void idle() { QTest::qWait(10); }

    void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, key, modifiers);
        idle();
    }

    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        idle();
    }

    // Needs a started app. The bars come from the controller by reference, so asking for one is
    // enough to have it made.
    tsk::SearchController& search() const {
        return *app_->frame().findChild<tsk::SearchController*>(QStringLiteral("SearchController"));
    }
    tsk::SearchBar* findBar() const { return &search().findBar(); }
    tsk::SearchBar* replaceBar() const { return &search().replaceBar(); }

    // Replaces the field's text as the user does: select all, type.
    void enter(tsk::HistoryComboBox* field, const QString& text) {
        // Suits plain ASCII. With an empty text no key is sent and the old text stays selected,
        // ready to be typed over.
        field->setFocus();
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
        idle();
    }

    QByteArray text() const {
        return QByteArray::fromStdString(app_->frame().view().control().GetWindowText());
    }
    tsk::TextSelection selection() const { return app_->frame().view().control().GetSel(); }
    bool enabled(const char* key) const { return app_->frame().action(key)->isEnabled(); }

private slots:
    // QtTest calls this after each test function, even a failed one, so an app does not live on
    // into the next test.
    void cleanup() { app_.reset(); }

    void findKeyShowsAndHidesTheFindBar() {
        tsk::EditorView* view = open("bars.tex", "some text");
        QVERIFY(view);
        // Made when first needed, not with the window.
        QVERIFY(!app_->frame().findChild<tsk::SearchBar*>());
        // Has to follow the check above: findBar() itself brings the bar into being, hidden.
        QVERIFY(findBar()->isHidden());
        QVERIFY(replaceBar()->isHidden());
        press(view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(findBar()->isVisible());
        QVERIFY(findBar()->searchField()->hasFocus());
        // The focus is now inside the bar, so this shows that the shortcut works from there too,
        // closes the bar and hands the focus back to the text.
        press(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(findBar()->isHidden());
        QVERIFY(view->hasFocus());

        press(view, Qt::Key_F1);
        QVERIFY(findBar()->isVisible());
        // Asking for Replace while Find is open swaps the bars, so the two are not shown together.
        // F1 and F2 act as Ctrl+F and Ctrl+R do.
        press(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(findBar()->isHidden());
        QVERIFY(replaceBar()->isVisible());
        press(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(replaceBar()->isHidden());
    }

    void aSelectionBecomesTheSearchText() {
        tsk::EditorView* view = open("selected.tex", "one two one");
        QVERIFY(view);
        // Three steps select bytes 0 to 3, "one". With the text already filled in, the focus goes
        // to Next instead of the field, and the search goes on behind the selection to the second
        // "one" at 8.
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        press(view, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(findBar()->searchField()->currentText(), QStringLiteral("one"));
        QVERIFY(findBar()->nextButton()->hasFocus());
        click(findBar()->nextButton());
        QCOMPARE(selection(), (tsk::TextSelection{8, 11}));
    }

    void aCaselessSearchKeepsOneEntryPerText() {
        tsk::EditorView* view = open("case.tex", "abc ABC");
        QVERIFY(view);
        press(view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!findBar()->caseOption()->isChecked());
        QVERIFY(findBar()->continuityOption()->isChecked());
        enter(findBar()->searchField(), QStringLiteral("abc"));
        click(findBar()->nextButton());
        QCOMPARE(selection(), (tsk::TextSelection{0, 3}));
        // The search goes on from 3, the end of the first match, so "ABC" is found at 4. With the
        // case option off the two spellings count as one text, and the history keeps the later
        // one.
        enter(findBar()->searchField(), QStringLiteral("ABC"));
        click(findBar()->nextButton());
        QCOMPARE(selection(), (tsk::TextSelection{4, 7}));
        QCOMPARE(entries(findBar()->searchField()), QStringList{QStringLiteral("ABC")});
    }

    void aFailedSearchBeepsAndStartsOverFromTheTop() {
        tsk::EditorView* view = open("wrap.tex", "x a x");
        QVERIFY(view);
        press(view, Qt::Key_F, Qt::ControlModifier);
        enter(findBar()->searchField(), QStringLiteral("x"));
        // The matches are 0 to 1 and 4 to 5, so two searches reach the last one. The third finds
        // nothing, beeps once and puts the caret at 0, which is why the fourth finds the first
        // match again.
        press(findBar()->searchField(), Qt::Key_Return);
        press(findBar()->searchField(), Qt::Key_Return);
        QCOMPARE(selection(), (tsk::TextSelection{4, 5}));
        press(findBar()->searchField(), Qt::Key_Return);
        QCOMPARE(prompter_.beeps, 1);
        QCOMPARE(selection(), (tsk::TextSelection{0, 0}));
        press(findBar()->searchField(), Qt::Key_Return);
        QCOMPARE(selection(), (tsk::TextSelection{0, 1}));
    }

    void replaceWithTheCaseOptionOffSelectsButKeepsADifferentCase() {
        tsk::EditorView* view = open("upper.tex", "ABC");
        QVERIFY(view);
        press(view, Qt::Key_R, Qt::ControlModifier);
        // The replace bar starts with the case option on, while the find bar starts with it off,
        // so it has to be clicked off here.
        QVERIFY(replaceBar()->caseOption()->isChecked());
        click(replaceBar()->caseOption());
        QVERIFY(!replaceBar()->caseOption()->isChecked());
        enter(replaceBar()->searchField(), QStringLiteral("abc"));
        enter(replaceBar()->replacementField(), QStringLiteral("xyz"));
        // The caseless search finds "ABC" for "abc" and selects it, but Replace leaves a match
        // alone when its case differs from the search text. The document therefore stays
        // unmodified.
        click(replaceBar()->replaceButton());
        QCOMPARE(text(), QByteArray("ABC"));
        QCOMPARE(selection(), (tsk::TextSelection{0, 3}));
        QVERIFY(!app_->document().IsModified());
    }

    void replaceChangesTheMatchAndFindsTheNext() {
        tsk::EditorView* view = open("replace.tex", "cat dog cat");
        QVERIFY(view);
        press(view, Qt::Key_R, Qt::ControlModifier);
        enter(replaceBar()->searchField(), QStringLiteral("cat"));
        enter(replaceBar()->replacementField(), QStringLiteral("owl"));
        // One click does three things: it finds the "cat" at 0, puts "owl" in its place and
        // selects the next match. Both words have three bytes, so the second "cat" is still at 8.
        click(replaceBar()->replaceButton());
        QCOMPARE(text(), QByteArray("owl dog cat"));
        QCOMPARE(selection(), (tsk::TextSelection{8, 11}));
        QCOMPARE(entries(replaceBar()->replacementField()), QStringList{QStringLiteral("owl")});
    }

    void replaceAllReachesBehindTheCaretInOneUndoStep() {
        tsk::EditorView* view = open("all.tex", "foo bar foo bar foo");
        QVERIFY(view);
        // With the caret at the end all three matches lie behind it, so a replacement that ran
        // only forward from the caret would change nothing.
        press(view, Qt::Key_End, Qt::ControlModifier);
        press(view, Qt::Key_R, Qt::ControlModifier);
        enter(replaceBar()->searchField(), QStringLiteral("foo"));
        enter(replaceBar()->replacementField(), QStringLiteral("x"));
        click(replaceBar()->replaceAllButton());
        QCOMPARE(text(), QByteArray("x bar x bar x"));
        QVERIFY(app_->document().IsModified());
        QVERIFY(replaceBar()->undoButton()->isEnabled());
        // A single undo brings back all three matches and also clears the modified state, so the
        // replacements form one step.
        click(replaceBar()->undoButton());
        QCOMPARE(text(), QByteArray("foo bar foo bar foo"));
        QVERIFY(!app_->document().IsModified());
        click(replaceBar()->redoButton());
        QCOMPARE(text(), QByteArray("x bar x bar x"));
    }

    // Replace and Replace All with texts typed into the bar, in a document of
    // either encoding.
    void typedReplacementReplacesWholeCharacters_data() {
        QTest::addColumn<tsk::TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        // In Shift_JIS the second byte of both 表 (95 5C) and ソ (83 5C) is the code of a backslash,
        // so code that looks at single bytes could split them. 髙 and 高 are different characters
        // and both must survive.
        for (tsk::TextEncoding encoding :
             {tsk::TextEncoding::ShiftJis(), tsk::TextEncoding::Utf8()})
            QTest::newRow(rowName(encoding, "kanji").constData())
                << encoding << QStringLiteral("髙①と高①ソ") << QStringLiteral("①")
                << QStringLiteral("表") << QStringLiteral("髙表と高表ソ");
        // UTF-8 only, as Shift_JIS has no code for these characters. The text holds "e" with a
        // combining accent and the replacement holds the single character "é"; the result keeps
        // both forms, so nothing is normalized on the way.
        QTest::newRow("beyond shift_jis UTF-8")
            << tsk::TextEncoding::Utf8() << QStringLiteral("𠮷😀e\u0301𠮷") << QStringLiteral("𠮷")
            << QStringLiteral("😀é") << QStringLiteral("😀é😀e\u0301😀é");
    }

    void typedReplacementReplacesWholeCharacters() {
        QFETCH(tsk::TextEncoding, encoding);
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        tsk::EditorView* view = open("replace.tex", "x");
        QVERIFY(view);
        // The file is opened with a placeholder, and the row's text and encoding are put into the
        // document afterwards.
        holdText(app_->frame(), encoding, text);
        press(view, Qt::Key_R, Qt::ControlModifier);
        typeText(replaceBar()->searchField()->lineEdit(), search);
        replaceBar()->replacementField()->setFocus();
        typeText(replaceBar()->replacementField()->lineEdit(), replacement);
        click(replaceBar()->replaceAllButton());
        QCOMPARE(prompter_.beeps, 0);
        // The local QString named text hides the method, hence this->. The bytes are compared in
        // the document's encoding, while the history below is compared as typed.
        QCOMPARE(this->text(), inEncoding(encoding, result));
        QCOMPARE(entries(replaceBar()->replacementField()), QStringList{replacement});
    }

    void replaceAllPastTheSizeLimitChangesNothing() {
        // Doubling each of the 600000 letters would give 1200000 bytes, which is over the limit.
        // The whole replacement is refused with one beep: no part of it is applied, and no undo
        // step is left behind.
        tsk::EditorView* view = open("full.tex", QByteArray(600000, 'a'));
        QVERIFY(view);
        press(view, Qt::Key_R, Qt::ControlModifier);
        enter(replaceBar()->searchField(), QStringLiteral("a"));
        enter(replaceBar()->replacementField(), QStringLiteral("bb"));
        click(replaceBar()->replaceAllButton());
        QCOMPARE(text(), QByteArray(600000, 'a'));
        QCOMPARE(prompter_.beeps, 1);
        QVERIFY(!app_->document().IsModified());
        QVERIFY(!enabled("Undo"));
    }

    void repeatIsOfferedOnlyWithoutABarAfterASearch() {
        tsk::EditorView* view = open("repeat.tex", "ab ab ab");
        QVERIFY(view);
        QVERIFY(!enabled("RepeatFind"));
        press(view, Qt::Key_F, Qt::ControlModifier);
        enter(findBar()->searchField(), QStringLiteral("ab"));
        click(findBar()->nextButton());
        // A search has been made, but the bar is still open, so the command stays off. It needs
        // both a past search and no visible bar.
        QVERIFY(!enabled("RepeatFind"));
        click(findBar()->closeButton());
        QVERIFY(findBar()->isHidden());
        QVERIFY(view->hasFocus());
        QVERIFY(enabled("RepeatFind"));
        // Repeating opens the bar again and searches at once. The selection is still 0 to 2 from
        // the first search, so the next "ab" is at 3.
        app_->frame().action("RepeatFind")->trigger();
        idle();
        QVERIFY(findBar()->isVisible());
        QCOMPARE(selection(), (tsk::TextSelection{3, 5}));
    }

    void backToStartReturnsToTheRecordedPlace() {
        tsk::EditorView* view = open("back.tex", "alpha beta alpha");
        QVERIFY(view);
        // Moves the caret to 1, inside the first "alpha". The search starts there and so finds the
        // second one at 11, and the way back leads to 1, not to the top of the document.
        press(view, Qt::Key_Right);
        press(view, Qt::Key_F, Qt::ControlModifier);
        enter(findBar()->searchField(), QStringLiteral("alpha"));
        click(findBar()->nextButton());
        QCOMPARE(selection(), (tsk::TextSelection{11, 16}));
        click(findBar()->backButton());
        QCOMPARE(selection(), (tsk::TextSelection{1, 1}));
        QVERIFY(view->hasFocus());
    }

    void onlyTheSixteenNewestSearchesAreKeptAcrossARestart() {
        tsk::EditorView* view = open("history.tex", "text");
        QVERIFY(view);
        press(view, Qt::Key_F, Qt::ControlModifier);
        // Makes t0 to t16, one more than the list holds, so t0 drops out and t16 to t1 remain.
        // None of them occurs in the document; a search that fails is recorded as well.
        for (int i = 0; i < 17; ++i) {
            enter(findBar()->searchField(), QStringLiteral("t%1").arg(i));
            click(findBar()->nextButton());
        }
        QStringList expected;
        for (int i = 16; i > 0; --i)
            expected << QStringLiteral("t%1").arg(i);
        QCOMPARE(entries(findBar()->searchField()), expected);

        // The window is closed before the app is destroyed, as when a user quits. The next open()
        // uses the same settings file, and the find and replace bars then show the same list.
        app_->frame().close();
        app_.reset();
        QVERIFY(open("history.tex", "text"));
        QCOMPARE(entries(findBar()->searchField()), expected);
        QCOMPARE(entries(replaceBar()->searchField()), expected);
    }

    void pickingAHistoryEntryMovesOnToNext() {
        tsk::EditorView* view = open("pick.tex", "red green");
        QVERIFY(view);
        press(view, Qt::Key_F, Qt::ControlModifier);
        enter(findBar()->searchField(), QStringLiteral("red"));
        click(findBar()->nextButton());
        enter(findBar()->searchField(), QStringLiteral("green"));
        click(findBar()->nextButton());
        tsk::HistoryComboBox* field = findBar()->searchField();
        field->setFocus();
        // The list is now "green", "red". Up in the field leaves the focus where it is, and Down
        // opens the list. Down once more in the list moves to "red", and Return picks it and
        // passes the focus to Next, so another Return would search.
        press(field, Qt::Key_Up);
        QVERIFY(field->hasFocus());
        press(field, Qt::Key_Down);
        QVERIFY(field->view()->isVisible());
        press(field->view(), Qt::Key_Down);
        press(field->view(), Qt::Key_Return);
        QCOMPARE(field->currentText(), QStringLiteral("red"));
        QVERIFY(findBar()->nextButton()->hasFocus());
    }

    void englishBarsAndCommands() {
        // Has to be written before open(), which starts the app with this file. It also takes the
        // place of settings left by earlier tests.
        writeFile(path("settings.json"), R"({"Settings":{"English":1}})");
        tsk::EditorView* view = open("english.tex", "text");
        QVERIFY(view);
        QCOMPARE(app_->frame().action("Redo")->text(),
                 QStringLiteral("Undo Forward (&Y) \tCtrl+&Y"));
        QCOMPARE(app_->frame().action("Find")->data().toInt(), 32854);
        QCOMPARE(replaceBar()->redoButton()->text(), QStringLiteral("Undo Forward"));
        QCOMPARE(findBar()->backButton()->text(), QStringLiteral("&Back to Start"));
        QCOMPARE(replaceBar()->backButton()->text(), QStringLiteral("&Back to Start Pos"));
        // The app goes first and the file second, so nothing the app writes while closing can
        // bring the English setting back for the tests that follow.
        app_.reset();
        QFile::remove(path("settings.json"));
    }

    void aByteSequenceAcrossTwoCharactersIsNoMatch() {
        // "モあ" is 83 82 82 A0; "ｂ" is 82 82, which appears only across the
        // boundary of the two characters.
        tsk::EditorView* view = open("sjis.tex", "\x83\x82\x82\xa0");
        QVERIFY(view);
        press(view, Qt::Key_F, Qt::ControlModifier);
        // Sets the text directly, without key events. The bytes 82 82 stand at offset 1, but a
        // match has to begin and end where characters do, so this search beeps and selects
        // nothing.
        findBar()->searchField()->setEditText(QStringLiteral("ｂ"));
        click(findBar()->nextButton());
        QCOMPARE(prompter_.beeps, 1);
        QCOMPARE(selection(), (tsk::TextSelection{0, 0}));
        findBar()->searchField()->setEditText(QStringLiteral("あ"));
        click(findBar()->nextButton());
        // "モ" takes bytes 0 and 1, so "あ" is 2 to 4.
        QCOMPARE(selection(), (tsk::TextSelection{2, 4}));
    }

    void aMatchFarToTheRightIsScrolledIntoView() {
        tsk::EditorView* view = open("wide.vud", QByteArray(600, 'a') + "needle\r\nb\r\n");
        QVERIFY(view);
        // A precondition: with word wrap the long line would be folded, and there would be nothing
        // to scroll sideways.
        QVERIFY(!view->control().IsWordWrap());
        press(view, Qt::Key_F, Qt::ControlModifier);
        enter(findBar()->searchField(), QStringLiteral("needle"));
        press(findBar()->searchField(), Qt::Key_Return);
        QCOMPARE(selection(), (tsk::TextSelection{600, 606}));
        int scroll = view->control().GetHorizontalScroll();
        // The position can be missing, so it is checked before x is read. A scroll above 0 shows
        // that the view really moved, and x within the viewport shows that the start of the match
        // can be seen.
        std::optional<tsk::TextPoint> match = view->control().PosFromChar(600);
        QVERIFY(match);
        QVERIFY2(scroll > 0 && match->x >= 0 && match->x < view->viewport()->width(),
                 qPrintable(QStringLiteral("scroll %1, match at %2").arg(scroll).arg(match->x)));
    }

    void enterOnTheFocusedNextButtonSearches() {
        tsk::EditorView* view = open("enter.tex", "one two one");
        QVERIFY(view);
        press(view, Qt::Key_F, Qt::ControlModifier);
        enter(findBar()->searchField(), QStringLiteral("one"));
        // The focus is moved so that the button, not the search field, gets the Return. No search
        // has run yet, so the first "one" is expected.
        findBar()->nextButton()->setFocus();
        press(findBar()->nextButton(), Qt::Key_Return);
        QCOMPARE(selection(), (tsk::TextSelection{0, 3}));
    }

    void aCharacterWithoutShiftJisRefusesOnlyTheSearch() {
        tsk::EditorView* view = open("euro.tex", "price");
        QVERIFY(view);
        press(view, Qt::Key_F, Qt::ControlModifier);
        findBar()->searchField()->setFocus();
        // The euro sign has no Shift_JIS code, so Next beeps instead of searching. Record and
        // Close must still work with this text in the field: the count stays at 1 and the bar
        // closes.
        findBar()->searchField()->lineEdit()->setText(QStringLiteral("\u20ac"));
        click(findBar()->nextButton());
        QCOMPARE(prompter_.beeps, 1);
        click(findBar()->recordButton());
        click(findBar()->closeButton());
        QCOMPARE(prompter_.beeps, 1);
        QVERIFY(findBar()->isHidden());
        QVERIFY(view->hasFocus());
    }

    // Typed into the bar, Enter: the match is selected, whole characters, in
    // a document of either encoding; texts beyond Shift_JIS in UTF-8 only.
    void typedSearchSelectsTheMatch_data() {
        QTest::addColumn<tsk::TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("start"); // characters
        QTest::addColumn<int>("end");
        struct Row {
            const char* name;
            const char* text;
            const char* typed;
            int start;
            int end;
        };
        // Start and end count characters, so one row serves both encodings. In "kanji", 髙 is not
        // 高, so the first three characters are no match and the second group, 4 to 7, is. In
        // Shift_JIS the second byte of ア is 41, the code of "A", which ignoring case must not
        // confuse with a letter. "É" and "é" stay different even in a caseless search.
        const Row rows[] = {
            {"kanji", "髙橋①と高橋①", "高橋①", 4, 7},
            {"caseless ascii after kana", "アbc", "BC", 1, 3},
            {"four-byte kanji", "吉野家と𠮷野家", "𠮷野", 4, 6},
            {"emoji", "a😀b😀", "😀", 1, 2},
            {"accent not folded", "Éé", "é", 1, 2},
        };
        for (tsk::TextEncoding encoding :
             {tsk::TextEncoding::ShiftJis(), tsk::TextEncoding::Utf8()})
            for (const Row& row : rows)
                if (!inEncoding(encoding, QString::fromUtf8(row.text)).isEmpty() &&
                    !inEncoding(encoding, QString::fromUtf8(row.typed)).isEmpty())
                    QTest::newRow(rowName(encoding, row.name).constData())
                        << encoding << QString::fromUtf8(row.text) << QString::fromUtf8(row.typed)
                        << row.start << row.end;
    }

    void typedSearchSelectsTheMatch() {
        QFETCH(tsk::TextEncoding, encoding);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(int, start);
        QFETCH(int, end);
        tsk::EditorView* view = open("typed.tex", "x");
        QVERIFY(view);
        holdText(app_->frame(), encoding, text);
        press(view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(findBar()->searchField()->hasFocus());
        typeText(findBar()->searchField()->lineEdit(), typed);
        press(findBar()->searchField(), Qt::Key_Return);
        QCOMPARE(prompter_.beeps, 0);
        // Turns a count of characters into a byte offset. It first counts UTF-16 units, two for a
        // surrogate pair, then measures the encoded text up to there. For "a😀b😀" in UTF-8, 1 gives
        // 1 unit and 1 byte, and 2 gives 3 units and 5 bytes, so the expected selection is 1 to 5.
        auto offset = [&](int characters) {
            qsizetype units = 0;
            for (int i = 0; i < characters; ++i)
                units += text.at(units).isHighSurrogate() ? 2 : 1;
            return int(inEncoding(encoding, text.left(units)).size());
        };
        QCOMPARE(selection(), (tsk::TextSelection{offset(start), offset(end)}));
    }

    // A search made in a UTF-8 document stays in the history: offered in a
    // Shift_JIS document (refused there when it cannot occur), and still
    // there after a restart.
    void theHistoryServesDocumentsOfBothEncodings() {
        tsk::EditorView* view = open("history8.tex", "x");
        QVERIFY(view);
        holdText(app_->frame(), tsk::TextEncoding::Utf8(), QStringLiteral("検索と𠮷"));
        press(view, Qt::Key_F, Qt::ControlModifier);
        for (const QString& text : {QStringLiteral("検索"), QStringLiteral("𠮷")}) {
            // Leaves the old text selected, so that what typeText() sends next replaces it.
            enter(findBar()->searchField(), QString());
            typeText(findBar()->searchField()->lineEdit(), text);
            press(findBar()->searchField(), Qt::Key_Return);
        }
        // "検索と" takes three bytes for each character in UTF-8, so 𠮷 starts at 9 and its four bytes
        // end at 13.
        QCOMPARE(selection(), (tsk::TextSelection{9, 13}));
        const QStringList expected{QStringLiteral("𠮷"), QStringLiteral("検索")};
        QCOMPARE(entries(findBar()->searchField()), expected);
        app_->frame().close();
        app_.reset();

        view = open("history-sjis.tex", "x");
        QVERIFY(view);
        holdText(app_->frame(), tsk::TextEncoding::ShiftJis(), QStringLiteral("x検索"));
        QCOMPARE(entries(findBar()->searchField()), expected);
        press(view, Qt::Key_F, Qt::ControlModifier);
        // Entry 1 is "検索", the older search. Its two characters take four bytes in Shift_JIS,
        // behind the "x" at 0. Using it moves it to the top of the list, which pushes "𠮷" down to
        // entry 1.
        findBar()->searchField()->setCurrentIndex(1);
        press(findBar()->searchField(), Qt::Key_Return);
        QCOMPARE(selection(), (tsk::TextSelection{1, 5}));
        findBar()->searchField()->setCurrentIndex(1); // "𠮷", now second
        press(findBar()->searchField(), Qt::Key_Return);
        QCOMPARE(prompter_.beeps, 1);
        // The refused search leaves the earlier selection as it was.
        QCOMPARE(selection(), (tsk::TextSelection{1, 5}));
    }

    void theReplaceBarFitsANarrowWindow() {
        tsk::EditorView* view = open("narrow.tex", "text");
        QVERIFY(view);
        app_->frame().placeFrame({0, 0, 560, 400});
        // A window system may apply a new size later, so the width is awaited before the bar
        // opens; otherwise the comparison below would prove nothing.
        QTRY_COMPARE(app_->frame().frameGeometry().width(), 560);
        press(view, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(replaceBar()->isVisible());
        // Gives a layout that is too wide time to push the window wider, which the second width
        // check would catch.
        QTest::qWait(50);
        QCOMPARE(app_->frame().frameGeometry().width(), 560);
        QPushButton* close = replaceBar()->closeButton();
        // The button's place in window coordinates; the whole button, not just its corner, has to
        // lie inside the window.
        QRect inWindow(close->mapTo(&app_->frame(), QPoint(0, 0)), close->size());
        QVERIFY(app_->frame().rect().contains(inWindow));
    }
};

// Generates main(). The .moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(FindBarsTest)
#include "FindBarsTest.moc"
