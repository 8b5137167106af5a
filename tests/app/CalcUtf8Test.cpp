#include "AppTestSupport.h"
#include "CalcTestSupport.h"
#include "document/Document.h"
#include "settings/SettingsStore.h"
#include "text/TextEncoding.h"

#include <QDialog>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QByteArray textOf(tsk::EditorView& view) {
    return QByteArray::fromStdString(view.control().GetWindowText());
}

// Types `text` one key at a time: ASCII with its key code, other characters
// as keys that carry their text, as a Japanese keyboard layout sends them.
// Characters above U+FFFF come as an input-method commit.
void typeText(tsk::EditorView& view, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClicks(&view, QString(text[i]));
        } else if (text[i].isHighSurrogate()) {
            QInputMethodEvent event;
            event.setCommitString(text.mid(i, 2));
            QApplication::sendEvent(&view, &event);
            ++i;
        } else {
            QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_unknown, QString(text[i]),
                                Qt::NoModifier);
        }
    }
}

// Types a row of cells: each cell's text, then Tab; Return after the row
// unless it is the last.
void typeRow(tsk::EditorView& view, const QStringList& cells, bool last = false) {
    for (const QString& cell : cells) {
        typeText(view, cell);
        QTest::keyClick(&view, Qt::Key_Tab);
    }
    if (!last)
        QTest::keyClick(&view, Qt::Key_Return);
}

} // namespace

// A UTF-8 document in calculation mode, typed into with real key events.
class CalcUtf8Test : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    std::unique_ptr<tsk::TsumikageApp> openUtf8Sheet() {
        const QString sheet = dir_.filePath("sheet.vud");
        writeFile(sheet, "");
        auto app = startActiveApp({QFile::encodeName(sheet).toStdString()}, prompter_,
                                  dir_.filePath("settings.json"));
        if (app)
            app->document().SetTextEncoding(tsk::TextEncoding::Utf8());
        return app;
    }

private slots:
    void init() { QFile::remove(dir_.filePath("settings.json")); }

    void columnSumsAndTheEvaluatorWriteUtf8() {
        auto app = openUtf8Sheet();
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QVERIFY(view.calcMode());
        QCOMPARE(view.control().encoding(), tsk::TextEncoding::Utf8());

        typeRow(view, {QStringLiteral("𠮷"), QStringLiteral("１２")});
        typeRow(view, {QStringLiteral("みかん"), QStringLiteral("3")});
        typeRow(view, {QStringLiteral("髙"), QStringLiteral("4.5")}, true);
        const QByteArray table = QStringLiteral("𠮷\t１２\t\r\nみかん\t3\t\r\n髙\t4.5\t").toUtf8();
        QCOMPARE(textOf(view), table);

        // The number column, from its first cell to its last, summed below.
        dragSelect(view, int(table.indexOf("１２")), int(table.indexOf("4.5")) + 3);
        app->frame().router().execute("CalcSumColumnsBottom");
        const QByteArray summed = table + QStringLiteral("\r\n合計\t7.5\t").toUtf8();
        QCOMPARE(textOf(view), summed);

        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Return);
        typeText(view, QStringLiteral("3万+1="));
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(textOf(view), summed + QStringLiteral("\r\n3万+1=3万1.0\r\n").toUtf8());
        QVERIFY(prompter_.messages.empty());
    }

    void textKeysSortByCodePoint() {
        auto app = openUtf8Sheet();
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // "é" is C3 A9 and "Âa" C3 82 61: read as Shift-JIS pairs the second
        // would sort after the first.
        typeRow(view, {QStringLiteral("ｱ")});
        typeRow(view, {QStringLiteral("é")});
        typeRow(view, {QStringLiteral("😀")});
        typeRow(view, {QStringLiteral("Âa")});
        typeRow(view, {QStringLiteral("あ")}, true);
        view.control().SetSel(0, 0);
        tsk::SettingsStore& settings = app->settings();
        settings.WriteProfileInt("Settings", "Down", 0);
        settings.WriteProfileInt("Settings", "Value", 0);
        QTimer::singleShot(50, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        app->frame().router().execute("CalcSortRows");
        QCOMPARE(textOf(view), QStringLiteral("Âa\t\r\né\t\r\nあ\t\r\nｱ\t\r\n😀\t\r\n").toUtf8());
    }
};

QTEST_MAIN(CalcUtf8Test)
#include "CalcUtf8Test.moc"
