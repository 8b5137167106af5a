/*
 * Builds the ordered list of folders in which TeX programs are looked for, reading the TeX Live
 * tree on each call. A folder that cannot be opened counts as empty, so a machine without that
 * tree gets just the two fixed folders.
 */
#include "tex/KnownTexFolders.h"

#include <algorithm>
#include <filesystem>

namespace tsk {

namespace {

bool isYear(const std::string& name) {
    return name.size() == 4 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> subfolders(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_directory(error))
            names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the choice repeatable, and four-digit years
    // sort as text in number order, so the reverse walk in newestTexLive meets 2024 before 2023.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::string KnownTexFolders::newestTexLive(const std::string& texliveRoot) {
    auto years = subfolders(texliveRoot);
    for (auto year = years.rbegin(); year != years.rend(); ++year) {
        if (!isYear(*year))
            continue;
        auto bin = std::filesystem::path(texliveRoot) / *year / "bin";
        auto architectures = subfolders(bin);
        // A year without an architecture folder is passed over for the next older one.
        if (!architectures.empty())
            return (bin / architectures.front()).string() + "/";
    }
    return {};
}

std::vector<std::string> KnownTexFolders::standard() {
    std::vector<std::string> folders;
    std::string texlive = newestTexLive("/usr/local/texlive");
    if (!texlive.empty())
        folders.push_back(texlive);
    folders.push_back("/usr/local/bin/");
    folders.push_back("/usr/bin/");
    return folders;
}

} // namespace tsk
