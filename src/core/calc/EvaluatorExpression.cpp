#include "calc/EvaluatorExpression.h"

#include "calc/EvaluatorChars.h"
#include "calc/NumberFormat.h"

#include <cmath>
#include <cstddef>

namespace tsk {

namespace {

constexpr std::string_view kPlaceholderStart = "str[";
constexpr std::size_t npos = std::string_view::npos;

// What one power "base^exponent" turns into.
struct PowerResult {
    std::string text;
    // The power followed a "/" and is negative: the "/" becomes "*" so that
    // a/b^-n multiplies by b^n instead of dividing by "1/b^n".
    bool eatsSlash = false;
    bool overflow = false;
    std::string error;
    // The fault was 万 in the power; the 万 form of the result is dropped.
    bool clearsMan = false;
};

PowerResult ComputePower(std::string_view base, std::string_view exponent, bool afterSlash,
                         const EvaluatorChars& chars) {
    PowerResult result;
    if (chars.Contains(exponent, chars.Man())) {
        result.error = "累乗の指数に『万』は使えません。";
        result.clearsMan = true;
        return result;
    }
    if (chars.Contains(base, chars.Man())) {
        result.error = "累乗の底に『万』は使えません。";
        result.clearsMan = true;
        return result;
    }
    const double n = ReadLeadingNumber(exponent);
    if (evaluator::ReadLeadingInteger(exponent) != n) {
        result.error = "累乗の指数に誤りがあります。整数乗しか扱えません。\n"
                       "（a^n で n は整数で、a は小数でも良い) ";
        return result;
    }
    const double value = ReadLeadingNumber(base);
    const double count = std::fabs(n);
    double p = 1.0;
    if (count <= EvaluatorExpression::kStepwisePowerLimit) {
        for (int k = 0; k < static_cast<int>(count); ++k)
            p *= value;
    } else {
        p = std::pow(value, count);
    }
    if (n < 0 && !afterSlash && std::isinf(p)) {
        // "1/" + infinity cannot be written; the power is 0.
        result.text = FormatNumber(1.0 / p, 4);
        return result;
    }
    result.overflow = !std::isfinite(p);
    result.eatsSlash = n < 0 && afterSlash;
    if (result.eatsSlash)
        result.text = "*" + FormatNumber(p, 4);
    else
        result.text = (n < 0 ? "1/" : "") + FormatNumber(p, 4);
    return result;
}

// Where the base of a power starts in `out`, the text before the "^": after
// the last "*" (unless that is the first character), then after the last "/"
// of what is left (likewise).
std::size_t BaseStart(const std::vector<std::size_t>& stars,
                      const std::vector<std::size_t>& slashes) {
    const std::size_t star = stars.empty() ? npos : stars.back();
    const std::size_t afterStar = star != npos && star > 0 ? star + 1 : 0;
    const std::size_t slash = slashes.empty() ? npos : slashes.back();
    if (slash != npos && slash > afterStar)
        return slash + 1;
    return afterStar;
}

void DropPositionsFrom(std::vector<std::size_t>& positions, std::size_t size) {
    while (!positions.empty() && positions.back() >= size)
        positions.pop_back();
}

// The text of a placeholder "str[i]" at `offset` of `text`: its index, or npos
// when the text there is not a placeholder for one of the first `count`
// segments (leading zeros never occur in a placeholder).
std::size_t PlaceholderIndex(std::string_view text, std::size_t offset, std::size_t count,
                             std::size_t& end) {
    if (text.compare(offset, kPlaceholderStart.size(), kPlaceholderStart) != 0)
        return npos;
    std::size_t digitsStart = offset + kPlaceholderStart.size();
    std::size_t digitsEnd = digitsStart;
    std::size_t index = 0;
    while (digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9' &&
           digitsEnd - digitsStart < 10) {
        index = index * 10 + static_cast<std::size_t>(text[digitsEnd] - '0');
        ++digitsEnd;
    }
    const std::size_t digits = digitsEnd - digitsStart;
    if (digits == 0 || digitsEnd >= text.size() || text[digitsEnd] != ']' ||
        (digits > 1 && text[digitsStart] == '0') || index >= count)
        return npos;
    end = digitsEnd + 1;
    return index;
}

// Splits "a/b/c*d" style text: calls `take` with every piece that follows a
// `mark` up to the next "*" or "/", and returns the rest. A `mark` in the
// first position is never taken (nor any after it).
template <typename Take>
std::string TakePieces(const std::string& text, char mark, Take take) {
    if (text.empty() || text[0] == mark)
        return text;
    std::string rest;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t found = text.find(mark, i);
        rest.append(text, i, found == npos ? npos : found - i);
        if (found == npos)
            break;
        std::size_t end = text.find_first_of("*/", found + 1);
        if (end == npos)
            end = text.size();
        take(std::string_view(text).substr(found + 1, end - found - 1));
        i = end;
    }
    return rest;
}

} // namespace

