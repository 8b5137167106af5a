#include "view/VudHeader.h"

#include <charconv>
#include <initializer_list>

namespace tsk {

namespace {

// The text behind `key` up to the next tab; nothing without the tab.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = at + key.size();
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos)
        return std::nullopt;
    return line.substr(start, tab - start);
}

// The whole value as a decimal integer (an optional minus sign, digits).
std::optional<int> wholeNumber(std::optional<std::string_view> value) {
    if (!value || value->empty())
        return std::nullopt;
    int number = 0;
    const char* end = value->data() + value->size();
    auto [stop, error] = std::from_chars(value->data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::optional<int> oneOf(std::optional<int> number, std::initializer_list<int> choices) {
    for (int choice : choices)
        if (number == choice)
            return number;
    return std::nullopt;
}

} // namespace

VudHeader ParseVudHeader(std::string_view firstLine) {
    VudHeader header;
    if (!firstLine.starts_with('%'))
        return header;
    // Only the plain spellings count ("08" or "+8" is not a choice).
    auto choice = [&](std::string_view key, std::initializer_list<int> choices) {
        std::optional<std::string_view> value = valueOf(firstLine, key);
        if (!value || value->starts_with('0') || value->starts_with('-'))
            return std::optional<int>();
        return oneOf(wholeNumber(value), choices);
    };
    header.tabWidth = choice("TAB=", {4, 8, 12, 16, 20});
    header.columns = choice("COL=", {1, 2, 3, 4});
    header.printFontHeight = wholeNumber(valueOf(firstLine, "Font="));
    header.margin = choice("Margin=", {1, 2, 3, 4});
    return header;
}

} // namespace tsk
