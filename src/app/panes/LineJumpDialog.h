#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLineEdit;

namespace tsk {

class Prompter;

// Asks for the line to jump to and whether lines count between line feeds.
class LineJumpDialog : public QDialog {
    Q_OBJECT

public:
    LineJumpDialog(bool english, std::uint32_t line, bool logical, Prompter& prompter,
                   QWidget* parent = nullptr);

    std::uint32_t line() const { return line_; }
    bool logical() const;

    void accept() override;

private:
    Prompter& prompter_;
    bool english_;
    QLineEdit* edit_;
    QCheckBox* logical_;
    std::uint32_t line_;
};

} // namespace tsk
