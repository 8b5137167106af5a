#pragma once

#include <QIcon>
#include <string>

namespace tsk {

// Toolbar icons: the desktop's icon theme where it has a fitting icon, else
// our own drawings, made on a 16-pixel grid so that they stay sharp at 16 and
// 24 pixels. A command without an icon gets a null one, and its button shows
// its text.
class ToolIcons {
public:
    static QIcon forCommand(const std::string& key);
};

} // namespace tsk
