/*
 * Keeps one label at the left of the permanent status panes in step with the input method. Each
 * view's signal records whether it was composing and redraws at once, while the idle pass picks up
 * changes of active view or read-only state.
 */
#include "frame/IndicatorPanes.h"

#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QLabel>
#include <QStatusBar>

namespace tsk {

IndicatorPanes::IndicatorPanes(MainFrame& frame)
    : QObject(&frame), frame_(frame), inputMethod_(new QLabel(&frame)) {
    inputMethod_->setObjectName(QStringLiteral("InputMethodIndicator"));
    frame.statusBar()->insertPermanentWidget(0, inputMethod_);
    // The attacher also runs for views created later, so panes from a split report here too.
    frame.attachToViews([this](EditorView& view, ViewRole) {
        connect(&view, &TextControlWidget::inputMethodUsed, this, [this](bool composing) {
            composing_ = composing;
            update();
        });
    });
    connect(&frame.idleNotifier(), &IdleNotifier::idle, this, &IndicatorPanes::update);
    update();
}

void IndicatorPanes::update() {
    inputMethod_->setVisible(!frame_.english() && !frame_.activeView().control().IsReadOnly());
    inputMethod_->setText(composing_ ? QStringLiteral("「あ」") : QStringLiteral("[A]"));
}

} // namespace tsk
