#pragma once

#include "text/TextEncoding.h"

#include <string>

namespace tsk {

// What the HTML export needs of the open document and its first view. The app
// binds it to Document and the editor view; tests use a fake.
class ExportHost {
public:
    virtual ~ExportHost() = default;

    virtual bool isModified() const = 0;
    // The save question for a modified document: Yes saves through the
    // document's own save (backup rule), No and Cancel leave it as it is.
    virtual void offerToSave() = 0;
    // The document's full path; empty for an unnamed document.
    virtual std::string pathName() const = 0;
    // The view's whole text: bytes of the document's encoding, CR LF line ends.
    virtual std::string wholeText() const = 0;
    // The document's encoding.
    virtual TextEncoding encoding() const { return {}; }
    // Whether the view is in calculation mode.
    virtual bool calcMode() const = 0;

    // Points the document at `path` (the path joins the recent-file list),
    // makes `text` the view's whole text and saves it there through the
    // document's save, so an existing file is kept under the backup rule.
    // The page may be longer than the text limit of the editor; it must be
    // written whole. Returns whether the file was written; the document
    // reports its own errors.
    virtual bool saveTextAs(const std::string& path, const std::string& text) = 0;
    // Points the document back at `path` (it joins the recent-file list again),
    // puts `text` back as the view's unmodified text and runs the view's
    // initial update.
    virtual void restoreDocument(const std::string& path, const std::string& text) = 0;
    // Takes the modification time of the file at the document's current path
    // as the last known one, when the file's status can be read.
    virtual void refreshDocumentFileTime() = 0;
};

} // namespace tsk
