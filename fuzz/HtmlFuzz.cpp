// libFuzzer target for the HTML export: any bytes as the document text (the
// first byte picks the calculation mode). The page must be one whole HTML
// page, and nothing the document holds may add a script to it.

#include "CountingPrompter.h"
#include "export/HtmlConverter.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzz::Check;

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool calcMode = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    tsk::HtmlConverter converter("doc", calcMode);
    const tsk::HtmlConversion result = converter.convert(text);
    // A head comment of the document may stand before the document type; it
    // must stay one comment.
    const std::size_t headEnd =
        result.page.starts_with("<!-- ") ? result.page.find(" -->\r\n") + 6 : 0;
    const std::size_t docType = result.page.find("<!DOCTYPE HTML", headEnd);
    Check(docType == headEnd);
    const std::string_view head = std::string_view(result.page).substr(0, docType);
    if (!head.empty()) {
        Check(head.starts_with("<!-- ") && head.ends_with(" -->\r\n"));
        Check(head.substr(4, head.size() - 9).find("--") == std::string_view::npos);
    }
    Check(result.page.ends_with("</body></html>"));
    const std::string body = lowered(result.page.substr(docType));
    Check(body.find("<script") == std::string::npos);
    return 0;
}
