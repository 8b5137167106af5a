#pragma once

#include "tex/SyncTex.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tsk {

// SyncTex on the ".synctex.gz" beside a PDF, read with TeX Live's parser. The
// file is read again when a compile has replaced it.
class LibSyncTex : public SyncTex {
public:
    // `pdfPath` is the PDF the compile made (its folder and base name find
    // the synchronisation file).
    explicit LibSyncTex(std::string pdfPath);
    ~LibSyncTex() override;
    LibSyncTex(const LibSyncTex&) = delete;
    LibSyncTex& operator=(const LibSyncTex&) = delete;

    std::optional<PdfSpot> pdfSpot(const std::string& sourcePath, int line) override;
    std::optional<SourceSpot> sourceSpot(int page, double x, double y) override;

    // The synchronisation file of a PDF: its path with ".synctex.gz".
    static std::string syncFileOf(const std::string& pdfPath);

private:
    struct Scanner;

    // The scanner of the file as it is now; nullptr when there is none.
    Scanner* scanner();
    std::string recordedName(const std::string& sourcePath);
    std::optional<PdfSpot> queryLine(const std::string& name, int line);

    std::string pdfPath_;
    std::string folder_;
    std::unique_ptr<Scanner> scanner_;
};

} // namespace tsk
