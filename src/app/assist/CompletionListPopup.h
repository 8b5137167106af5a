#pragma once

#include <QListView>
#include <string>
#include <vector>

class QStringListModel;

namespace tsk {

struct CompletionList;

// The completion list over the text: a small list inside the text window
// that never takes the keyboard focus, so typing always goes to the text.
// A click highlights an entry, a double-click asks to accept it.
class CompletionListPopup : public QListView {
    Q_OBJECT

public:
    explicit CompletionListPopup(QWidget* textArea);

    // The list's client height as designed: 75 dialog units of its font.
    int templateHeight() const;
    // Shows `list` at its place, or hides the popup when `shown` is false.
    void showList(const CompletionList& list, bool shown);

signals:
    void entryClicked(int index);
    void entryDoubleClicked(int index);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QStringListModel* model_;
    std::vector<std::string> shownEntries_;
};

} // namespace tsk
