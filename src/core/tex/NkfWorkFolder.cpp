#include "tex/NkfWorkFolder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tsk {

NkfWorkFolder::NkfWorkFolder(std::string tempFolder) : tempFolder_(std::move(tempFolder)) {}

NkfWorkFolder::~NkfWorkFolder() {
    if (folder_.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

const std::string& NkfWorkFolder::folder() {
    if (!folder_.empty())
        return folder_;
    std::string pattern = tempFolder_ + "/tsumikage-nkf-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()))
        folder_ = buffer.data();
    return folder_;
}

std::string NkfWorkFolder::outputFile() {
    const std::string& made = folder();
    return made.empty() ? std::string() : made + "/nkf.out";
}

void NkfWorkFolder::removeOutput() {
    if (folder_.empty())
        return;
    std::error_code error;
    std::filesystem::remove(folder_ + "/nkf.out", error);
}

} // namespace tsk