EvaluatorExpression::EvaluatorExpression(Prompter& prompter, int decimals, TextEncoding encoding)
    : prompter_(prompter), decimals_(decimals), chars_(encoding) {}

std::string EvaluatorExpression::EvaluateExpression(std::string_view expression) {
    man_ = false;
    overflow_ = false;
    shown_.clear();
    bool unmatched = false;
    std::vector<std::string> segments =
        SplitParentheses(evaluator::RemoveBytes(expression, ","), unmatched);
    if (unmatched) {
        Tell("( が足りません。");
        return {};
    }
    std::vector<std::string> values;
    for (std::size_t j = 0; j + 1 < segments.size(); ++j) {
        const double value = SumTerms(ReplacePlaceholders(segments[j], values));
        overflow_ = overflow_ || !std::isfinite(value);
        values.push_back(FormatNumber(value, 4));
        std::string().swap(segments[j]);
    }
    const double value = SumTerms(ReplacePlaceholders(segments.back(), values));
    std::string result = overflow_ ? FormatNumber(HUGE_VAL, decimals_) : FormatOuterResult(value);
    man_ = false;
    return result;
}

// Innermost parentheses first: each ")" closes the last "(" before it, and
// the part between becomes the next segment, replaced in the text by its
// placeholder. The text that remains is the last segment. A ")" at the very
// start ends the search for parentheses.
std::vector<std::string> EvaluatorExpression::SplitParentheses(const std::string& text,
                                                               bool& unmatched) const {
    std::vector<std::string> segments;
    if (!text.empty() && text[0] == ')')
        return {text};
    std::string out;
    std::vector<std::size_t> opens;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t found = text.find_first_of("()", i);
        out.append(text, i, found == npos ? npos : found - i);
        if (found == npos)
            break;
        i = found + 1;
        if (text[found] == '(') {
            opens.push_back(out.size());
            out += '(';
            continue;
        }
        if (opens.empty()) {
            unmatched = true;
            return {};
        }
        const std::size_t open = opens.back();
        opens.pop_back();
        segments.push_back(out.substr(open + 1));
        out.resize(open);
        out += std::string(kPlaceholderStart) + std::to_string(segments.size() - 1) + "]";
    }
    segments.push_back(std::move(out));
    return segments;
}

// Each placeholder of an earlier segment becomes that segment's value. A
// negative value raised to a power at the start of a term is written as
// "1*-v" so that its sign stays with the base: (-2)^2 is 4, not -(2^2).
std::string EvaluatorExpression::ReplacePlaceholders(std::string_view segment,
                                                     const std::vector<std::string>& values) const {
    std::string out;
    out.reserve(segment.size());
    std::size_t i = 0;
    while (i < segment.size()) {
        const std::size_t found = chars_.Find(segment, kPlaceholderStart, i);
        out.append(segment, i, found == npos ? npos : found - i);
        if (found == npos)
            break;
        std::size_t end = 0;
        const std::size_t index = PlaceholderIndex(segment, found, values.size(), end);
        if (index == npos) {
            out += segment[found];
            i = found + 1;
            continue;
        }
        const std::string& value = values[index];
        const bool termStart = out.empty() || out.back() == '+' || out.back() == '-';
        if (termStart && !value.empty() && value[0] == '-' && end < segment.size() &&
            segment[end] == '^')
            out += "1*";
        out += value;
        i = end;
    }
    return out;
}

