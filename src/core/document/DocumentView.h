#pragma once

#include "text/TextEncoding.h"

#include <string>

namespace tsk {

// What the document needs of a view: the hint dispatcher and, for the first
// view, the text it loads into and saves from. The text lives only in the view.
class DocumentView {
public:
    virtual ~DocumentView() = default;

    virtual void OnUpdate(DocumentView* sender, int hint) = 0;
    virtual std::string documentText() const = 0;
    // Whether the text is not empty, without copying it.
    virtual bool hasText() const { return !documentText().empty(); }
    virtual void setDocumentText(std::string text) = 0;
    // The document's character rules; every view holds its text in them.
    virtual void setTextEncoding(TextEncoding) {}
};

// Update hints a document and the tools send to the views.
namespace hint {
inline constexpr int kCommon = 0;
inline constexpr int kLogAsRow = 102;
inline constexpr int kLogAsColumn = 109;
inline constexpr int kLogShown = 190;
inline constexpr int kSplitOrLog = 204;
inline constexpr int kColours = 333;
inline constexpr int kFont = 444;
inline constexpr int kSaved = 707;
inline constexpr int kRenamed = 777;
inline constexpr int kReloaded = 888;
inline constexpr int kRecordUndo = 909;
inline constexpr int kNewDocument = 999;
} // namespace hint

} // namespace tsk
