/*
 * Works out which file the TeX commands act on and splits its path into folder, base and
 * extension. A root named in the head of the document on disk wins over a registered file, and
 * that one over the document itself. Whichever wins goes through the same split, so path() and
 * file() can rebuild names from the parts.
 */
#include "tex/CompileTarget.h"

#include "settings/SettingsStore.h"
#include "settings/SettingsText.h"
#include "sjis/Cp932Codec.h"
#include "tex/MagicComments.h"

#include <filesystem>
#include <fstream>

namespace tsk {

CompileTarget CompileTarget::fromPath(const std::string& path) {
    CompileTarget target;
    auto slash = path.rfind('/');
    std::string name = path;
    if (slash != std::string::npos) {
        target.folder = path.substr(0, slash + 1);
        name = path.substr(slash + 1);
    }
    // Only the last dot of the name counts, and dots in folders do not: "/a.b/x.y.tex" gives
    // "/a.b/", "x.y" and ".tex".
    auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        target.base = name;
    } else {
        target.base = name.substr(0, dot);
        target.extension = name.substr(dot);
    }
    return target;
}

namespace {

// Enough of the file for the lines that may hold magic comments.
constexpr std::size_t kHeadBytes = 16384;

std::string fileHead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short file fills only part of the buffer and an unreadable one none of it; the zero
    // padding must go before the text is scanned.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

} // namespace

// A Shift-JIS document names its root in Shift-JIS; file names are UTF-8.
std::optional<CompileTarget> CompileTarget::fromMagicRoot(const std::string& documentPath,
                                                          std::string_view documentHead) {
    auto root = MagicComments::read(documentHead).root;
    if (!root)
        return std::nullopt;
    std::string name =
        settings_text::isValidUtf8(*root) ? *root : Cp932Codec::instance().toUtf8(*root);
    std::filesystem::path path(name);
    if (path.is_relative())
        path = std::filesystem::path(fromPath(documentPath).folder) / path;
    // Normalising works on the text alone: "../main.tex" named in "/d/ch/one.tex" becomes
    // "/d/main.tex" whether or not it exists. CompilePipeline::startTarget checks that before a
    // compile.
    CompileTarget target = fromPath(path.lexically_normal().string());
    target.rule = Rule::MagicRoot;
    return target;
}

CompileTarget CompileTarget::forDocument(const std::string& documentPath,
                                         const SettingsStore& settings) {
    if (!documentPath.empty()) {
        if (auto magic = fromMagicRoot(documentPath, fileHead(documentPath)))
            return *magic;
    }
    std::string another;
    if (!documentPath.empty())
        another = settings.GetProfileString("TeXFile", documentPath, "");
    CompileTarget target = fromPath(another.empty() ? documentPath : another);
    target.anotherFile = another;
    if (!another.empty())
        target.rule = Rule::Registered;
    return target;
}

} // namespace tsk
