#pragma once

#include <QObject>

class QLabel;

namespace tsk {

class MainFrame;

// The input-method indicator beside the status panes: "「あ」" while the input
// method composes Japanese, "[A]" once keys come in directly. Shown with the
// Japanese interface while the text can be edited.
class IndicatorPanes : public QObject {
    Q_OBJECT

public:
    explicit IndicatorPanes(MainFrame& frame);

    void update();

private:
    MainFrame& frame_;
    QLabel* inputMethod_;
    bool composing_ = false;
};

} // namespace tsk
