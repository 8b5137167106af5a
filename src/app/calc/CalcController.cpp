/*
 * Ties the calculation commands to the window's router and keeps the calculation panes of its text
 * views in step. Each command looks up the active pane when it runs, calls an operation on that
 * pane's CalcView or state, and then refreshes the view. Menu states come from the CalcState tests
 * passed along with a command. Mode and tab width live both in the pane's state and in the view,
 * so the methods here copy them from one to the other.
 */
#include "calc/CalcController.h"

#include "calc/AreaEditing.h"
#include "calc/Arithmetic.h"
#include "calc/CalcMode.h"
#include "calc/CalcPane.h"
#include "calc/ColumnEditing.h"
#include "calc/DeviationScores.h"
#include "calc/LinearTransforms.h"
#include "calc/Ranking.h"
#include "calc/RowSort.h"
#include "calc/SumsAndMeans.h"
#include "calc/TableCreation.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

namespace tsk {

// Being a child of the frame, the controller lives as long as the window, which the handlers rely
// on because they capture `this` and references to its members.
CalcController::CalcController(MainFrame& frame)
    : QObject(&frame), frame_(frame), dialogs_(&frame, frame.prompter(), frame.english()) {
    frame.attachToViews([this](EditorView& view, ViewRole role) {
        // Other roles get no pane, so CalcPane::of returns null for them and the code below has to
        // test for that.
        if (role == ViewRole::Text)
            (new CalcPane(view, frame_))->reset(frame_.settings(), frame_.document().GetPathName());
    });
    connect(&frame.view(), &EditorView::initialUpdateDone, this, &CalcController::onInitialUpdate);
    registerCommands();
    registerEditingCommands();
}

CalcPane* CalcController::activePane() const {
    return CalcPane::of(frame_.activeView());
}

// A command in a pane without calculation mode (the log) does nothing.
void CalcController::addPaneCommand(const char* key, std::function<void(CalcPane&)> run,
                                    CommandRouter::UpdateRule rule) {
    // The pane is looked up on every run, not at registration, because the active view may have
    // changed since. The refresh follows every command, so the operations need not repaint the
    // text themselves.
    frame_.router().add(
        CommandRouter::Level::View, key,
        [this, run = std::move(run)] {
            if (CalcPane* pane = activePane()) {
                run(*pane);
                pane->view().refresh();
            }
        },
        std::move(rule));
}

// Wraps an operation on a CalcView as a pane command. `allows` names a const test of CalcState,
// called on the active pane each time the command's state is asked for; without a pane the command
// is disabled. With no `allows` the rule stays empty and no test is made here.
void CalcController::addCommand(const char* key, Command run, Allows allows) {
    CommandRouter::UpdateRule rule;
    if (allows)
        rule = [this, allows](CommandState& state) {
            CalcPane* pane = activePane();
            state.enabled = pane && (pane->state().*allows)();
        };
    addPaneCommand(
        key, [run = std::move(run)](CalcPane& pane) { run(pane.calcView()); }, std::move(rule));
}

void CalcController::registerCommands() {
    SettingsStore& settings = frame_.settings();
    // The handlers capture this local reference by reference, which binds them to the dialogs_
    // member and not to the local name, so they stay valid after this method returns. The same
    // holds for `settings`.
    CalcDialogs& dialogs = dialogs_;
    // Each helper fixes the orientation and side and returns a handler that needs just the view:
    // scale(Orientation::Columns, Side::Before) becomes the command CalcScaleColumnLeft.
    auto scale = [&dialogs, &settings](Orientation orientation, Side side) {
        return [&dialogs, &settings, orientation, side](CalcView& v) {
            TransformByScale(v, dialogs, settings, orientation, side);
        };
    };
    auto map = [&dialogs, &settings](Orientation orientation, Side side) {
        return [&dialogs, &settings, orientation, side](CalcView& v) {
            TransformByMap(v, dialogs, settings, orientation, side);
        };
    };
    auto arithmetic = [&dialogs, &settings](Orientation orientation, Side side) {
        return [&dialogs, &settings, orientation, side](CalcView& v) {
            ArithmeticOfTwo(v, dialogs, settings, orientation, side);
        };
    };
    // Takes the operation as a function pointer, since the sums and means share one signature and
    // need neither dialogs nor settings.
    auto sums = [](void (*operation)(CalcView&, Side), Side side) {
        return [operation, side](CalcView& v) { operation(v, side); };
    };

    // The check mark is read from the view, not from the pane's state, so it shows the mode that
    // is really displayed.
    addPaneCommand(
        "CalcModeSwitch", [this](CalcPane&) { toggleMode(); },
        [this](CommandState& state) { state.checked = frame_.activeView().calcMode(); });
    // Both keys run the same toggle, so the result depends on the current mode and not on which
    // key was used.
    for (const char* key : {"CalcModeOff", "CalcMode"})
        addPaneCommand(key, [this](CalcPane&) { toggleMode(); });
    addCommand("CalcRangePick", [](CalcView& v) { v.ToggleRangePick(); });

    // Side::Before means left for results added to rows and top for results added to columns;
    // Side::After means right and bottom.
    const Allows rows = &CalcState::AllowsRowResults;
    const Allows columns = &CalcState::AllowsColumnResults;
    addCommand("CalcSumRowsLeft", sums(&SumRows, Side::Before), rows);
    addCommand("CalcSumRowsRight", sums(&SumRows, Side::After), rows);
    addCommand("CalcMeanRowsLeft", sums(&AverageRows, Side::Before), rows);
    addCommand("CalcMeanRowsRight", sums(&AverageRows, Side::After), rows);
    addCommand("CalcSumColumnsTop", sums(&SumColumns, Side::Before), columns);
    addCommand("CalcSumColumnsBottom", sums(&SumColumns, Side::After), columns);
    addCommand("CalcMeanColumnsTop", sums(&AverageColumns, Side::Before), columns);
    addCommand("CalcMeanColumnsBottom", sums(&AverageColumns, Side::After), columns);

    const Allows columnTransform = &CalcState::AllowsColumnTransform;
    const Allows rowTransform = &CalcState::AllowsRowTransform;
    addCommand("CalcScaleColumnLeft", scale(Orientation::Columns, Side::Before), columnTransform);
    addCommand("CalcScaleColumnRight", scale(Orientation::Columns, Side::After), columnTransform);
    addCommand("CalcMapColumnLeft", map(Orientation::Columns, Side::Before), columnTransform);
    addCommand("CalcMapColumnRight", map(Orientation::Columns, Side::After), columnTransform);
    addCommand("CalcScaleRowTop", scale(Orientation::Rows, Side::Before), rowTransform);
    addCommand("CalcScaleRowBottom", scale(Orientation::Rows, Side::After), rowTransform);
    addCommand("CalcMapRowTop", map(Orientation::Rows, Side::Before), rowTransform);
    addCommand("CalcMapRowBottom", map(Orientation::Rows, Side::After), rowTransform);

    // These commands carry no state test, so they reach ArithmeticOfTwo whatever is selected.
    addCommand("CalcTwoColumnsLeft", arithmetic(Orientation::Columns, Side::Before));
    addCommand("CalcTwoColumnsRight", arithmetic(Orientation::Columns, Side::After));
    addCommand("CalcTwoRowsTop", arithmetic(Orientation::Rows, Side::Before));
    addCommand("CalcTwoRowsBottom", arithmetic(Orientation::Rows, Side::After));
    // Works on the pane's state instead of its CalcView, hence addPaneCommand and not addCommand.
    addPaneCommand("CalcRoundOff", [this](CalcPane& pane) {
        SetRoundOff(pane.state(), dialogs_, frame_.settings());
    });
}

void CalcController::registerEditingCommands() {
    SettingsStore& settings = frame_.settings();
    CalcDialogs& dialogs = dialogs_;
    // Adapts operations that ask the user something; `plain` below does the same for those that
    // need just the view.
    auto withDialogs = [&dialogs,
                        &settings](void (*operation)(CalcView&, CalcDialogs&, SettingsStore&)) {
        return [&dialogs, &settings, operation](CalcView& v) { operation(v, dialogs, settings); };
    };
    auto plain = [](void (*operation)(CalcView&)) {
        return [operation](CalcView& v) { operation(v); };
    };

    addCommand("CalcSortRows", withDialogs(&SortRows));
    addCommand("CalcRankOrNumber",
               [&dialogs, &settings](CalcView& v) { RankOrNumber(v, dialogs, settings); });
    addCommand("CalcDeviationScores", plain(&InsertDeviationScores),
               &CalcState::AllowsDeviationScores);

    addCommand("CalcCopyArea", plain(&CopyArea));
    addCommand("CalcCutArea", plain(&CutArea));
    addCommand("CalcPasteArea", plain(&PasteArea), &CalcState::AllowsPasteArea);
    addCommand("CalcPasteAreaRepeat", plain(&PasteAreaRepeat), &CalcState::AllowsPasteRepeat);
    addCommand("CalcClearArea", plain(&ClearArea), &CalcState::AllowsClearArea);
    addCommand("CalcDeleteArea", plain(&DeleteAreaCells), &CalcState::AllowsDeleteArea);
    addCommand("CalcInsertBlankCells", plain(&InsertBlankCells), &CalcState::AllowsBlankCells);

    // CalcInsertColumn shares InsertBlankCells with CalcInsertBlankCells above, but without the
    // AllowsBlankCells test.
    addCommand("CalcInsertColumn", plain(&InsertBlankCells));
    addCommand("CalcDeleteColumn", plain(&DeleteColumns));
    addCommand("CalcCopyColumn", plain(&CopyColumns));
    addCommand("CalcCutColumn", plain(&CutColumns));
    addCommand("CalcInsertCopiedColumn", plain(&InsertCopiedColumns),
               &CalcState::AllowsInsertAtCaret);

    addCommand("CalcMakeTable", withDialogs(&MakeTable), &CalcState::AllowsInsertAtCaret);
    addPaneCommand("CalcTableWidth", [this](CalcPane&) { changeTableWidth(); });
}

// The width applies at once, in either mode; leaving or entering the mode
// later sets the width of that mode again.
void CalcController::changeTableWidth() {
    // Not tested for null: the command wrapper has already found a pane before it calls this.
    // toggleMode relies on the same.
    CalcPane* pane = activePane();
    CalcState& state = pane->state();
    // The view holds the width in use, so it is copied into the state first and the dialog starts
    // from it. The view is changed only if ChangeTableWidth returns true.
    state.m_nTabWidth = pane->view().tabWidth();
    if (ChangeTableWidth(state, dialogs_, frame_.settings()))
        pane->view().setTabWidth(state.m_nTabWidth);
}

// The panes keep their modes alike: every text pane enters or leaves with
// the active one. Leaving hands the keyboard to the window, which gives it
// straight back to the view: the view keeps the focus either way.
void CalcController::toggleMode() {
    CalcPane* active = activePane();
    // Toggled once, on the active pane; the loop then copies the outcome. Toggling each pane by
    // itself would keep panes apart that had ever got out of step.
    const CalcModeSetup setup = ToggleCalcMode(active->state(), frame_.settings());
    for (EditorView* view : frame_.views()) {
        CalcPane* pane = CalcPane::of(*view);
        if (!pane)
            continue;
        pane->state().m_bCalcMode = active->state().m_bCalcMode;
        pane->state().m_nTabWidth = active->state().m_nTabWidth;
        view->setCalcMode(setup.calcMode, setup.wordWrap, setup.tabWidth, setup.lineNumberMode);
    }
    active->view().setFocus();
}

// Resets every calculation pane with the document's current path, although the signal comes from
// the frame's main view alone.
void CalcController::onInitialUpdate() {
    for (EditorView* view : frame_.views()) {
        if (CalcPane* pane = CalcPane::of(*view))
            pane->reset(frame_.settings(), frame_.document().GetPathName());
    }
}

} // namespace tsk
