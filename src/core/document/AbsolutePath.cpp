#include "document/AbsolutePath.h"

#include <cstdlib>
#include <unistd.h>

namespace tsk {

std::string AbsolutePath(const std::string& path) {
    if (path.empty())
        return path;
    std::string joined = path;
    if (!path.starts_with('/')) {
        // The folder as the user reached it ($PWD when it names the current
        // folder), not with its links resolved.
        char* folder = ::get_current_dir_name();
        if (!folder)
            return path;
        joined = std::string(folder) + "/" + path;
        std::free(folder);
    }
    std::string result;
    std::size_t at = 0;
    while (at < joined.size()) {
        std::size_t slash = joined.find('/', at);
        if (slash == std::string::npos)
            slash = joined.size();
        std::string_view part(joined.data() + at, slash - at);
        if (!part.empty() && part != ".")
            result.append("/").append(part);
        at = slash + 1;
    }
    if (result.empty() || joined.ends_with('/'))
        result += '/';
    return result;
}

} // namespace tsk
