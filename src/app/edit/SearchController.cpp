/*
 * Connects the two search bars and the Find, Replace and RepeatFind commands to the search state
 * in search_, which is the authority for field texts, options and the bar to show. Most actions
 * pass through run(): field texts go into the state, the step works on the pane, then the widgets
 * are refilled from the state and the focus moves. The bars are created lazily, so code that must
 * not create them tests bars_ directly, while findBar() and replaceBar() create them on demand.
 */
#include "edit/SearchController.h"

#include "CommandRouter.h"
#include "document/Document.h"
#include "edit/HistoryComboBox.h"
#include "edit/SearchBar.h"
#include "edit/StoredSearchText.h"
#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "prompt/Prompter.h"
#include "view/EditorView.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tsk {

SearchController::SearchController(MainFrame& frame, EditPane& pane)
    : QObject(&frame), frame_(frame), pane_(pane), search_(frame.prompter(), [&frame](int hint) {
          frame.document().UpdateAllViews(nullptr, hint);
      }) {
    setObjectName(QStringLiteral("SearchController"));
    search_.LoadHistories(frame.settings());
    registerCommands(frame.router());
    connect(&frame.idleNotifier(), &IdleNotifier::idle, this, &SearchController::updateUndoButtons);
    frame.installEventFilter(this);
}

// bars_ is assigned before anything else uses it: connectReplaceBar() reaches into both bars, and
// showState() would call back into bars() if the find bar were still null.
const SearchController::Bars& SearchController::bars() {
    if (bars_.find)
        return bars_;
    bars_ = {new SearchBar(SearchBar::Kind::Find, frame_.english(), &frame_),
             new SearchBar(SearchBar::Kind::Replace, frame_.english(), &frame_)};
    for (SearchBar* bar : {bars_.find, bars_.replace}) {
        frame_.addDockWidget(Qt::TopDockWidgetArea, bar);
        // Adding a dock makes it part of the layout; both stay hidden until showState() shows the
        // one that the state names.
        bar->hide();
        connectBar(*bar);
    }
    connectReplaceBar(*bars_.replace);
    showState();
    return bars_;
}

// The order matters. The step must see what the user typed, and showState() overwrites the fields,
// so texts are taken first. The step may also switch bars, so the focus moves only once the right
// bar is visible.
template <typename Step>
void SearchController::run(Step step, Searches searches) {
    if (!takeFields(searches))
        return;
    Focus focus = step();
    showState();
    moveFocus(focus);
    // The idle signal drives updateUndoButtons(), which picks up what the step did to the history.
    frame_.idleNotifier().schedule();
}

void SearchController::registerCommands(CommandRouter& router) {
    using Level = CommandRouter::Level;
    auto canSearch = [this](CommandState& state) {
        state.enabled = search_.CanFindOrReplace(pane_);
    };
    router.add(
        Level::Frame, "Find", [this] { run([this] { return search_.FindCommand(pane_); }); },
        canSearch);
    router.add(
        Level::Frame, "Replace", [this] { run([this] { return search_.ReplaceCommand(pane_); }); },
        canSearch);
    // Unlike Find and Replace, this command counts as a search, so an unusable text in the shown
    // bar stops it.
    router.add(
        Level::Frame, "RepeatFind",
        [this] { run([this] { return search_.RepeatCommand(pane_); }, Searches::Yes); },
        [this](CommandState& state) { state.enabled = search_.CanRepeat(); });
}

