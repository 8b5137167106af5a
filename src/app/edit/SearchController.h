#pragma once

#include "edit/FindReplace.h"

#include <QObject>

namespace tsk {

class CommandRouter;
class EditPane;
class MainFrame;
class SearchBar;

// The find and replace bars of the main window over the frame's search state:
// the Find, Replace and Re-find/Re-replace commands, every bar control, the
// keyboard focus each step asks for, and the histories kept in the settings.
class SearchController : public QObject {
    Q_OBJECT

public:
    SearchController(MainFrame& frame, EditPane& pane);

    FindReplace& state() { return search_; }
    SearchBar& findBar() { return *findBar_; }
    SearchBar& replaceBar() { return *replaceBar_; }

protected:
    // Saves the histories when the main window closes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Focus = FindReplace::Focus;

    void registerCommands(CommandRouter& router);
    void connectBar(SearchBar& bar);
    void connectReplaceBar(SearchBar& bar);
    // Runs one bar step with the fields' texts handed to the search state
    // first and the bars brought up to date after it. A step that searches
    // is refused when a field of the shown bar holds a character the text
    // can never contain; other steps go on.
    enum class Searches { No, Yes };
    template <typename Step>
    void run(Step step, Searches searches = Searches::No);
    bool takeFields(Searches searches);
    void showState();
    void moveFocus(Focus focus);
    SearchBar& shownBar();
    void updateUndoButtons();

    MainFrame& frame_;
    EditPane& pane_;
    FindReplace search_;
    SearchBar* findBar_;
    SearchBar* replaceBar_;
};

} // namespace tsk
