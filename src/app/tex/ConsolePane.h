#pragma once

#include <QDockWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tsk {

// The dock at the bottom of the main window that shows what the TeX programs
// write, with an input line for their standard input and a Stop button. Both
// work only while a program runs. What the dock holds is made when it is
// first shown or written to: many sessions never compile.
class ConsolePane : public QDockWidget {
    Q_OBJECT

public:
    ConsolePane(bool english, QWidget* parent = nullptr);

    // Appends to the output as it comes, partial lines included (TeX's "?"
    // prompt ends without a line feed).
    void appendOutput(const QString& text);
    QString outputText() const;
    void setRunning(bool running);

    QLineEdit* inputLine();
    QPushButton* stopButton();

signals:
    // A line the user entered, without its line end.
    void inputEntered(const QString& line);
    void stopRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeBody();
    void submitInput();

    bool english_;
    QPlainTextEdit* output_ = nullptr;
    QLineEdit* input_ = nullptr;
    QPushButton* stop_ = nullptr;
};

} // namespace tsk
