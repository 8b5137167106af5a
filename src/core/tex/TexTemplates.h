#pragma once

#include "text/TextEncoding.h"

#include <span>
#include <string_view>

namespace tsk {

// An environment template: its text (CR LF line ends) and where the caret
// goes, in bytes from the start of the inserted text.
struct TexTemplate {
    std::string_view key;
    std::string_view text;
    int caretOffset;
};

class TexTemplates {
public:
    // The ten environments, the same in both languages.
    static std::span<const TexTemplate> environments();
    // The whole-document template of the interface's language, in the
    // document's encoding.
    static const TexTemplate& document(bool english,
                                       TextEncoding encoding = TextEncoding::ShiftJis());
    // Any of the eleven by key; null when there is none.
    static const TexTemplate* find(std::string_view key, bool english);
};

} // namespace tsk
