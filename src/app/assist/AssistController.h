#pragma once

#include "assist/InputAssist.h"

#include <QObject>
#include <string>

class QKeyEvent;
class QLabel;

namespace tsk {

class CompletionListPopup;
class MainFrame;

// Connects the TeX input assist to the window: the view's keys, the list
// popup over the text, the commands and the "[T]" indicator.
class AssistController : public QObject, private AssistHost {
    Q_OBJECT

public:
    explicit AssistController(MainFrame& frame);

    const InputAssist& assist() const { return assist_; }
    CompletionListPopup& popup() { return *popup_; }

private:
    // AssistHost
    std::string readCommandFile() override;
    bool abcOrder() override;
    int minimumIndex() override { return minimumIndex_; }
    int listTemplateHeight() override;
    void listChanged() override;
    void recreateCaret() override;

    void registerCommands();
    bool keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);
    void documentShown();
    void toggle();
    void toggleOrder();
    void chooseMinimumLetters();
    void makeCommandFile();
    void updateIndicator();
    bool texTarget() const;
    std::string commandFilePath() const;

    MainFrame& frame_;
    InputAssist assist_;
    CompletionListPopup* popup_;
    QLabel* indicator_;
    int minimumIndex_;
};

} // namespace tsk
