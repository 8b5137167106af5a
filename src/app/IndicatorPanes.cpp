/*
 * Keeps two labels at the left of the permanent status panes in step with the document and the
 * input method. Both are recomputed together in update(), which runs at construction, on each idle
 * signal and when the view reports input method use; the last reported composing state is kept
 * between runs.
 */
#include "IndicatorPanes.h"

#include "EditorView.h"
#include "IdleNotifier.h"
#include "MainFrame.h"
#include "document/Document.h"
#include "document/SplitPath.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QLabel>
#include <QStatusBar>

namespace tsk {

IndicatorPanes::IndicatorPanes(MainFrame& frame)
    : QObject(&frame), frame_(frame), texFile_(new QLabel(&frame)),
      inputMethod_(new QLabel(&frame)) {
    texFile_->setObjectName(QStringLiteral("TeXFileIndicator"));
    inputMethod_->setObjectName(QStringLiteral("InputMethodIndicator"));
    frame.statusBar()->insertPermanentWidget(0, texFile_);
    frame.statusBar()->insertPermanentWidget(1, inputMethod_);
    connect(&frame.view(), &TextControlWidget::inputMethodUsed, this, [this](bool composing) {
        composing_ = composing;
        update();
    });
    connect(&frame.idleNotifier(), &IdleNotifier::idle, this, &IndicatorPanes::update);
    update();
}

void IndicatorPanes::update() {
    const std::string& path = frame_.document().GetPathName();
    // The document's full path is the key in the settings; a document without a path is not looked
    // up.
    std::string registered =
        path.empty() ? std::string() : frame_.settings().GetProfileString("TeXFile", path, "");
    PathParts parts = SplitPath(registered);
    texFile_->setText(QFile::decodeName(parts.fileName().c_str()));
    // A read-only view takes no typing, so the input method label is hidden there.
    bool shown = !frame_.english() && !frame_.view().control().IsReadOnly();
    inputMethod_->setVisible(shown);
    inputMethod_->setText(composing_ ? QStringLiteral("「あ」") : QStringLiteral("[A]"));
}

} // namespace tsk
