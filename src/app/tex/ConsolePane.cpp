#include "tex/ConsolePane.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tsk {

namespace {

// Enough for several complete compiles; older lines are dropped.
constexpr int kMaxLines = 20000;

} // namespace

ConsolePane::ConsolePane(bool english, QWidget* parent)
    : QDockWidget(english ? QStringLiteral("Console") : QStringLiteral("コンソール"), parent) {
    setObjectName(QStringLiteral("TexConsole"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);

    auto* body = new QWidget(this);
    output_ = new QPlainTextEdit(body);
    output_->setObjectName(QStringLiteral("consoleOutput"));
    output_->setReadOnly(true);
    output_->setMaximumBlockCount(kMaxLines);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    input_ = new QLineEdit(body);
    input_->setObjectName(QStringLiteral("consoleInput"));
    input_->setPlaceholderText(english ? QStringLiteral("Input to the program (Enter sends)")
                                       : QStringLiteral("プログラムへの入力 (Enter で送信)"));
    stop_ = new QPushButton(english ? QStringLiteral("Stop") : QStringLiteral("停止"), body);
    stop_->setObjectName(QStringLiteral("consoleStop"));

    auto* row = new QHBoxLayout;
    row->addWidget(input_, 1);
    row->addWidget(stop_);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(output_, 1);
    column->addLayout(row);
    setWidget(body);

    connect(input_, &QLineEdit::returnPressed, this, &ConsolePane::submitInput);
    connect(stop_, &QPushButton::clicked, this, &ConsolePane::stopRequested);
    setRunning(false);
}

void ConsolePane::appendOutput(const QString& text) {
    if (text.isEmpty())
        return;
    QScrollBar* bar = output_->verticalScrollBar();
    bool atEnd = bar->value() == bar->maximum();
    QTextCursor cursor(output_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    if (atEnd)
        bar->setValue(bar->maximum());
}

QString ConsolePane::outputText() const {
    return output_->toPlainText();
}

void ConsolePane::setRunning(bool running) {
    input_->setEnabled(running);
    stop_->setEnabled(running);
    if (running) {
        show();
        input_->setFocus();
    }
}

void ConsolePane::submitInput() {
    QString line = input_->text();
    input_->clear();
    emit inputEntered(line);
}

} // namespace tsk
