#pragma once

#include "tex/OutlineItem.h"

#include <QObject>
#include <QTimer>
#include <optional>

class QDockWidget;

namespace tsk {

class MainFrame;
class OutlinePane;

// The outline dock beside the text. It is rebuilt a moment after the typing
// stops, never on the keystroke itself, and highlights the heading the caret
// is under.
class OutlineController : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kSettingKey = "Outline";

    explicit OutlineController(MainFrame& frame);

    bool shown() const;
    void toggleShown();
    // Builds the outline now (the edits do so after a short wait).
    void rebuild();

    const Outline& outline() const { return outline_; }
    OutlinePane& pane() { return *pane_; }
    std::optional<std::size_t> highlighted() const { return highlighted_; }

private:
    void setShown(bool shown);
    void followCaret();
    void watchText();
    void jumpTo(std::size_t index);

    MainFrame& frame_;
    QDockWidget* dock_;
    OutlinePane* pane_;
    QTimer rebuildTimer_;
    QTimer caretTimer_;
    Outline outline_;
    std::optional<std::size_t> highlighted_;
};

} // namespace tsk
