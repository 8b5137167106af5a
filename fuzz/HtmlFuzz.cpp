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
    // A head comment of the document may stand before the document type.
    Check(result.page.find("<!DOCTYPE HTML") != std::string::npos);
    Check(result.page.ends_with("</body></html>"));
    const std::string page = lowered(result.page);
    Check(page.find("<script") == std::string::npos);
    return 0;
}
