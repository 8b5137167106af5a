/*
 * Gives one editor view its calculation state, the CalcView that the commands work on, and the
 * ruler overlay. View events are passed on to the CalcView, while undo calls go to the store of
 * the whole frame. The pane is a child of its view and is found again through `of`.
 */
#include "calc/CalcPane.h"

#include "calc/CalcMode.h"
#include "edit/EditFeatures.h"
#include "edit/UndoStore.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tsk {

CalcPane::CalcPane(EditorView& view, MainFrame& frame)
    : QObject(&view), view_(view), text_(view, frame.document(), frame.prompter()),
      calcView_(text_, state_, frame.prompter()), overlay_(view) {
    setObjectName(QStringLiteral("CalcPane"));
    state_.m_bEnglish = frame.english();
    state_.m_bCalcMode = view.calcMode();
    state_.m_nTabWidth = view.tabWidth();
    // The text adapter reaches the undo store only through these two hooks.
    text_.setAutoRecording = [&frame](bool on) { viewUndo(frame).SetAutoRecording(on); };
    text_.recordSnapshot = [&frame] { viewUndo(frame).RecordSnapshot(); };
    connect(&view, &EditorView::mouseReleased, this, [this](QMouseEvent* event) {
        // Other buttons do not end a selection made with the left one.
        if (event->button() != Qt::LeftButton)
            return;
        calcView_.OnLeftButtonUp();
        view_.refresh();
    });
    connect(&view, &EditorView::keyReleased, this, [this](QKeyEvent* event) {
        if (event->key() == Qt::Key_Shift)
            calcView_.OnShiftUp();
    });
    view.addOverlay([this](QPainter& painter) { overlay_.paint(painter); });
}

CalcPane* CalcPane::of(EditorView& view) {
    return view.findChild<CalcPane*>(QStringLiteral("CalcPane"), Qt::FindDirectChildrenOnly);
}

void CalcPane::reset(const SettingsStore& settings, const std::string& path) {
    ResetCalcState(state_, settings, path);
    // The view decides mode and width, so both are copied again after the reset, whatever it left
    // in them.
    state_.m_bCalcMode = view_.calcMode();
    state_.m_nTabWidth = view_.tabWidth();
}

} // namespace tsk
