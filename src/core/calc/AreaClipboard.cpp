/*
 * Keeps copied table rows as tab-joined strings and reshapes or re-encodes them for a later paste.
 * Rows are read and written by index through Row and Store, which accept indexes outside the
 * stored range.
 */
#include "calc/AreaClipboard.h"

namespace tsk {

namespace {

// The first `count` cells of a stored row, with the tabs between them.
std::string leadingCells(const std::string& cells, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) {
        end = cells.find('\t', i == 0 ? 0 : end + 1);
        // A row with fewer cells than asked for is returned whole.
        if (end == std::string::npos)
            return cells;
    }
    return cells.substr(0, end);
}

} // namespace

const std::string& AreaClipboard::Row(int k) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    return k >= 0 && static_cast<std::size_t>(k) < rows.size() ? rows[static_cast<std::size_t>(k)]
                                                               : empty;
}

void AreaClipboard::Store(int k, std::string cells) {
    if (k < 0)
        return;
    const auto index = static_cast<std::size_t>(k);
    if (index >= rows.size())
        rows.resize(index + 1);
    rows[index] = std::move(cells);
}

void AreaClipboard::WidenTo(int width) {
    if (copiedWidth <= 0)
        return;
    // With a copied row "a\tb" and a width of 5, copies is 2 and remainder 1, giving
    // "a\tb\ta\tb\ta". A width of 1 gives just "a".
    const int copies = width / copiedWidth;
    const int remainder = width % copiedWidth;
    for (int k = 0; k < copiedHeight; ++k) {
        const std::string cells = Row(k);
        std::string widened;
        for (int copy = 0; copy < copies; ++copy)
            widened += (copy > 0 ? "\t" : "") + cells;
        if (remainder > 0)
            widened += (copies > 0 ? "\t" : "") + leadingCells(cells, remainder);
        Store(k, std::move(widened));
    }
}

bool AreaClipboard::Convert(TextEncoding from, TextEncoding to) {
    if (from == to)
        return true;
    // Collected apart and moved in at the end, so a failure in a later row leaves the earlier ones
    // as they were.
    std::vector<std::string> converted;
    converted.reserve(rows.size());
    for (const std::string& row : rows) {
        EncodedText encoded = to.encode(from.decodeText(row));
        if (!encoded.ok())
            return false;
        converted.push_back(std::move(encoded.bytes));
    }
    rows = std::move(converted);
    return true;
}

} // namespace tsk
