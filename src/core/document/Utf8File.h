#pragma once

#include <string>
#include <string_view>

namespace tsk {

// How a UTF-8 file that is edited as it is was written: with or without a
// byte-order mark, and the form of its line ends. The editor holds the text
// without the mark and with CR LF line ends; writing gives the file its own
// form back, so an unedited line stays byte for byte what it was.
class Utf8File {
public:
    // A file whose line ends are of more than one kind keeps them as they
    // are, inside the editor too.
    enum class LineEnds { CrLf, Lf, Cr, AsRead };

    // A new UTF-8 file: no mark, LF line ends.
    Utf8File() = default;
    Utf8File(bool byteOrderMark, LineEnds lineEnds)
        : byteOrderMark_(byteOrderMark), lineEnds_(lineEnds) {}

    // Valid UTF-8 holding at least one byte above 0x7F (a byte-order mark
    // counts): such bytes are a UTF-8 file.
    static bool Holds(std::string_view bytes);
    // The form of the file `bytes`.
    static Utf8File Of(std::string_view bytes);

    // The editor's text of the file's bytes.
    std::string toText(std::string_view bytes) const;
    // The file's bytes of the editor's text.
    std::string toBytes(std::string_view text) const;

    bool byteOrderMark() const { return byteOrderMark_; }
    LineEnds lineEnds() const { return lineEnds_; }
    bool operator==(const Utf8File&) const = default;

private:
    bool byteOrderMark_ = false;
    LineEnds lineEnds_ = LineEnds::Lf;
};

} // namespace tsk
