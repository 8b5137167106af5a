// The help documents as shipped: Shift-JIS with CR LF, and a description of
// every menu entry of the interface it belongs to.
#include "commands/CommandCatalog.h"
#include "frame/MenuLayout.h"
#include "sjis/Cp932Codec.h"
#include "view/HelpDocuments.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QByteArray shipped(const char* name) {
    QFile file(QStringLiteral(TSUMIKAGE_SHARE_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString decoded(const QByteArray& bytes) {
    std::u16string text = tsk::Cp932Codec::instance().decodeText(bytes.toStdString());
    return QString::fromStdU16String(text);
}

// A label as the reader looks for it: no access key, no shortcut, single blanks.
QString plainLabel(std::string_view text) {
    QString label = QString::fromUtf8(text.data(), qsizetype(text.size()));
    label = label.section(QLatin1Char('\t'), 0, 0);
    static const QRegularExpression accessKey(QStringLiteral("\\s*\\(\\s*&?\\w\\s*\\)"));
    label.remove(accessKey).remove(QLatin1Char('&'));
    return label.simplified();
}

// A right-click menu shows some commands with texts of their own.
void collectLabels(const std::vector<tsk::MenuEntry>& entries, bool english, QStringList& labels,
                   bool context = false) {
    for (const tsk::MenuEntry& entry : entries) {
        if (entry.kind == tsk::MenuEntry::Kind::Popup) {
            labels << plainLabel(entry.text);
            collectLabels(entry.children, english, labels, context);
        } else if (entry.kind == tsk::MenuEntry::Kind::Command) {
            if (const tsk::CommandSpec* command = tsk::CommandCatalog::find(entry.text))
                labels << plainLabel(context ? command->contextText(english)
                                             : command->text(english));
        }
    }
}

} // namespace

class ShippedHelpTest : public QObject {
    Q_OBJECT

private slots:
    void documentsAreShiftJisWithCrLf_data() {
        QTest::addColumn<QByteArray>("name");
        for (const char* name : {"ReadMe.log", "ReadMeE.log", "HelpVud.log", "HelpVudE.log",
                                 tsk::HelpDocuments::kHtmlManual, "HelpSpl.log"})
            QTest::newRow(name) << QByteArray(name);
    }

    void documentsAreShiftJisWithCrLf() {
        QFETCH(QByteArray, name);
        QByteArray bytes = shipped(name.constData());
        QVERIFY(!bytes.isEmpty());
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QString text = decoded(bytes);
        QVERIFY2(
            !text.contains(QChar(tsk::Cp932Codec::kReplacement)),
            qPrintable(text.left(text.indexOf(QChar(tsk::Cp932Codec::kReplacement))).right(60)));
    }

    // Every entry of the menu bar and the right-click menus is described in
    // the user manual or, for the calculation mode, in its own help.
    void everyMenuEntryIsDescribed_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }

    void everyMenuEntryIsDescribed() {
        QFETCH(bool, english);
        QString manual =
            decoded(shipped(tsk::HelpDocuments::Description(english))).simplified() +
            decoded(shipped(tsk::HelpDocuments::CalculationHelp(english))).simplified();
        QStringList labels;
        collectLabels(tsk::mainMenu(english), english, labels);
        collectLabels(tsk::editingContextMenu(english), english, labels, true);
        collectLabels(tsk::calcContextMenu(english), english, labels, true);
        QStringList missing;
        for (const QString& label : labels) {
            if (!label.isEmpty() && !manual.contains(label) && !missing.contains(label))
                missing << label;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(ShippedHelpTest)
#include "ShippedHelpTest.moc"
