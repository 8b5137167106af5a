#pragma once

#include "calc/Evaluator.h"
#include "evaluator/ControlEvaluatorText.h"

#include <QObject>

class QKeyEvent;

namespace tsk {

class EditorView;
class MainFrame;

// Evaluates the line just finished when Enter is released in a text pane, in
// every mode. Owns the window's one evaluator, so a remembered formula lives
// as long as the window, whichever pane it was given in.
class EnterEvaluator : public QObject {
    Q_OBJECT

public:
    explicit EnterEvaluator(MainFrame& frame);

    Evaluator& evaluator() { return evaluator_; }

private:
    void onKeyReleased(EditorView& view, QKeyEvent* event);
    // Results use the decimals the calculation commands use.
    int decimals() const;

    MainFrame& frame_;
    Evaluator evaluator_;
};

} // namespace tsk
