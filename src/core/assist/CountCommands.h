#pragma once

#include "text/TextEncoding.h"

#include <string>
#include <string_view>

namespace tsk {

// Counts the TeX commands of one piece of a document into a command list.
//
// `oldList` is the command section of a command file (entry lines "name\tN"
// or "name%description\tN", group headers "%x", empty lines), or the result
// of the previous piece. The piece is cleaned (line feeds made CR LF,
// comments from "%" to the line end removed, the pairs \\ \  \| \[ \{ \" \]
// \} made line breaks, only the text between \begin{document} and
// \end{document} kept), then every command name in it is counted; a name's
// old entry adds its frequency and keeps its description. The result is the
// regrouped section: groups a, A, b, B, ..., z, Z, most frequent first, each
// introduced by its header "%x" (the first header is the marker line the
// section follows, so it is not written) and followed by two empty lines.
//
// Both arguments are working copies and are changed. All searches respect
// characters: the list's as Shift_JIS (the command file's encoding), the
// piece's as `pieceEncoding` (the document's). Command names are ASCII, so
// what is counted is the same in either encoding. Frequencies stay within 32
// bits; a counted name gets at least 1.
std::string CountCommands(std::string& oldList, std::string& piece,
                          TextEncoding pieceEncoding = {});

// The frequency text of an entry read as a decimal integer as atoi reads it:
// leading white space, an optional sign, digits; 0 when there are none.
// Values past 32 bits are held at the nearest limit.
int ReadFrequency(std::string_view text);

// Order of entry texts: character by character, one-byte characters by byte
// value and before every two-byte character, two-byte characters by code.
bool SjisLess(std::string_view left, std::string_view right);

} // namespace tsk
