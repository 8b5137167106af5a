#pragma once

#include "tex/CompileTarget.h"

#include <optional>
#include <string>

namespace tsk {

class Prompter;
class SettingsStore;

// Registering another file to be compiled in place of the document (a
// chapter that belongs to a main file): kept in settings section "TeXFile"
// under the document's full path, where the compile target reads it.
class AnotherFile {
public:
    // Asks for an existing .tex file and registers it. The new compile
    // target, or nothing when the dialog was cancelled.
    static std::optional<CompileTarget> Register(Prompter& prompter, SettingsStore& settings,
                                                 const std::string& documentPath, bool english);
    // Forgets the registered file; the document is its own target again.
    static CompileTarget Release(SettingsStore& settings, const std::string& documentPath);
};

} // namespace tsk
