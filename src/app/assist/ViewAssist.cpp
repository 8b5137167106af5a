/*
 * Connects one editor pane to its input assist and completion popup. Keys pass through a filter on
 * the view to the assist, which calls back through the AssistHost methods for settings and list
 * changes. Popup clicks take the opposite way, from the popup's signals into the assist.
 */
#include "assist/ViewAssist.h"

#include "assist/AssistController.h"
#include "assist/AssistKeyMapping.h"
#include "assist/CompletionListPopup.h"
#include "view/EditorView.h"

#include <QKeyEvent>

namespace tsk {

// The assist is built before the popup, so its constructor must not call back into listChanged or
// listTemplateHeight.
ViewAssist::ViewAssist(EditorView& view, AssistController& owner)
    : QObject(&view), view_(view), owner_(owner), assist_(view.control(), *this),
      popup_(new CompletionListPopup(view.viewport())) {
    setObjectName(QStringLiteral("ViewAssist"));
    view.addKeyFilter([this](QKeyEvent* event) { return keyPressed(event); });
    connect(&view, &EditorView::keyReleased, this, [this](QKeyEvent* event) {
        // A held key sends repeated releases; only the real one counts as key up.
        if (!event->isAutoRepeat())
            assist_.KeyUp();
    });
    connect(&view, &EditorView::hintReceived, this, [this] { assist_.Reset(); });
    connect(popup_, &CompletionListPopup::entryClicked, this,
            [this](int index) { assist_.Highlight(index); });
    connect(popup_, &CompletionListPopup::entryDoubleClicked, this, [this](int index) {
        assist_.Highlight(index);
        assist_.Accept();
        view_.refresh();
    });
}

// Relies on the object name set in the constructor.
ViewAssist* ViewAssist::of(EditorView& view) {
    return view.findChild<ViewAssist*>(QStringLiteral("ViewAssist"), Qt::FindDirectChildrenOnly);
}

std::string ViewAssist::readCommandFile() {
    return owner_.readCommandFile();
}

bool ViewAssist::abcOrder() {
    return owner_.abcOrder();
}

int ViewAssist::minimumIndex() {
    return owner_.minimumIndex();
}

int ViewAssist::listTemplateHeight() {
    return popup_->templateHeight();
}

void ViewAssist::listChanged() {
    popup_->showList(assist_.list(), assist_.isListShown());
}

void ViewAssist::recreateCaret() {
    view_.refresh();
}

// Keys of a read-only text drive nothing: an accepted entry would change it.
bool ViewAssist::keyPressed(QKeyEvent* event) {
    if (view_.control().IsReadOnly())
        return false;
    if (assist_.KeyDown(toAssistKey(*event)))
        return true;
    // The character is offered only if the assist did not take the key itself.
    char typed = assistCharacter(*event);
    return typed && assist_.Character(typed);
}

} // namespace tsk
