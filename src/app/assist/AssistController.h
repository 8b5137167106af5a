#pragma once

#include <QObject>
#include <string>

class QLabel;

namespace tsk {

class EditorView;
class MainFrame;
class ViewAssist;

// Connects the TeX input assist to the window: an assist for every text
// pane, the commands acting on the active pane's, the settings they share
// and the "[T]" indicator.
class AssistController : public QObject {
    Q_OBJECT

public:
    explicit AssistController(MainFrame& frame);

    std::string readCommandFile();
    bool abcOrder() const;
    int minimumIndex() const { return minimumIndex_; }

private:
    void registerCommands();
    ViewAssist* activeAssist() const;
    // Every text pane's switch, as the panes keep theirs alike.
    void setOnEverywhere(bool on);
    void documentShown();
    void toggle();
    void toggleOrder();
    void chooseMinimumLetters();
    void makeCommandFile();
    void updateIndicator();
    bool texTarget() const;
    std::string commandFilePath() const;

    MainFrame& frame_;
    QLabel* indicator_;
    int minimumIndex_;
};

} // namespace tsk
