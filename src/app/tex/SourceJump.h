#pragma once

#include <string>

namespace tsk {

class MainFrame;

// Puts the caret on a line of a source file: the document itself, or another
// file opened in its place as the open command does (the save question
// first; "No" drops the changes). The text pane gets the focus.
class SourceJump {
public:
    explicit SourceJump(MainFrame& frame) : frame_(frame) {}

    // `line` counts from 1 between line feeds; 0 only opens the file.
    // False when the file was not opened.
    bool jump(const std::string& file, int line);
    bool isDocument(const std::string& file) const;

private:
    bool openFile(const std::string& path);

    MainFrame& frame_;
};

} // namespace tsk
