#pragma once

#include <QDialog>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;

namespace tsk {

class Prompter;

// A small dialog of texts, integer fields and drop-down lists laid out in
// lines, with OK and Cancel. OK is refused, with a message, while an integer
// field does not hold an integer.
class CalcDialogForm : public QDialog {
    Q_OBJECT

public:
    CalcDialogForm(QWidget* parent, Prompter& prompter, bool english, const char* title);

    // A field holding a signed integer; digits only when `digitsOnly`.
    QLineEdit* integerField(const char* name, int value, bool digitsOnly = false);
    QComboBox* choiceField(const char* name, const QStringList& entries, int index);
    QCheckBox* checkField(const char* name, const char* text, bool checked);
    // A titled group of option buttons (texts in UTF-8), one of them chosen.
    QGroupBox* optionGroup(const char* name, const char* title,
                           const std::vector<const char*>& options, int index);

    // One line of the dialog: texts (UTF-8) and fields from left to right.
    using Item = std::variant<const char*, QWidget*>;
    void addLine(const std::vector<Item>& items);

    static int integerValue(const QLineEdit* field);
    // The index of the chosen button of an option group.
    static int chosenOption(const QGroupBox* group);

    void accept() override;

private:
    Prompter& prompter_;
    bool english_;
    QVBoxLayout* lines_;
    std::vector<QLineEdit*> integers_;
};

} // namespace tsk
