/*
 * Runs the editor application inside the test process and compares the bytes on disk with those in
 * the edit control. Most cases write a file into a temporary folder, start the editor on it with
 * freshly written settings, type or run a command, and read the file back. The folder, the
 * prompter and the running application are members shared by the cases, so the recovery state is
 * emptied before each case and the application is dropped after it. Answers and file choices must
 * be in the prompter before the command that asks for them.
 */
#include "AppTestSupport.h"
#include "document/Document.h"
#include "document/recovery/RecoveryFolder.h"
#include "frame/MenuIndicators.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kBom("\xef\xbb\xbf");
// Takes four UTF-8 bytes, as kGrinning does, so QString holds it as a surrogate pair; code that
// counts one QString unit per character would split it.
const QByteArray kYoshi("\xf0\xa0\xae\xb7");    // 𠮷
const QByteArray kGrinning("\xf0\x9f\x98\x80"); // 😀
const QByteArray kNihongo("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e");

// A character as an input method commits it.
void commit(QWidget& view, const QByteArray& utf8) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(utf8));
    QApplication::sendEvent(&view, &event);
}

// Takes a copy because QByteArray::replace changes the array in place; a CR without an LF after it
// stays.
QByteArray withoutCr(QByteArray text) {
    return text.replace("\r\n", "\n");
}

} // namespace

// UTF-8 files and documents in the window: opened, typed into and saved as
// UTF-8, with the real nkf for the conversions.
class Utf8DocumentsTest : public QObject {
    Q_OBJECT

private:
    // Declared first so that it is destroyed last: the application goes before the prompter it was
    // given and the folder that holds its files.
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string stdPath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }

    // Starts the editor on `name` (nothing when null) with fresh settings.
    tsk::EditorView* start(const char* name, int utf8Native = 1, int english = 0,
                           const char* newEncoding = "Shift_JIS") {
        // Old settings go first, so that only the three values written below differ from the
        // defaults.
        QFile::remove(path("settings.json"));
        {
            // The inner scope ends this store before the application opens the same file.
            tsk::SettingsStore settings(stdPath("settings.json"));
            settings.WriteProfileInt("Settings", "Utf8Native", utf8Native);
            settings.WriteProfileInt("Settings", "English", english);
            settings.WriteProfileString("Settings", "NewEncoding", newEncoding);
        }
        std::vector<std::string> arguments;
        if (name)
            arguments.push_back(stdPath(name));
        app_ = startActiveApp(arguments, prompter_, path("settings.json"));
        if (!app_)
            return nullptr;
        QTest::qWait(50);
        // Points into app_, so it is valid only until app_ is reset or assigned again.
        return &app_->frame().view();
    }

    // Starts the editor as the recovery offers need it: the prompter keeps
    // its scripted answers.
    tsk::EditorView* startRecovering(const char* name) {
        std::vector<std::string> arguments;
        if (name)
            arguments.push_back(stdPath(name));
        // Unlike start(), this writes no settings; a caller that needs the defaults removes the
        // file first.
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(path("settings.json")));
        app_ = std::make_unique<tsk::TsumikageApp>(std::move(arguments), &prompter_);
        // After a failed start app_ still holds the application; cleanup() drops it.
        if (!app_->InitInstance())
            return nullptr;
        QTest::qWait(50); // the offer comes once the window runs
        return &app_->frame().view();
    }

    tsk::EditorView* open(const char* name, const QByteArray& bytes, int utf8Native = 1) {
        writeFile(path(name), bytes);
        return start(name, utf8Native);
    }

    // The control's bytes without any decoding: UTF-8 in a UTF-8 document, Shift_JIS pairs
    // otherwise. Offsets found in it are therefore byte offsets, as SetSel takes them.
    QByteArray text() const {
        return QByteArray::fromStdString(app_->frame().view().control().GetWindowText());
    }
    // Names the encoding of the file, which can differ from what utf8() tells of the document:
    // with Utf8Native off a UTF-8 file still shows "UTF-8" here while utf8() is false.
    QString indicator() const {
        return tsk::MenuIndicators::of(app_->frame()).text(tsk::MenuIndicators::kEncoding);
    }
    bool utf8() const { return app_->document().textEncoding().isUtf8(); }
    void save(tsk::EditorView& view) { QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier); }
    bool enabled(const char* key) const { return app_->frame().router().state(key).enabled; }