void SearchController::connectBar(SearchBar& bar) {
    auto click = [this](QPushButton* button, auto step, Searches searches = Searches::No) {
        connect(button, &QPushButton::clicked, this,
                [this, step, searches] { run(step, searches); });
    };
    click(
        bar.nextButton(), [this] { return search_.Next(pane_); }, Searches::Yes);
    click(
        bar.prevButton(), [this] { return search_.Prev(pane_); }, Searches::Yes);
    click(bar.recordButton(), [this] {
        search_.RecordPosition(pane_);
        return Focus::Unchanged;
    });
    click(bar.backButton(), [this] { return search_.BackToStart(pane_); });
    click(bar.closeButton(), [this] { return search_.Close(); });
    connect(bar.searchField(), &HistoryComboBox::returnPressed, this,
            [this] { run([this] { return search_.Next(pane_); }, Searches::Yes); });
    // Picking an entry only moves the focus. The picked text reaches the state with the next
    // run(), when takeFields() reads the box.
    connect(bar.searchField(), &HistoryComboBox::choiceConfirmed, this,
            [this] { moveFocus(search_.ChoiceConfirmed(FindReplace::Field::Search)); });
    // The main window's own menu of docked bars shows and hides them too.
    const char* command = bar.kind() == SearchBar::Kind::Find ? "Find" : "Replace";
    // The triggered signal comes from the user's choice, not from show() or hide(), so showState()
    // does not set this off. The dock has already toggled itself by then; if the command does not
    // run, showState() brings its visibility back in line with the state.
    connect(bar.toggleViewAction(), &QAction::triggered, this, [this, command] {
        if (!frame_.router().execute(command))
            showState();
    });
}

void SearchController::connectReplaceBar(SearchBar& bar) {
    connect(bar.replaceButton(), &QPushButton::clicked, this, [this] {
        run(
            [this] {
                search_.Replace(pane_);
                return Focus::Unchanged;
            },
            Searches::Yes);
    });
    connect(bar.replaceAllButton(), &QPushButton::clicked, this, [this] {
        run(
            [this] {
                search_.ReplaceAll(pane_);
                return Focus::Unchanged;
            },
            Searches::Yes);
    });
    connect(bar.replacementField(), &HistoryComboBox::returnPressed, this,
            [this] { run([this] { return search_.Next(pane_); }, Searches::Yes); });
    connect(bar.replacementField(), &HistoryComboBox::choiceConfirmed, this,
            [this] { moveFocus(search_.ChoiceConfirmed(FindReplace::Field::Replacement)); });
    // Undo and Redo go to the router instead of run(), so they neither take the field texts nor
    // refill the bars.
    connect(bar.undoButton(), &QPushButton::clicked, this,
            [this] { frame_.router().execute("Undo"); });
    connect(bar.redoButton(), &QPushButton::clicked, this,
            [this] { frame_.router().execute("Redo"); });
    // The find bar's options are connected here because this method runs once for the pair,
    // whereas connectBar() runs for each bar. The clicked signal is not emitted by setChecked(),
    // so showState() can set the boxes without toggling the state back.
    connect(bars_.find->caseOption(), &QCheckBox::clicked, this,
            [this] { search_.ToggleFindBarMatchCase(); });
    connect(bars_.find->continuityOption(), &QCheckBox::clicked, this,
            [this] { search_.ToggleContinuity(); });
    connect(bar.caseOption(), &QCheckBox::clicked, this,
            [this] { search_.ToggleReplaceBarMatchCase(); });
}

// Bars not made yet hold no text of their own: the fields are the state's.
bool SearchController::takeFields(Searches searches) {
    if (!bars_.find)
        return true;
    struct Field {
        HistoryComboBox* box;
        std::string& target;
        bool shown;
    };
    // With no bar showing, the find bar's field counts as the shown one.
    bool replaceShown = search_.bar() == FindReplace::Bar::Replace;
    const Field fields[] = {
        {bars_.find->searchField(), search_.searchField(FindReplace::Bar::Find), !replaceShown},
        {bars_.replace->searchField(), search_.searchField(FindReplace::Bar::Replace),
         replaceShown},
        {bars_.replace->replacementField(), search_.replacementField(), replaceShown},
    };
    // A character the document's encoding cannot hold can never occur in the
    // text: a search for it is refused, anything else keeps the field's last
    // text. A text is taken as the document would hold it.
    TextEncoding encoding = pane_.encoding();
    // Fields are stored as the loop goes, so a refusal does not roll back earlier ones. If the
    // replace bar's replacement text is refused, its search text is already in the state.
    for (const Field& field : fields) {
        std::optional<std::string> text = field.box->text();
        std::optional<std::string> bytes;
        if (text)
            bytes = stored_search_text::toDocument(*text, encoding);
        // No bytes means either a lone surrogate in the box or a character the encoding lacks.
        // When that is not refused, as with Close, the state keeps its old text and showState()
        // then puts that text back in the box.
        if (bytes) {
            field.target = stored_search_text::fromDocument(*bytes, encoding);
        } else if (searches == Searches::Yes && field.shown) {
            frame_.prompter().beep();
            return false;
        }
    }
    return true;
}

