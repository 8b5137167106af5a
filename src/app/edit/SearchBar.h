#pragma once

#include <QDockWidget>

class QCheckBox;
class QHBoxLayout;
class QPushButton;

namespace tsk {

class HistoryComboBox;

// One of the two search bars docked at the top or the bottom of the main
// window: the find bar (search field, case and continuity options) or the
// replace bar (search and replacement fields, Replace, Replace All, Undo,
// Redo). Only the widgets; what they do is the search controller's.
class SearchBar : public QDockWidget {
    Q_OBJECT

public:
    enum class Kind { Find, Replace };

    SearchBar(Kind kind, bool english, QWidget* parent);

    Kind kind() const { return kind_; }
    HistoryComboBox* searchField() const { return search_; }
    // Null in the find bar.
    HistoryComboBox* replacementField() const { return replacement_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* prevButton() const { return prev_; }
    QPushButton* replaceButton() const { return replace_; }
    QPushButton* replaceAllButton() const { return replaceAll_; }
    QPushButton* recordButton() const { return record_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* redoButton() const { return redo_; }
    QCheckBox* caseOption() const { return case_; }
    // Null in the replace bar.
    QCheckBox* continuityOption() const { return continuity_; }

private:
    HistoryComboBox* addField(QHBoxLayout* row, const char* objectName);
    QPushButton* addButton(QHBoxLayout* row, const char* objectName, const char* text);
    QCheckBox* addOption(QHBoxLayout* row, const char* objectName, const char* text);
    void buildFindBar(QHBoxLayout* row, bool english);
    void buildReplaceBar(QHBoxLayout* row, bool english);

    Kind kind_;
    HistoryComboBox* search_ = nullptr;
    HistoryComboBox* replacement_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* replaceAll_ = nullptr;
    QPushButton* record_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QCheckBox* case_ = nullptr;
    QCheckBox* continuity_ = nullptr;
};

} // namespace tsk