private slots:
    void init() {
        // Keeps state written under XDG_STATE_HOME inside the temporary folder, and empties it so
        // that one case's recovery copies do not reach the next.
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("state"))));
        QDir(dir_.filePath(QStringLiteral("state"))).removeRecursively();
    }

    void cleanup() {
        // The application goes first, so a message it may raise while closing is cleared as well.
        app_.reset();
        prompter_.messages.clear();
        prompter_.answers.clear();
    }

    void typingAddsExactlyTheTypedBytes_data() {
        QTest::addColumn<QByteArray>("bytes"); // "<>" marks where the user types
        QTest::addColumn<QByteArray>("typed");
        const QByteArray line = "\\section{" + kNihongo + "} " + kYoshi + kGrinning;
        QTest::newRow("LF") << line + "\n<>" + kNihongo + "\n" << QByteArray("\xe6\xbc\xa2");
        QTest::newRow("CR LF") << line + "\r\n<>\r\n" << kYoshi;
        QTest::newRow("BOM, LF") << kBom + line + "\n<>\n" << kGrinning;
        QTest::newRow("BOM, CR LF") << kBom + line + "\r\n<>\r\n" << QByteArray("x");
        // Normalisation would join "e" and U+0301 into one character and change the bytes, so this
        // row fails if any step does that.
        QTest::newRow("combining marks")
            << QByteArray("e\xcc\x81<>\xe3\x81\x8b\xe3\x82\x99\n") << QByteArray("\xcc\x81");
        // nkf widens half-width katakana unless told not to, which would change these bytes.
        QTest::newRow("half-width katakana")
            << QByteArray("\xef\xbd\xb1<>\xef\xbd\xb2\n") << QByteArray("\xef\xbd\xb3");
        // 5000 characters, the two marks and 4998 more make 10,000 before the line end. At three
        // bytes a character the caret lands at byte 15,001.
        QTest::newRow("a line of 10,000 characters")
            << QByteArray("\xe3\x81\x82").repeated(5000) + "<>" +
                   QByteArray("\xe3\x81\x82").repeated(4998) + "\n"
            << kYoshi;
    }

    void typingAddsExactlyTheTypedBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, typed);
        tsk::EditorView* view = open("typed.tex", bytes);
        QVERIFY(view);
        QVERIFY(utf8());
        QCOMPARE(indicator(),
                 bytes.startsWith(kBom) ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8"));
        // Saved before any edit, the file must match what was opened, byte order mark and line
        // ends included.
        save(*view);
        QCOMPARE(readFile(path("typed.tex")), bytes);

        // Adding 1 puts the caret between "<" and ">". The mark is looked up in the control here
        // and in the file bytes below, because a byte order mark or other line ends can shift one
        // against the other.
        const int at = int(text().indexOf("<>")) + 1;
        view->control().SetSel(at, at);
        commit(*view, typed);
        QVERIFY(app_->document().IsModified());
        save(*view);
        QCOMPARE(readFile(path("typed.tex")),
                 QByteArray(bytes).insert(bytes.indexOf("<>") + 1, typed));
        QCOMPARE(prompter_.messages, std::vector<std::string>{});
    }

    void withUtf8NativeOffTheFileIsConvertedAsBefore() {
        tsk::EditorView* view = open("off.tex", kNihongo + "\n", 0);
        QVERIFY(view);
        QVERIFY(!utf8());
        // The same three characters as Shift_JIS pairs, with the file's lone LF held as CR LF.
        QCOMPARE(text(), QByteArray("\x93\xfa\x96\x7b\x8c\xea\r\n"));
        QCOMPARE(indicator(), QStringLiteral("UTF-8"));
    }

    // Shift_JIS and back: the loss question names what would go, each
    // conversion is saved and starts a new undo history.
    void conversionsBetweenUtf8AndShiftJis() {
        const QByteArray bytes = kNihongo + kGrinning + "\n";
        tsk::EditorView* view = open("c.tex", bytes);
        QVERIFY(view);
        QVERIFY(!enabled("ConvertUtf8"));
        view->typeBytes("x");
        QVERIFY(enabled("Undo"));

        // No must leave everything as it was: the file lacks the typed "x" and the document stays
        // UTF-8.
        prompter_.answers = {tsk::Answer::No};
        QVERIFY(app_->frame().router().execute("SaveSjis"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QVERIFY(prompter_.messages[0].find(kGrinning.toStdString()) != std::string::npos);
        QCOMPARE(readFile(path("c.tex")), bytes);
        QVERIFY(utf8());

        prompter_.answers = {tsk::Answer::Yes};
        QVERIFY(app_->frame().router().execute("SaveSjis"));
        // Shift_JIS has no code for the emoji, so it is dropped, and the LF of the original file
        // has become CR LF.
        const QByteArray sjis("x\x93\xfa\x96\x7b\x8c\xea\r\n");
        QCOMPARE(readFile(path("c.tex")), sjis);
        QCOMPARE(text(), sjis);
        QVERIFY(!utf8());
        QCOMPARE(indicator(), QStringLiteral("Shift_JIS"));
        QVERIFY(!enabled("Undo"));
        QVERIFY(!app_->document().IsModified());

        view->typeBytes("y");
        QVERIFY(enabled("ConvertUtf8"));
        QVERIFY(app_->frame().router().execute("ConvertUtf8"));
        // The "y" lands behind the "x", so the caret outlived the conversion. The emoji does not
        // return and the line end stays CR LF.
        const QByteArray utf8Text = "xy" + kNihongo + "\r\n";
        QCOMPARE(readFile(path("c.tex")), utf8Text);
        QCOMPARE(text(), utf8Text);
        QVERIFY(utf8());
        QCOMPARE(indicator(), QStringLiteral("UTF-8"));
        QVERIFY(!enabled("Undo"));
        QVERIFY(!app_->document().IsModified());
        commit(*view, kYoshi);
        save(*view);
        QCOMPARE(readFile(path("c.tex")), "xy" + kYoshi + kNihongo + "\r\n");
    }

    void newUtf8DocumentTakesTheTemplateInUtf8() {
        tsk::EditorView* view = start(nullptr);
        QVERIFY(view);
        QVERIFY(!utf8());
        QAction* item = app_->frame().action("FileNewUtf8");
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("新規 (UTF-8)"));
        QVERIFY(app_->frame().router().execute("FileNewUtf8"));
        QVERIFY(utf8());
        QCOMPARE(indicator(), QStringLiteral("UTF-8"));
        QVERIFY(app_->frame().router().execute("TemplateDocument"));
        const QByteArray templateText = text();
        QVERIFY(templateText.contains("\\documentclass[a4j]{jarticle} % 基本はこれ"));
        commit(*view, kYoshi);
        // The document has no name yet, so saving asks for one and takes this choice.
        prompter_.fileChoices = {stdPath("new.tex")};
        save(*view);
        QByteArray expected = templateText;
        // The caret is where the template command left it, at byte 18 of the control's text;
        // nothing moves it before the commit.
        expected.insert(18, kYoshi);
        // The control holds CR LF, but a new UTF-8 document is written with LF.
        QCOMPARE(readFile(path("new.tex")), withoutCr(expected));
        QVERIFY(utf8());
    }

    void newDocumentsFollowTheSetting() {
        QVERIFY(start(nullptr, 1, 1, "UTF-8"));
        QVERIFY(utf8());
        QCOMPARE(indicator(), QStringLiteral("UTF-8"));
        QCOMPARE(app_->frame().action("FileNewUtf8")->text(), QStringLiteral("New (UTF-8)"));
        QVERIFY(app_->frame().router().execute("FileNew"));
        QVERIFY(utf8());

        QVERIFY(app_->frame().router().state("NewEncodingUtf8").checked);
        // Switching the setting counts for documents made afterwards, hence the FileNew before the
        // encoding is checked again.
        QVERIFY(app_->frame().router().execute("NewEncodingUtf8"));
        QVERIFY(!app_->frame().router().state("NewEncodingUtf8").checked);
        QVERIFY(app_->frame().router().execute("FileNew"));
        QVERIFY(!utf8());

        QVERIFY(app_->frame().router().state("Utf8Native").checked);
        QVERIFY(app_->frame().router().execute("Utf8Native"));
        QVERIFY(!app_->frame().router().state("Utf8Native").checked);
        // No FileNew is needed here: this switch reaches the document that is already open.
        QVERIFY(!app_->document().utf8Native());
    }

    void aUtf8RecoveryCopyRecoversAsUtf8() {
        QFile::remove(path("settings.json"));
        writeFile(path("r.tex"), kYoshi + "\n");
        tsk::RecoveryRecord record;
        record.documentPath = stdPath("r.tex");
        record.processId = endedProcessId();
        record.savedAt = 1'700'000'000;
        record.encoding = tsk::TextEncoding::Utf8();
        // Differs from the file by the emoji, so the text shown tells whether the copy or the file
        // was loaded. Its CR LF goes back to the file's LF on saving.
        record.text = (kYoshi + kGrinning + "\r\n").toStdString();
        tsk::RecoveryFolder folder(tsk::RecoveryFolder::defaultLocation());
        QVERIFY(folder.write(record));
        // The same record without a path stands for an unnamed document. Both copies exist during
        // the first start, which must still ask just once.
        record.documentPath.clear();
        QVERIFY(folder.write(record));

        prompter_.answers = {tsk::Answer::Yes};
        tsk::EditorView* view = startRecovering("r.tex");
        QVERIFY(view);
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QCOMPARE(text(), kYoshi + kGrinning + "\r\n");
        QVERIFY(utf8());
        QVERIFY(app_->frame().router().execute("FileSave"));
        QCOMPARE(readFile(path("r.tex")), kYoshi + kGrinning + "\n");
        // Assigning to app_ would build the second application while the first still runs, so the
        // first is ended here.
        app_.reset();

        // An unnamed document starts in Shift_JIS; its UTF-8 copy makes it UTF-8.
        prompter_.answers = {tsk::Answer::Yes};
        view = startRecovering(nullptr);
        QVERIFY(view);
        QCOMPARE(text(), kYoshi + kGrinning + "\r\n");
        QVERIFY(utf8());
        QCOMPARE(indicator(), QStringLiteral("UTF-8"));
        prompter_.fileChoices = {stdPath("rescued.tex")};
        QVERIFY(app_->frame().router().execute("FileSave"));
        QCOMPARE(readFile(path("rescued.tex")), kYoshi + kGrinning + "\n");
    }
};

QTEST_MAIN(Utf8DocumentsTest)
#include "Utf8DocumentsTest.moc"
