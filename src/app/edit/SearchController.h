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
    SearchBar& findBar() { return *bars().find; }
    SearchBar& replaceBar() { return *bars().replace; }

protected:
    // Saves the histories when the main window closes; makes the bars before
    // the window's menu of docked bars opens.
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

    struct Bars {
        SearchBar* find = nullptr;
        SearchBar* replace = nullptr;
    };
    // The bars are made when first needed: most sessions never search, and
    // the window comes up sooner without them.
    const Bars& bars();

    MainFrame& frame_;
    EditPane& pane_;
    FindReplace search_;
    Bars bars_;
};

} // namespace tsk
