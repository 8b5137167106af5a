#pragma once

#include <QComboBox>
#include <optional>
#include <string>
#include <vector>

namespace tsk {

// A search or replacement field: an editable combo box whose list is a
// history of texts in their stored form (StoredSearchText.h). It shows
// Unicode but hands back the bytes it was given as long as the user has not
// edited them, so texts holding bytes without a Unicode form survive the
// round trip. Keys work as in an
// extended drop-down list: the down arrow opens the list, F4 does nothing.
class HistoryComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit HistoryComboBox(QWidget* parent = nullptr);

    // Fills the list and sets the edit text, without signals.
    void fill(const std::vector<std::string>& entries, const std::string& text);
    // The edit text in its stored form; nothing for a lone surrogate.
    std::optional<std::string> text() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    // Return or Enter in the edit field.
    void returnPressed();
    // The user picked an entry from the list.
    void choiceConfirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool choosing_ = false;
    std::string bytes_;
    QString shown_;
};

} // namespace tsk
