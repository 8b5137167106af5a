#pragma once

#include <QObject>

class QLabel;

namespace tsk {

class MainFrame;

// The indicators beside the status panes: the name of the TeX file registered
// for the document, and whether the input method is composing Japanese
// ("「あ」") or keys come in directly ("[A]", Japanese interface only).
class IndicatorPanes : public QObject {
    Q_OBJECT

public:
    explicit IndicatorPanes(MainFrame& frame);

    void update();

private:
    MainFrame& frame_;
    QLabel* texFile_;
    QLabel* inputMethod_;
    bool composing_ = false;
};

} // namespace tsk
