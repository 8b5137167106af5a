#pragma once

#include "view/VudHeader.h"

#include <string>
#include <string_view>

namespace tsk {

class SettingsStore;

// How the view shows a document, decided from its kind when it is shown.
class ViewSetup {
public:
    // Read-only state with what goes with it.
    struct Access {
        bool readOnly = false;
        bool colouring = true;  // TeX symbols and line ends coloured
        bool lineMarker = true; // the current-line underline may be drawn
        bool operator==(const Access&) const = default;
    };

    struct Mode {
        bool wordWrap = true;
        bool calcMode = false;
        int tabWidth = 8; // characters
        Access access;
        // A calculation-mode document's first-line entries; tabWidth already
        // takes "TAB=", the rest is the printer's.
        VudHeader header;
    };

    // ".vud" documents open in calculation mode: no word wrap, tab width
    // "RetuHaba" or the header's, and line numbers by display line ("Line" =
    // 1 is stored). Others wrap words with tab width "TabStops". ".log"
    // documents are read-only without colouring.
    static Mode ForDocument(SettingsStore& settings, const std::string& path,
                            std::string_view text);

    // Read-only: no colouring, no underline (the read-only command itself
    // leaves the underline flag as it was). Writable: the underline allowed,
    // colouring from "Enter".
    static Access ForAccess(const SettingsStore& settings, bool readOnly);

    // Line numbers shown (0 none, 1 display lines, 2 logical lines): the
    // stored "Line" unless "-m0" was given or the text is read-only.
    static int LineNumberMode(int stored, bool noLineNumbersFlag, bool readOnly);
};

} // namespace tsk
