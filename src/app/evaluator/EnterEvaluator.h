#pragma once

#include "calc/Evaluator.h"
#include "evaluator/ControlEvaluatorText.h"

#include <QObject>

class QKeyEvent;

namespace tsk {

class MainFrame;

// Evaluates the line just finished when Enter is released in the view, in
// every mode. Owns the view's one evaluator, so a remembered formula lives
// as long as the window.
class EnterEvaluator : public QObject {
    Q_OBJECT

public:
    explicit EnterEvaluator(MainFrame& frame);

    Evaluator& evaluator() { return evaluator_; }

private:
    void onKeyReleased(QKeyEvent* event);
    // Results use the decimals the calculation commands use.
    int decimals() const;

    MainFrame& frame_;
    ControlEvaluatorText text_;
    Evaluator evaluator_;
};

} // namespace tsk
