#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// The text's bytes on the clipboard. Other programs get Unicode text; the raw
// Shift-JIS bytes go along under a type of our own, so that a copy pasted
// back into the editor is byte-exact even where the bytes have no Unicode
// form or share one with other codes (NEC and IBM duplicates).
class ClipboardBytes {
public:
    static constexpr const char* kMimeType = "application/x-tsumikage-shift-jis";

    static void put(std::string_view bytes, const QString& text);
    // The raw bytes, when the clipboard holds them.
    static std::optional<std::string> raw();
};

} // namespace tsk
