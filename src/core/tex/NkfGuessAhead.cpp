#include "tex/NkfGuessAhead.h"

#include "document/AbsolutePath.h"
#include "document/DocumentFile.h"
#include "document/WholeFile.h"
#include "tex/FileEncoding.h"
#include "tex/NkfOptions.h"
#include "tex/NkfWorkFolder.h"

#include <filesystem>

namespace tsk {

NkfGuessAhead::NkfGuessAhead(ProcessRunner& runner, const std::string& instDir,
                             std::string tempFolder, std::string path)
    : nkf_(runner, silent_, instDir), path_(AbsolutePath(path)),
      thread_([this, folder = std::move(tempFolder)] { guess(folder); }) {}

NkfGuessAhead::~NkfGuessAhead() {
    if (thread_.joinable())
        thread_.join();
}

// Only a file the editor can open is guessed: a FIFO would never end, and a
// file over the size limit is refused anyway.
bool NkfGuessAhead::opensAsDocument() const {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path_, error);
    return !error && std::filesystem::is_regular_file(status) &&
           std::filesystem::file_size(path_, error) <= DocumentFile::kMaxBytes && !error;
}

bool NkfGuessAhead::fitsItsDeclaration(std::string_view bytes) {
    const std::string declared = FileEncoding::Declared(bytes);
    return !declared.empty() && FileEncoding::Fits(declared, bytes);
}

void NkfGuessAhead::guess(const std::string& tempFolder) {
    if (!opensAsDocument())
        return;
    std::optional<std::string> before = ReadWholeFile(path_);
    // Valid UTF-8 is never put to nkf, nor a file whose bytes fit the
    // encoding it declares.
    if (!before || FileEncoding::IsNonAsciiUtf8(*before) || fitsItsDeclaration(*before))
        return;
    output_ = Run(nkf_, tempFolder, path_);
    if (ReadWholeFile(path_) == before)
        bytes_ = std::move(before);
}

std::optional<std::string> NkfGuessAhead::Take(const std::string& path, std::string_view bytes) {
    if (thread_.joinable())
        thread_.join();
    std::optional<std::string> output;
    if (AbsolutePath(path) == path_ && bytes_ && *bytes_ == bytes)
        output = std::move(output_);
    bytes_.reset();
    output_.reset();
    return output;
}

std::optional<std::string> NkfGuessAhead::Run(const NkfRunner& nkf, const std::string& tempFolder,
                                              const std::string& path) {
    NkfWorkFolder work(tempFolder);
    if (work.folder().empty())
        return std::nullopt;
    NkfResult result = nkf.RunNkfIn(work.folder(), std::string(kNkfGuess), AbsolutePath(path));
    if (!result.success)
        return std::nullopt;
    // nkf prints its guess; one that writes it into "nkf.out" is read there.
    if (result.standardOutput.empty())
        return ReadWholeFile(work.outputFile()).value_or(std::string());
    return std::move(result.standardOutput);
}

} // namespace tsk
