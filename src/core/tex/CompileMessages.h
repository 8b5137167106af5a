#pragma once

#include "tex/CompileTarget.h"
#include "tex/LogEntry.h"

namespace tsk {

// Every message the last compile of a target left in its ".log", ".blg" and
// ".ilg", errors first, each kind in the order the programs wrote them.
class CompileMessages {
public:
    static LogEntries read(const CompileTarget& target);
    static void sortErrorsFirst(LogEntries& entries);
};

} // namespace tsk
