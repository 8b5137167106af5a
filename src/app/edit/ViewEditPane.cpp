#include "edit/ViewEditPane.h"

#include "document/Document.h"
#include "view/EditorView.h"

#include <algorithm>

namespace tsk {

ViewEditPane::ViewEditPane(EditorView& view, Document& document)
    : view_(&view), document_(document) {}

std::string_view ViewEditPane::text() const {
    return view_->control().Text();
}

UnchangedEnds ViewEditPane::unchangedEnds() const {
    return markedView_ == view_ ? view_->control().GetUnchangedEnds() : UnchangedEnds{};
}

void ViewEditPane::markUnchanged() {
    view_->control().MarkUnchanged();
    markedView_ = view_;
}

TextEncoding ViewEditPane::encoding() const {
    return view_->control().encoding();
}

void ViewEditPane::setText(std::string_view text) {
    // The control refuses a text over its size limit (a Replace All that
    // grows the text); the old text stays and the user hears why nothing
    // happened.
    refusedText_ = !view_->control().SetWindowText(text);
    if (refusedText_)
        view_->beep();
    view_->refresh();
}

void ViewEditPane::replaceSelection(std::string_view text) {
    if (!view_->control().ReplaceSel(text, true))
        view_->beep();
    view_->refresh();
}

void ViewEditPane::cut() {
    view_->cut();
}

Selection ViewEditPane::selection() const {
    TextSelection selection = view_->control().GetSel();
    return Selection{std::size_t(selection.start), std::size_t(selection.end)};
}

void ViewEditPane::setSelection(Selection selection) {
    TextControl& control = view_->control();
    control.SetSel(int(selection.start), int(selection.end));
    // A match far to the right of an unwrapped line is brought into view;
    // which rows show stays the caller's choice.
    int firstLine = control.GetFirstVisibleLine();
    control.ScrollCaret();
    control.LineScroll(0, firstLine - control.GetFirstVisibleLine());
    view_->refresh();
}

void ViewEditPane::scrollCaret() {
    view_->control().ScrollCaret();
    view_->refresh();
}

int ViewEditPane::firstVisibleLine() const {
    return view_->control().GetFirstVisibleLine();
}

void ViewEditPane::lineScroll(int lines) {
    view_->control().LineScroll(0, lines);
    view_->refresh();
}

int ViewEditPane::lineFromChar(std::size_t byteOffset) const {
    return view_->control().LineFromChar(int(byteOffset));
}

int ViewEditPane::visibleRows() const {
    const TextControl& control = view_->control();
    return control.GetClientHeight() / std::max(1, control.GetMetrics().lineHeight());
}

std::size_t ViewEditPane::caretPosition() {
    return std::size_t(view_->control().GetSel().start);
}

bool ViewEditPane::isReadOnly() const {
    return view_->control().IsReadOnly();
}

void ViewEditPane::setModified(bool modified) {
    document_.SetModifiedFlag(modified);
}

} // namespace tsk
