#pragma once

#include "assist/InputAssist.h"

#include <QObject>

class QKeyEvent;

namespace tsk {

class AssistController;
class CompletionListPopup;
class EditorView;

// One pane's input assist: what was typed, the completion list and its popup
// over the pane's text. The switch and the settings are the controller's.
class ViewAssist : public QObject, private AssistHost {
    Q_OBJECT

public:
    ViewAssist(EditorView& view, AssistController& owner);

    // The assist of a pane, or nullptr for a pane without one (a log).
    static ViewAssist* of(EditorView& view);

    InputAssist& assist() { return assist_; }

private:
    // AssistHost
    std::string readCommandFile() override;
    bool abcOrder() override;
    int minimumIndex() override;
    int listTemplateHeight() override;
    void listChanged() override;
    void recreateCaret() override;

    bool keyPressed(QKeyEvent* event);

    EditorView& view_;
    AssistController& owner_;
    InputAssist assist_;
    CompletionListPopup* popup_;
};

} // namespace tsk