double EvaluatorExpression::SumTerms(std::string_view text) {
    const std::string terms = chars_.Replace(text, "--", "+");
    double sum = 0.0;
    std::size_t start = 0;
    std::size_t previous = npos;
    auto addTerm = [&](std::size_t end) {
        std::string_view term = std::string_view(terms).substr(start, end - start);
        if (!term.empty() && term[0] == '+')
            term.remove_prefix(1);
        sum += EvaluateTerm(term);
    };
    for (std::size_t i = 0; i < terms.size(); i += chars_.CharLength(terms, i)) {
        const char c = terms[i];
        // A sign right after "*", "/" or "^" belongs to the number after it.
        const bool signOfNumber =
            previous != npos && chars_.CharLength(terms, previous) == 1 &&
            (terms[previous] == '*' || terms[previous] == '/' || terms[previous] == '^');
        if (i > start && (c == '+' || c == '-') && !signOfNumber) {
            addTerm(i);
            start = i;
        }
        previous = i;
    }
    addTerm(terms.size());
    return sum;
}

double EvaluatorExpression::EvaluateTerm(std::string_view term) {
    if (chars_.Contains(term, chars_.Man()))
        man_ = true;
    std::string text(term);
    if (!text.empty() && text[0] == '-')
        text.replace(0, 1, "-1*");
    const std::optional<std::string> powered = ApplyPowers(text);
    if (!powered)
        return 0.0;
    double denominator = 1.0;
    const std::string rest = TakePieces(*powered, '/', [&](std::string_view divisor) {
        denominator *= FactorValue(divisor, chars_.encoding());
    });
    double numerator = 1.0;
    const std::string first = TakePieces(rest, '*', [&](std::string_view factor) {
        numerator *= FactorValue(factor, chars_.encoding());
    });
    numerator *= FactorValue(first, chars_.encoding());
    return numerator / denominator;
}

// Every "base^exponent", from the left, becomes its value. The exponent runs
// to the next "*" or "/"; the base starts after the last "*" or "/" before the
// "^". A "^" in the first position stops the rewriting. Empty on a fault.
std::optional<std::string> EvaluatorExpression::ApplyPowers(std::string_view term) {
    if (term.empty() || term[0] == '^')
        return std::string(term);
    std::string out;
    std::vector<std::size_t> stars;
    std::vector<std::size_t> slashes;
    std::size_t i = 0;
    while (i < term.size()) {
        const std::size_t length = chars_.CharLength(term, i);
        if (length > 1 || term[i] != '^') {
            if (term[i] == '*' && length == 1)
                stars.push_back(out.size());
            if (term[i] == '/' && length == 1)
                slashes.push_back(out.size());
            out.append(term, i, length);
            i += length;
            continue;
        }
        std::size_t end = term.find_first_of("*/", i + 1);
        if (end == npos)
            end = term.size();
        const std::size_t baseStart = BaseStart(stars, slashes);
        const bool afterSlash = baseStart > 0 && out[baseStart - 1] == '/';
        const PowerResult power = ComputePower(std::string_view(out).substr(baseStart),
                                               term.substr(i + 1, end - i - 1), afterSlash, chars_);
        if (!power.error.empty()) {
            if (power.clearsMan)
                man_ = false;
            Tell(power.error);
            return std::nullopt;
        }
        overflow_ = overflow_ || power.overflow;
        out.resize(power.eatsSlash ? baseStart - 1 : baseStart);
        DropPositionsFrom(stars, out.size());
        DropPositionsFrom(slashes, out.size());
        for (char c : power.text) {
            if (c == '*')
                stars.push_back(out.size());
            if (c == '/')
                slashes.push_back(out.size());
            out += c;
        }
        i = end;
    }
    return out;
}

double EvaluatorExpression::FactorValue(std::string_view text, TextEncoding encoding) {
    const EvaluatorChars chars(encoding);
    const std::string_view man = chars.Man();
    const std::size_t found = chars.Find(text, man);
    if (found == npos)
        return ReadLeadingNumber(text);
    if (chars.EndsWith(text, man))
        return ReadLeadingNumber(text.substr(0, text.size() - man.size())) * 10000.0;
    return evaluator::ReadLeadingInteger(text.substr(0, found)) * 10000.0 +
           ReadLeadingNumber(text.substr(found + man.size()));
}

std::string EvaluatorExpression::FormatOuterResult(double value) const {
    if (!man_ || !std::isfinite(value) || value < 10000)
        return FormatNumber(value, decimals_);
    const double q = value / 10000;
    const double whole = std::trunc(q);
    const double rest = (q - whole) * 10000;
    return FormatNumber(whole, 0) + std::string(chars_.Man()) + FormatNumber(rest, decimals_);
}

void EvaluatorExpression::Tell(const std::string& text) {
    if (shown_.insert(text).second)
        prompter_.message(text);
}

} // namespace tsk
