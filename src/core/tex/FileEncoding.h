#pragma once

#include <string>
#include <string_view>

namespace tsk {

// How the document's file is written: its encoding as nkf names it, its
// byte-order mark, the byte order of UTF-16 and the form of its line ends.
// The editor holds every document in Shift_JIS with CR LF line ends; what is
// recorded here lets a save give the file back exactly the form it came in.
struct FileEncoding {
    enum class LineEnds { None, CrLf, Lf, Cr, Mixed };

    std::string name;
    bool byteOrderMark = false;
    bool littleEndian = false;
    LineEnds lineEnds = LineEnds::None;

    // The byte-order mark, the UTF-16 byte order and the line ends of `bytes`;
    // the name stays empty.
    static FileEncoding Inspect(std::string_view bytes);
    // Valid UTF-8 holding at least one byte above 0x7F: such a file is UTF-8,
    // whatever a guess from its bytes says.
    static bool IsNonAsciiUtf8(std::string_view bytes);
    // The editor's own encoding under its names: nothing to convert.
    static bool IsShiftJis(std::string_view name);
    // The encoding a "% !TeX encoding" line among the first lines of `bytes`
    // names: "UTF-8", "Shift_JIS" or "EUC-JP"; empty for none or another.
    static std::string Declared(std::string_view bytes);
    // Whether `bytes` are well formed in `name`, one of the names Declared
    // gives. Valid UTF-8 holding non-ASCII bytes is well formed as UTF-8 only.
    static bool Fits(std::string_view name, std::string_view bytes);

    // Whether the file is held converted and is written back converted.
    bool convertsOnSave() const;
    // nkf's option naming this encoding as the input ("-W8"); empty when nkf
    // has to guess.
    std::string inputOption() const;
    // nkf's options reading the file into the editor's form.
    std::string toEditorOptions() const;
    // nkf's options writing the editor's text back in this very form.
    std::string fromEditorOptions() const;
};

} // namespace tsk
