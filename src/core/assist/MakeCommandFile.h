#pragma once

#include "text/TextEncoding.h"

#include <string>

namespace tsk {

class Prompter;

// The document and view the Make command file command works on.
class CommandFileHost {
public:
    virtual ~CommandFileHost() = default;
    virtual bool isModified() const = 0;
    // The framework's "save the changes?" question.
    virtual void offerToSave() = 0;
    // DocumentFileTime from the file's status, when it can be read.
    virtual void refreshFileTime() = 0;
    virtual std::string wholeText() const = 0;
    // The character rules of wholeText.
    virtual TextEncoding encoding() const { return {}; }
    // Names the document `path` (it joins the recent files), shows `text`
    // (a command file: Shift_JIS, CR LF) as a Shift_JIS document and marks
    // the document modified, without writing anything.
    virtual void showResult(const std::string& path, const std::string& text) = 0;
};

// Builds a command file from the document shown: the notes of the current
// command file (or the standard notes), the marker lines and the old command
// section with the commands of the document counted in, in pieces of about
// 20,000 bytes cut before a backslash. The result becomes the document
// `instDir` + "/input_tex.mme" for the user to check and save, or the user's
// own copy when the install folder cannot be written (see
// CommandFileLocation); the closing message then says where.
class MakeCommandFile {
public:
    MakeCommandFile(CommandFileHost& host, Prompter& prompter, bool english)
        : host_(host), prompter_(prompter), english_(english) {}

    void Run(const std::string& commandFilePath, const std::string& instDir);

    // The old section and the notes of a command file's text.
    struct OldFile {
        std::string notes;
        std::string section;
    };
    static OldFile SplitOldFile(const std::string& fileText);
    // Counts `text` (a document of `encoding`) into `section` piece by
    // piece; when no piece is long enough to count, the section stays as it is.
    static void CountDocument(const std::string& text, std::string& section,
                              TextEncoding encoding = {});

private:
    CommandFileHost& host_;
    Prompter& prompter_;
    bool english_;
};

} // namespace tsk
