#pragma once

#include "tex/CompileTarget.h"
#include "tex/TexMessages.h"

#include <string>

namespace tsk {

// Which program compiles the target and which rules chose both, for the
// console's first line of a compile.
struct CompileChoice {
    enum class ProgramRule { Settings, FirstLine, MagicProgram };

    CompileTarget::Rule targetRule = CompileTarget::Rule::Document;
    ProgramRule programRule = ProgramRule::Settings;
    std::string program;

    // "Compile target: main.tex (% !TeX root); program: lualatex (% !TeX program)".
    std::string consoleLine(const CompileTarget& target, bool english) const;
};

namespace choicemsg {

extern const TexMessage kRootMissing;
extern const TexMessage kProgramUnknown;
extern const TexMessage kProgramCannotStart;

} // namespace choicemsg
} // namespace tsk
