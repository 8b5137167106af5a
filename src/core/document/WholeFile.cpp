/*
 * Opens the file at its end to learn the size, then rewinds and reads exactly that many bytes. An
 * empty file gives an empty string, and one that shrinks in between gives nothing.
 */
#include "document/WholeFile.h"

#include <fstream>

namespace tsk {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

} // namespace tsk
