#include "calc/EvaluatorVariables.h"

#include "calc/EvaluatorChars.h"

#include <cstddef>
#include <vector>

namespace tsk {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The value after "=" at `start`: up to the character before the next "x".
// `end` receives where it stops.
std::string ReadValue(std::string_view definitions, std::size_t start, std::size_t& end,
                      const EvaluatorChars& chars) {
    std::size_t previous = npos;
    std::size_t i = start;
    while (i < definitions.size() &&
           !(definitions[i] == 'x' && chars.CharLength(definitions, i) == 1)) {
        previous = i;
        i += chars.CharLength(definitions, i);
    }
    if (i == definitions.size())
        end = i;
    else
        end = previous == npos ? start : previous;
    return evaluator::RemoveBytes(definitions.substr(start, end - start), ", ");
}

// The values of x1, x2, ... in order, as far as the definitions line gives
// them.
std::vector<std::string> ReadValues(std::string_view definitions, Prompter& prompter,
                                    const EvaluatorChars& chars) {
    std::vector<std::string> values;
    std::size_t from = 0;
    for (;;) {
        const std::string name = "x" + std::to_string(values.size() + 1);
        const std::size_t found = chars.Find(definitions, name + "=", from);
        if (found == npos)
            break;
        std::string value = ReadValue(definitions, found + name.size() + 1, from, chars);
        if (value.empty()) {
            prompter.message("変数 " + name + " の値が定義されていません。");
            break;
        }
        values.push_back(std::move(value));
    }
    return values;
}

} // namespace

// One pass over the formula: every "x" followed by digits is a name, and the
// whole digit run says which one, so x1 never matches inside x10.
void SubstituteVariables(std::string_view definitions, std::string& formula, Prompter& prompter,
                         TextEncoding encoding) {
    const EvaluatorChars chars(encoding);
    const std::vector<std::string> values = ReadValues(definitions, prompter, chars);
    if (values.empty())
        return;
    std::string out;
    out.reserve(formula.size());
    std::size_t i = 0;
    while (i < formula.size()) {
        const std::size_t length = chars.CharLength(formula, i);
        std::size_t digitsEnd = i + 1;
        while (length == 1 && formula[i] == 'x' && digitsEnd < formula.size() &&
               formula[digitsEnd] >= '0' && formula[digitsEnd] <= '9')
            ++digitsEnd;
        const std::string_view digits = std::string_view(formula).substr(i + 1, digitsEnd - i - 1);
        std::size_t index = 0;
        const bool isName = !digits.empty() && digits[0] != '0' && digits.size() <= 9;
        for (char digit : isName ? digits : std::string_view())
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        if (isName && index <= values.size()) {
            out += values[index - 1];
            i = digitsEnd;
        } else {
            out.append(formula, i, length);
            i += length;
        }
    }
    formula = std::move(out);
}

} // namespace tsk
