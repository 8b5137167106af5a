#pragma once

#include "prompt/Prompter.h"
#include "text/TextEncoding.h"

#include <string>
#include <string_view>

namespace tsk {

// Puts the values of a definitions line such as "x1=2,x2=3" in place of the
// names x1, x2, ... in `formula`. Names are read in order from x1 on; a value
// runs up to the character before the next "x" (so one separator must stand
// between a value and the next name) and loses its commas and spaces. A name
// matches only as a whole name: x1 does not match inside x10. An empty value
// is reported and ends the substitution; names left over read as 0 later.
// Both texts are in `encoding`.
void SubstituteVariables(std::string_view definitions, std::string& formula, Prompter& prompter,
                         TextEncoding encoding = {});

} // namespace tsk
