/*
 * Suggests a MakeIndex option string and finds out whether the styles such a string names can be
 * located. The string is cut at blanks, the names behind -s are collected, and each is looked for
 * on disk before kpsewhich is asked. The external program is therefore started only for a style
 * the disk check did not find, with a limit of five seconds for each lookup.
 */
#include "tex/IndexStyle.h"

#include "process/ProcessRunner.h"
#include "tex/PaperSizes.h"
#include "tex/TexTools.h"

#include <sys/stat.h>
#include <vector>

namespace tsk {

namespace {

constexpr std::chrono::milliseconds kLookupLimit{5000};

bool isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// MakeIndex reads "name" as given and adds ".ist" to a name without one.
std::vector<std::string> fileNames(const std::string& style) {
    std::size_t slash = style.rfind('/');
    std::size_t dot = style.rfind('.');
    // A dot counts only after the last slash: "my.dir/book" has no extension, so "my.dir/book.ist"
    // is tried as well.
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (hasExtension)
        return {style};
    return {style, style + ".ist"};
}

bool inFolder(const std::string& style, const std::string& folder) {
    for (const std::string& name : fileNames(style)) {
        // Joined without a separator, so folder must end in '/'; an absolute style name ignores
        // it.
        if (isFile(name.starts_with('/') ? name : folder + name))
            return true;
    }
    return false;
}

// Found, or kpsewhich could not be asked: only a clear "not found" counts.
bool installed(const std::string& style, const std::string& folder, ProcessRunner& runner) {
    ProcessSpec lookup;
    lookup.program = "kpsewhich";
    lookup.arguments = {"-format=ist", style};
    lookup.workingFolder = folder;
    HiddenResult result = runner.runHidden(lookup, kLookupLimit);
    return result.outcome != HiddenOutcome::Finished || result.exitCode == 0;
}

std::vector<std::string> namedStyles(const std::string& options) {
    std::vector<std::string> styles;
    std::vector<std::string> words = splitAtBlanks(options);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A lone -s takes the next word, so "-s a.ist -sb" yields a.ist and b; a final -s with
        // nothing after it yields no style.
        if (words[i] == "-s" && i + 1 < words.size())
            styles.push_back(words[++i]);
        else if (words[i].starts_with("-s") && words[i].size() > 2)
            styles.push_back(words[i].substr(2));
    }
    return styles;
}

} // namespace

std::string IndexStyle::OfferedOptions(const std::string& folder) {
    if (!folder.empty() && isFile(folder + "myindex.ist"))
        return TexTools::kDefaultMkIdxDialogOptions;
    return {};
}

std::string IndexStyle::MissingStyle(const std::string& options, const std::string& folder,
                                     ProcessRunner& runner) {
    for (const std::string& style : namedStyles(options)) {
        if (!inFolder(style, folder) && !installed(style, folder, runner))
            return style;
    }
    return {};
}

} // namespace tsk
