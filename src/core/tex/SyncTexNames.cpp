/*
 * Turns a recorded name into a path on disk by cleaning it into parts and walking down from the
 * root, choosing for each part a reading that exists under the parent found so far. One path may
 * therefore mix encodings, such as a UTF-8 folder with an EUC-JP file name.
 */
#include "tex/SyncTexNames.h"

#include <filesystem>
#include <iconv.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace tsk {

namespace {

namespace fs = std::filesystem;

bool exists(const std::string& path) {
    struct stat status {};
    // lstat looks at the entry itself, so a link with a missing target still counts as existing.
    return lstat(path.c_str(), &status) == 0;
}

bool isAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// `text` in `encoding` as UTF-8; nothing when it is not valid there.
std::optional<std::string> toUtf8(const std::string& text, const char* encoding) {
    iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // One byte can grow to three, as half-width katakana in CP932 do, so three times the input is
    // room enough.
    std::string out(text.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    std::size_t done = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> found;
    std::size_t start = 0;
    // A start equal to the size yields an empty last part, which is dropped. "/a/./b/../c" gives
    // "a" and "c", and ".." at the root is ignored.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (part == "..") {
            if (!found.empty())
                found.pop_back();
        } else if (!part.empty() && part != ".") {
            found.push_back(part);
        }
        start = slash + 1;
    }
    return found;
}

// The entry of `parent` that `part` names, in the first reading that exists.
std::string entryFor(const std::string& parent, const std::string& part) {
    // The bytes as written win over any conversion, and an ASCII part is not converted at all.
    if (exists(parent + part) || isAscii(part))
        return part;
    for (const char* encoding : {"EUC-JP-MS", "EUC-JP", "CP932"}) {
        auto converted = toUtf8(part, encoding);
        if (converted && exists(parent + *converted))
            return *converted;
    }
    // No reading matched: the part stays as written, and resolve() decides by its own checks at
    // the end.
    return part;
}

} // namespace

std::string SyncTexNames::resolve(const std::string& recorded, const std::string& folder) {
    if (recorded.empty())
        return {};
    std::string full = recorded.front() == '/' ? recorded : folder + recorded;
    std::string path = "/";
    std::vector<std::string> names = parts(full);
    for (std::size_t i = 0; i < names.size(); ++i) {
        path += entryFor(path, names[i]);
        if (i + 1 < names.size())
            path += '/';
    }
    if (exists(path))
        return path;
    // \input{chapter} may be recorded without the extension TeX added.
    if (exists(path + ".tex"))
        return path + ".tex";
    return {};
}

bool SyncTexNames::sameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    // With an error code given, a missing file yields false instead of an exception.
    return fs::equivalent(first, second, error) && !error;
}

} // namespace tsk
