#include "calc/CalcController.h"

#include "calc/AreaEditing.h"
#include "calc/Arithmetic.h"
#include "calc/CalcMode.h"
#include "calc/ColumnEditing.h"
#include "calc/DeviationScores.h"
#include "calc/LinearTransforms.h"
#include "calc/Ranking.h"
#include "calc/RowSort.h"
#include "calc/SumsAndMeans.h"
#include "calc/TableCreation.h"
#include "document/Document.h"
#include "edit/EditFeatures.h"
#include "edit/UndoStore.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tsk {

CalcController::CalcController(MainFrame& frame)
    : QObject(&frame), frame_(frame), text_(frame.view(), frame.document(), frame.prompter()),
      dialogs_(&frame, frame.prompter(), frame.english()), view_(text_, state_, frame.prompter()),
      overlay_(frame.view()) {
    state_.m_bEnglish = frame.english();
    text_.setAutoRecording = [&frame](bool on) { viewUndo(frame).SetAutoRecording(on); };
    text_.recordSnapshot = [&frame] { viewUndo(frame).RecordSnapshot(); };
    EditorView& view = frame.view();
    connect(&view, &EditorView::initialUpdateDone, this, &CalcController::onInitialUpdate);
    connect(&view, &EditorView::mouseReleased, this, &CalcController::onMouseReleased);
    connect(&view, &EditorView::keyReleased, this, &CalcController::onKeyReleased);
    view.addOverlay([this](QPainter& painter) { overlay_.paint(painter); });
    registerCommands();
    registerEditingCommands();
}

void CalcController::addCommand(const char* key, std::function<void()> run,
                                std::function<void(CommandState&)> rule) {
    frame_.router().add(
        CommandRouter::Level::View, key,
        [this, run = std::move(run)] {
            run();
            frame_.view().refresh();
        },
        std::move(rule));
}

void CalcController::registerCommands() {
    CalcView& v = view_;
    const CalcState& s = state_;
    auto rowResults = [&s](CommandState& state) { state.enabled = s.AllowsRowResults(); };
    auto columnResults = [&s](CommandState& state) { state.enabled = s.AllowsColumnResults(); };
    auto columnTransform = [&s](CommandState& state) { state.enabled = s.AllowsColumnTransform(); };
    auto rowTransform = [&s](CommandState& state) { state.enabled = s.AllowsRowTransform(); };
    SettingsStore& settings = frame_.settings();
    CalcDialogs& dialogs = dialogs_;
    auto scale = [&v, &dialogs, &settings](Orientation orientation, Side side) {
        return [&v, &dialogs, &settings, orientation, side] {
            TransformByScale(v, dialogs, settings, orientation, side);
        };
    };
    auto map = [&v, &dialogs, &settings](Orientation orientation, Side side) {
        return [&v, &dialogs, &settings, orientation, side] {
            TransformByMap(v, dialogs, settings, orientation, side);
        };
    };
    auto arithmetic = [&v, &dialogs, &settings](Orientation orientation, Side side) {
        return [&v, &dialogs, &settings, orientation, side] {
            ArithmeticOfTwo(v, dialogs, settings, orientation, side);
        };
    };

    const EditorView& view = frame_.view();
    addCommand(
        "CalcModeSwitch", [this] { toggleMode(); },
        [&view](CommandState& state) { state.checked = view.calcMode(); });
    addCommand("CalcModeOff", [this] { toggleMode(); });
    addCommand("CalcMode", [this] { toggleMode(); });
    addCommand("CalcRangePick", [&v] { v.ToggleRangePick(); });

    addCommand(
        "CalcSumRowsLeft", [&v] { SumRows(v, Side::Before); }, rowResults);
    addCommand(
        "CalcSumRowsRight", [&v] { SumRows(v, Side::After); }, rowResults);
    addCommand(
        "CalcMeanRowsLeft", [&v] { AverageRows(v, Side::Before); }, rowResults);
    addCommand(
        "CalcMeanRowsRight", [&v] { AverageRows(v, Side::After); }, rowResults);
    addCommand(
        "CalcSumColumnsTop", [&v] { SumColumns(v, Side::Before); }, columnResults);
    addCommand(
        "CalcSumColumnsBottom", [&v] { SumColumns(v, Side::After); }, columnResults);
    addCommand(
        "CalcMeanColumnsTop", [&v] { AverageColumns(v, Side::Before); }, columnResults);
    addCommand(
        "CalcMeanColumnsBottom", [&v] { AverageColumns(v, Side::After); }, columnResults);

    addCommand("CalcScaleColumnLeft", scale(Orientation::Columns, Side::Before), columnTransform);
    addCommand("CalcScaleColumnRight", scale(Orientation::Columns, Side::After), columnTransform);
    addCommand("CalcMapColumnLeft", map(Orientation::Columns, Side::Before), columnTransform);
    addCommand("CalcMapColumnRight", map(Orientation::Columns, Side::After), columnTransform);
    addCommand("CalcScaleRowTop", scale(Orientation::Rows, Side::Before), rowTransform);
    addCommand("CalcScaleRowBottom", scale(Orientation::Rows, Side::After), rowTransform);
    addCommand("CalcMapRowTop", map(Orientation::Rows, Side::Before), rowTransform);
    addCommand("CalcMapRowBottom", map(Orientation::Rows, Side::After), rowTransform);

    addCommand("CalcTwoColumnsLeft", arithmetic(Orientation::Columns, Side::Before));
    addCommand("CalcTwoColumnsRight", arithmetic(Orientation::Columns, Side::After));
    addCommand("CalcTwoRowsTop", arithmetic(Orientation::Rows, Side::Before));
    addCommand("CalcTwoRowsBottom", arithmetic(Orientation::Rows, Side::After));
    addCommand("CalcRoundOff", [this] { SetRoundOff(state_, dialogs_, frame_.settings()); });
}

