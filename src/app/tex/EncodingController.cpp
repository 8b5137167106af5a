#include "tex/EncodingController.h"

#include "document/Document.h"
#include "edit/EditFeatures.h"
#include "edit/UndoController.h"
#include "frame/MainFrame.h"
#include "frame/MenuIndicators.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "tex/NkfOptions.h"
#include "view/EditorView.h"

#include <string>

namespace tsk {

EncodingController::EncodingController(MainFrame& frame)
    : QObject(&frame), frame_(frame),
      nkf_(frame.processRunner(), frame.prompter(), InstallFolder::current()),
      converter_(frame.document(), nkf_, frame.prompter(), frame.settings(),
                 EncodingTags::process(), frame.english()) {
    setObjectName(QStringLiteral("EncodingController"));
    // The document's set-up runs in the first pane; a later pane copies it.
    firstView_ = &frame.view();
    firstView_->convertEncoding = [this](bool afterRename) { onInitialUpdate(afterRename); };
    connect(firstView_, &EditorView::hintReceived, this, &EncodingController::onHint);
    converter_.Attach();
    registerCommands();
    registerSettings();
}

EncodingController::~EncodingController() {
    if (firstView_)
        firstView_->convertEncoding = nullptr;
}

void EncodingController::registerCommands() {
    using Level = CommandRouter::Level;
    auto enabled = [this](CommandState& state) { state.enabled = converter_.commandsEnabled(); };
    // A conversion may replace the text; the caret stays where it was.
    auto then = [this](auto action) {
        return [this, action] {
            TextControl& control = frame_.textView().control();
            TextSelection selection = control.GetSel();
            int firstLine = control.GetFirstVisibleLine();
            const TextEncoding before = frame_.document().textEncoding();
            action();
            forgetHistoryAcross(before);
            control.SetSel(selection.start, selection.end);
            control.LineScroll(0, firstLine - control.GetFirstVisibleLine());
            frame_.textView().refresh();
            frame_.updateTitle();
        };
    };
    frame_.router().add(Level::View, "ReopenAuto", then([this] { converter_.AutoConvert(true); }),
                        enabled);
    for (const NkfReopen& row : kNkfReopens) {
        frame_.router().add(Level::View, row.key,
                            then([this, row] { converter_.ReopenAs(row.options); }), enabled);
    }
    for (const NkfRewrite& row : kNkfRewrites) {
        frame_.router().add(
            Level::Document, "Save" + std::string(row.key),
            then([this, row] { converter_.SaveWithEncoding(row.options, row.tag); }), enabled);
        frame_.router().add(Level::Document, "SaveAs" + std::string(row.key), then([this, row] {
                                converter_.SaveAsWithEncoding(row.options, row.tag);
                            }));
    }
    frame_.router().add(Level::Document, "ConvertUtf8",
                        then([this] { converter_.ConvertToUtf8(); }), [this](CommandState& state) {
                            state.enabled = !frame_.document().textEncoding().isUtf8();
                        });
}

// The two settings of UTF-8 documents, as check marks.
void EncodingController::registerSettings() {
    using Level = CommandRouter::Level;
    SettingsStore& settings = frame_.settings();
    frame_.router().add(
        Level::Frame, "Utf8Native",
        [this, &settings] {
            settings.WriteProfileInt("Settings", "Utf8Native",
                                     frame_.document().utf8Native() ? 0 : 1);
        },
        [this](CommandState& state) { state.checked = frame_.document().utf8Native(); });
    frame_.router().add(
        Level::Frame, "NewEncodingUtf8",
        [this, &settings] {
            const bool utf8 = frame_.document().newDocumentEncoding().isUtf8();
            settings.WriteProfileString("Settings", "NewEncoding", utf8 ? "Shift_JIS" : "UTF-8");
        },
        [this](CommandState& state) {
            state.checked = frame_.document().newDocumentEncoding().isUtf8();
        });
}

void EncodingController::onInitialUpdate(bool afterRename) {
    EncodingTags& tags = EncodingTags::process();
    shownEncoding_ = frame_.document().textEncoding();
    const std::string& path = frame_.document().GetPathName();
    if (path.empty()) {
        // A new document: its text is in no encoding yet.
        tags.previous = tags.current;
        tags.current.clear();
    } else if (afterRename) {
        // Saved under a new name: the file there is about to be replaced by
        // the text, so there is nothing to convert from it.
        tags.current.clear();
    }
    const bool utf8 = frame_.document().textEncoding().isUtf8();
    if (utf8)
        tags.current = "UTF-8";
    if (!converter_.nkfPresent()) {
        frame_.document().SettleNulCheck();
        // Without nkf only a UTF-8 document has an encoding to show, and the
        // one shown for a UTF-8 document before must go.
        const bool shownUtf8 = tags.previous == "UTF-8";
        if (!utf8 && tags.current == "UTF-8")
            tags.current.clear();
        if (utf8 || shownUtf8)
            showTag();
        return;
    }
    if (!path.empty() && !afterRename)
        converter_.AutoConvert(false);
    if (tags.current.empty())
        tags.current = "UTF8";
    showTag();
}

void EncodingController::onHint(int hint) {
    Document& document = frame_.document();
    if (hint == hint::kReloaded) {
        if (converter_.nkfPresent() && !document.GetPathName().empty())
            converter_.AutoConvert(false);
        forgetHistoryAcross(shownEncoding_);
        // Whether the reloaded text holds NUL is known once it is converted.
        document.SettleNulCheck();
        if (document.cutAtNul())
            frame_.view().control().SetReadOnly(true);
    }
    if (hint == hint::kReloaded || hint == hint::kNewDocument)
        showTag();
}

void EncodingController::showTag() {
    EncodingTags& tags = EncodingTags::process();
    if (frame_.document().textEncoding().isUtf8())
        tags.current = "UTF-8";
    MenuIndicators::of(frame_).setText(MenuIndicators::kEncoding,
                                       QString::fromStdString(converter_.indicatorText()));
    tags.previous = tags.current;
    shownEncoding_ = frame_.document().textEncoding();
}

void EncodingController::forgetHistoryAcross(TextEncoding before) {
    if (frame_.document().textEncoding() == before)
        return;
    // The history holds bytes: steps of the text before the change of the
    // encoding cannot be read by the new rules, so the history starts again.
    undoController(frame_).store().Initialize();
    shownEncoding_ = frame_.document().textEncoding();
}

} // namespace tsk
