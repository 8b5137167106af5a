/*
 * Shows the output of a running program and passes on what the user types for it. The widgets
 * inside the dock are built on demand by makeBody, so functions that need them call it first.
 * setRunning switches the input line and the Stop button; their actions leave the pane as the
 * signals inputEntered and stopRequested, and the pane itself starts or stops no program.
 */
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
    : QDockWidget(english ? QStringLiteral("Console") : QStringLiteral("コンソール"), parent),
      english_(english) {
    setObjectName(QStringLiteral("TexConsole"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
}

// Builds the body if needed, so the caller gets a usable pointer even before the dock was shown.
QLineEdit* ConsolePane::inputLine() {
    makeBody();
    return input_;
}

QPushButton* ConsolePane::stopButton() {
    makeBody();
    return stop_;
}

void ConsolePane::showEvent(QShowEvent* event) {
    makeBody();
    QDockWidget::showEvent(event);
}

void ConsolePane::makeBody() {
    // output_ doubles as the mark that the body exists; input_ and stop_ are set in the same pass.
    if (output_)
        return;
    auto* body = new QWidget(this);
    output_ = new QPlainTextEdit(body);
    output_->setObjectName(QStringLiteral("consoleOutput"));
    output_->setReadOnly(true);
    output_->setMaximumBlockCount(kMaxLines);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    input_ = new QLineEdit(body);
    input_->setObjectName(QStringLiteral("consoleInput"));
    input_->setPlaceholderText(english_ ? QStringLiteral("Input to the program (Enter sends)")
                                        : QStringLiteral("プログラムへの入力 (Enter で送信)"));
    stop_ = new QPushButton(english_ ? QStringLiteral("Stop") : QStringLiteral("停止"), body);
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
    // Both start disabled, because the body can be built while no program runs. setRunning(true)
    // enables them.
    input_->setEnabled(false);
    stop_->setEnabled(false);
}

void ConsolePane::appendOutput(const QString& text) {
    if (text.isEmpty())
        return;
    makeBody();
    QScrollBar* bar = output_->verticalScrollBar();
    // Has to be read before the insertion, which raises the maximum. The view follows new output
    // if it was at the end; a user who has scrolled up stays in place.
    bool atEnd = bar->value() == bar->maximum();
    // A separate cursor leaves the widget's own cursor, and with it the user's selection, alone.
    QTextCursor cursor(output_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    if (atEnd)
        bar->setValue(bar->maximum());
}

QString ConsolePane::outputText() const {
    return output_ ? output_->toPlainText() : QString();
}

void ConsolePane::setRunning(bool running) {
    // Without a body there is nothing to disable, so the end of a run does not build one.
    if (!running && !output_)
        return;
    makeBody();
    input_->setEnabled(running);
    stop_->setEnabled(running);
    if (running) {
        show();
        input_->setFocus();
    }
}

void ConsolePane::submitInput() {
    // Read before the line is cleared. An empty line is sent too, so a bare Enter reaches the
    // receiver.
    QString line = input_->text();
    input_->clear();
    emit inputEntered(line);
}

} // namespace tsk
