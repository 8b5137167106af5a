#pragma once

#include <QIcon>
#include <string>

namespace tsk {

// Toolbar icons: the desktop's icon theme where it has a fitting icon, else a
// small drawn label, so every button has a face.
class ToolIcons {
public:
    static QIcon forCommand(const std::string& key);
};

} // namespace tsk
