#pragma once

#include <string>
#include <string_view>

// How names and texts of the settings file are spelled in JSON and compared.
namespace tsk::settings_text {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// JSON strings must be UTF-8, but a name or text may be any bytes (a Shift-JIS
// user string, an odd file name). Valid UTF-8 not beginning with a NUL byte is
// stored as it is. Anything else is stored as a NUL character followed by its
// bytes, each byte outside printable ASCII and each '%' written as %XX
// (upper-case hex). A real value beginning with NUL is always escaped, so the
// two forms never collide and every byte string comes back unchanged.
std::string encode(std::string_view bytes);
std::string decode(std::string_view stored);

// Names compare without regard to ASCII case. In a name that is not UTF-8 the
// second byte of a Shift-JIS character is never folded (0x83 0x41 and 0x83 0x61
// are different characters).
std::string foldName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

} // namespace tsk::settings_text