void SearchController::showState() {
    // With no bars and none wanted there is nothing to refresh. Otherwise bars() creates them and
    // calls this method again to fill them, so nothing is left to do after it returns.
    if (!bars_.find) {
        if (search_.bar() != FindReplace::Bar::None)
            bars();
        return;
    }
    SearchBar* find = bars_.find;
    SearchBar* replace = bars_.replace;
    find->searchField()->fill(search_.searchHistory(FindReplace::Bar::Find).entries(),
                              search_.searchField(FindReplace::Bar::Find));
    replace->searchField()->fill(search_.searchHistory(FindReplace::Bar::Replace).entries(),
                                 search_.searchField(FindReplace::Bar::Replace));
    replace->replacementField()->fill(search_.replacementHistory().entries(),
                                      search_.replacementField());
    find->caseOption()->setChecked(search_.findBarMatchCase());
    find->continuityOption()->setChecked(search_.continuity());
    replace->caseOption()->setChecked(search_.replaceBarMatchCase());
    // Hide before showing, so the dock area never holds both bars at once.
    if (search_.bar() != FindReplace::Bar::Find)
        find->hide();
    if (search_.bar() != FindReplace::Bar::Replace)
        replace->hide();
    if (search_.bar() == FindReplace::Bar::Find)
        find->show();
    if (search_.bar() == FindReplace::Bar::Replace)
        replace->show();
}

SearchBar& SearchController::shownBar() {
    return search_.bar() == FindReplace::Bar::Replace ? replaceBar() : findBar();
}

void SearchController::moveFocus(Focus focus) {
    switch (focus) {
    case Focus::Unchanged:
        break;
    case Focus::Pane:
        frame_.textView().setFocus();
        break;
    case Focus::SearchField:
        // shownBar() falls back to the find bar when the state names none. Selecting the whole
        // text lets the next typed character replace it.
        shownBar().searchField()->setFocus();
        shownBar().searchField()->lineEdit()->selectAll();
        break;
    case Focus::ReplacementField:
        replaceBar().replacementField()->setFocus();
        replaceBar().replacementField()->lineEdit()->selectAll();
        break;
    case Focus::NextButton:
        // With the focus here, Enter repeats the search, because addButton() makes the buttons
        // respond to it.
        shownBar().nextButton()->setFocus();
        break;
    }
}

void SearchController::updateUndoButtons() {
    // Tests the pointer instead of calling replaceBar(), which would create the bars on the first
    // idle pass.
    if (!bars_.replace || !bars_.replace->isVisible())
        return;
    bars_.replace->undoButton()->setEnabled(frame_.router().state("Undo").enabled);
    bars_.replace->redoButton()->setEnabled(frame_.router().state("Redo").enabled);
}

bool SearchController::eventFilter(QObject* watched, QEvent* event) {
    // The filter runs before the window handles the event, so the histories are saved even if the
    // window then declines to close.
    if (watched == &frame_ && event->type() == QEvent::Close)
        search_.SaveHistories(frame_.settings());
    if (watched == &frame_ && event->type() == QEvent::ContextMenu)
        bars();
    return QObject::eventFilter(watched, event);
}

} // namespace tsk
