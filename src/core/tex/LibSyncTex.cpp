/*
 * Maps a source line to a rectangle in the PDF and a point in the PDF back to a source line. Both
 * queries first call scanner(), which keeps one parsed synchronisation file and parses again once
 * the file's stamp differs. Forward search then turns the source path into the name the engine
 * recorded and tries the line and its neighbours; inverse search takes the first hit with a
 * resolved file and a positive line. recordedName and queryLine use scanner_ unchecked, so they
 * may run only after scanner() has returned non-null.
 */
#include "tex/LibSyncTex.h"

#include "tex/SyncTexNames.h"

#include <algorithm>
#include <synctex_parser.h>
#include <sys/stat.h>

namespace tsk {

namespace {

// How far a line without output looks for a neighbour that has some.
constexpr int kNeighbourLines = 8;
// Boxes taller than this are whole pages or columns (what "\end{document}"
// gives), not lines: they count only when nothing else was found.
constexpr double kLineBoxHeight = 48.0;

// Tells one version of the synchronisation file from another; size is compared too, so a rewrite
// within one timestamp step can still be noticed.
struct FileStamp {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t size = -1;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

PdfSpot boxOf(synctex_node_p node) {
    PdfSpot spot;
    spot.page = synctex_node_page(node);
    spot.left = synctex_node_box_visible_h(node);
    // The node's vertical position is its baseline, measured downwards: with baseline 100, height
    // 7 and depth 2 the box has top 93 and height 9.
    spot.top = synctex_node_box_visible_v(node) - synctex_node_box_visible_height(node);
    spot.width = synctex_node_box_visible_width(node);
    spot.height = synctex_node_box_visible_height(node) + synctex_node_box_visible_depth(node);
    return spot;
}

// The smallest rectangle holding both.
void unite(PdfSpot& spot, const PdfSpot& more) {
    // The far edges are worked out before left and top change: left 10, width 20 joined with left
    // 5, width 10 gives left 5, width 25.
    double right = std::max(spot.left + spot.width, more.left + more.width);
    double bottom = std::max(spot.top + spot.height, more.top + more.height);
    spot.left = std::min(spot.left, more.left);
    spot.top = std::min(spot.top, more.top);
    spot.width = right - spot.left;
    spot.height = bottom - spot.top;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

struct LibSyncTex::Scanner {
    synctex_scanner_p handle = nullptr;
    FileStamp stamp;
    ~Scanner() {
        if (handle)
            synctex_scanner_free(handle);
    }
};

LibSyncTex::LibSyncTex(std::string pdfPath)
    : pdfPath_(std::move(pdfPath)), folder_(folderOf(pdfPath_)) {}

// Defined here, where Scanner is a complete type, because the unique_ptr member needs that to
// delete the object.
LibSyncTex::~LibSyncTex() = default;

std::string LibSyncTex::syncFileOf(const std::string& pdfPath) {
    auto dot = pdfPath.rfind('.');
    auto slash = pdfPath.rfind('/');
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? pdfPath.substr(0, dot) : pdfPath) + ".synctex.gz";
}

LibSyncTex::Scanner* LibSyncTex::scanner() {
    auto stamp = stampOf(syncFileOf(pdfPath_));
    if (!stamp) {
        scanner_.reset();
        return nullptr;
    }
    if (scanner_ && scanner_->stamp == *stamp)
        return scanner_.get();
    scanner_ = std::make_unique<Scanner>();
    // The stamp was taken before parsing, so a file replaced meanwhile differs from it at the next
    // call and is read again.
    scanner_->stamp = *stamp;
    scanner_->handle = synctex_scanner_new_with_output_file(pdfPath_.c_str(), nullptr, 1);
    if (!scanner_->handle)
        scanner_.reset();
    return scanner_.get();
}

// The name the engine recorded for the file, as the queries want it.
std::string LibSyncTex::recordedName(const std::string& sourcePath) {
    synctex_scanner_p handle = scanner_->handle;
    for (synctex_node_p input = synctex_scanner_input(handle); input;
         input = synctex_node_sibling(input)) {
        const char* name = synctex_scanner_get_name(handle, synctex_node_tag(input));
        if (!name)
            continue;
        std::string onDisk = SyncTexNames::resolve(name, folder_);
        if (!onDisk.empty() && SyncTexNames::sameFile(onDisk, sourcePath))
            return name;
    }
    return {};
}

std::optional<PdfSpot> LibSyncTex::queryLine(const std::string& name, int line) {
    synctex_scanner_p handle = scanner_->handle;
    if (line < 1 || synctex_display_query(handle, name.c_str(), line, 0, -1) <= 0)
        return std::nullopt;
    std::optional<PdfSpot> first;
    std::optional<PdfSpot> lines;
    while (synctex_node_p node = synctex_scanner_next_result(handle)) {
        PdfSpot box = boxOf(node);
        if (!first)
            first = box;
        // Only boxes on the first result's page are joined, since one rectangle cannot span pages.
        if (box.page != first->page || box.height > kLineBoxHeight)
            continue;
        if (!lines)
            lines = box;
        else
            unite(*lines, box);
    }
    return lines ? lines : first;
}

std::optional<PdfSpot> LibSyncTex::pdfSpot(const std::string& sourcePath, int line) {
    if (!scanner())
        return std::nullopt;
    std::string name = recordedName(sourcePath);
    if (name.empty())
        return std::nullopt;
    // A comment or a blank line usually stands before what it belongs to.
    for (int distance = 0; distance <= kNeighbourLines; ++distance) {
        if (auto spot = queryLine(name, line + distance))
            return spot;
        if (distance > 0) {
            if (auto spot = queryLine(name, line - distance))
                return spot;
        }
    }
    return std::nullopt;
}

std::optional<SourceSpot> LibSyncTex::sourceSpot(int page, double x, double y) {
    if (!scanner())
        return std::nullopt;
    synctex_scanner_p handle = scanner_->handle;
    if (synctex_edit_query(handle, page, static_cast<float>(x), static_cast<float>(y)) <= 0)
        return std::nullopt;
    while (synctex_node_p node = synctex_scanner_next_result(handle)) {
        const char* name = synctex_scanner_get_name(handle, synctex_node_tag(node));
        if (!name)
            continue;
        std::string onDisk = SyncTexNames::resolve(name, folder_);
        if (!onDisk.empty() && synctex_node_line(node) > 0)
            return SourceSpot{onDisk, synctex_node_line(node)};
    }
    return std::nullopt;
}

} // namespace tsk
