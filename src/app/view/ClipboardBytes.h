#pragma once

#include "text/TextEncoding.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// The text's bytes on the clipboard. Other programs get Unicode text; the raw
// bytes go along under a type of our own per encoding, so that a copy pasted
// back into a document of the same encoding is byte-exact even where the
// bytes have no Unicode form or share one with other codes (NEC and IBM
// duplicates). A document of the other encoding takes the Unicode text.
class ClipboardBytes {
public:
    static constexpr const char* kMimeType = "application/x-tsumikage-shift-jis";
    static constexpr const char* kUtf8MimeType = "application/x-tsumikage-utf-8";

    static void put(std::string_view bytes, const QString& text, TextEncoding encoding = {});
    // The raw bytes, when the clipboard holds them in `encoding`.
    static std::optional<std::string> raw(TextEncoding encoding = {});

private:
    static QString mimeType(TextEncoding encoding);
};

} // namespace tsk