void CalcController::registerEditingCommands() {
    CalcView& v = view_;
    const CalcState& s = state_;
    auto rule = [&s](bool (CalcState::*allows)() const) {
        return [&s, allows](CommandState& state) { state.enabled = (s.*allows)(); };
    };
    SettingsStore& settings = frame_.settings();
    CalcDialogs& dialogs = dialogs_;

    addCommand("CalcSortRows", [&v, &dialogs, &settings] { SortRows(v, dialogs, settings); });
    addCommand("CalcRankOrNumber",
               [&v, &dialogs, &settings] { RankOrNumber(v, dialogs, settings); });
    addCommand(
        "CalcDeviationScores", [&v] { InsertDeviationScores(v); },
        rule(&CalcState::AllowsDeviationScores));

    addCommand("CalcCopyArea", [&v] { CopyArea(v); });
    addCommand("CalcCutArea", [&v] { CutArea(v); });
    addCommand(
        "CalcPasteArea", [&v] { PasteArea(v); }, rule(&CalcState::AllowsPasteArea));
    addCommand(
        "CalcPasteAreaRepeat", [&v] { PasteAreaRepeat(v); }, rule(&CalcState::AllowsPasteRepeat));
    addCommand(
        "CalcClearArea", [&v] { ClearArea(v); }, rule(&CalcState::AllowsClearArea));
    addCommand(
        "CalcDeleteArea", [&v] { DeleteAreaCells(v); }, rule(&CalcState::AllowsDeleteArea));
    addCommand(
        "CalcInsertBlankCells", [&v] { InsertBlankCells(v); }, rule(&CalcState::AllowsBlankCells));

    addCommand("CalcInsertColumn", [&v] { InsertBlankCells(v); });
    addCommand("CalcDeleteColumn", [&v] { DeleteColumns(v); });
    addCommand("CalcCopyColumn", [&v] { CopyColumns(v); });
    addCommand("CalcCutColumn", [&v] { CutColumns(v); });
    addCommand(
        "CalcInsertCopiedColumn", [&v] { InsertCopiedColumns(v); },
        rule(&CalcState::AllowsInsertAtCaret));

    addCommand(
        "CalcMakeTable", [&v, &dialogs, &settings] { MakeTable(v, dialogs, settings); },
        rule(&CalcState::AllowsInsertAtCaret));
    addCommand("CalcTableWidth", [this] { changeTableWidth(); });
}

// The width applies at once, in either mode; leaving or entering the mode
// later sets the width of that mode again.
void CalcController::changeTableWidth() {
    state_.m_nTabWidth = frame_.view().tabWidth();
    if (ChangeTableWidth(state_, dialogs_, frame_.settings()))
        frame_.view().setTabWidth(state_.m_nTabWidth);
}

// Leaving hands the keyboard to the window, which gives it straight back to
// the view: the view keeps the focus either way.
void CalcController::toggleMode() {
    const CalcModeSetup setup = ToggleCalcMode(state_, frame_.settings());
    EditorView& view = frame_.view();
    view.setCalcMode(setup.calcMode, setup.wordWrap, setup.tabWidth, setup.lineNumberMode);
    view.setFocus();
}

void CalcController::onInitialUpdate() {
    const EditorView& view = frame_.view();
    ResetCalcState(state_, frame_.settings(), frame_.document().GetPathName());
    state_.m_bCalcMode = view.calcMode();
    state_.m_nTabWidth = view.tabWidth();
}

void CalcController::onMouseReleased(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    view_.OnLeftButtonUp();
    frame_.view().refresh();
}

void CalcController::onKeyReleased(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift)
        view_.OnShiftUp();
}

} // namespace tsk
