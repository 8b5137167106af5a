/*
 * Writes files with Japanese names into a temp folder and checks that SyncTexNames finds them
 * again from names in other encodings, with or without a folder or extension.
 */
#include "tex/SyncTexNames.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iconv.h>

namespace tsk::test {
namespace {

std::string encode(const std::string& utf8, const char* encoding) {
    iconv_t converter = iconv_open(encoding, "UTF-8");
    // Two output bytes per UTF-8 byte plus four leave ample room for CP932 and EUC-JP. iconv
    // counts outLeft down, so the final resize keeps just the bytes written.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

// Names as pTeX (EUC-JP inside), a Shift-JIS engine and a UTF-8 engine
// record them, for files named in UTF-8 and one named in Shift-JIS bytes.
TEST(SyncTexNamesTest, RecordedNamesFindTheFilesOnDisk) {
    TempDir dir;
    std::string folder = dir.path().string() + "/日本語フォルダ/";
    std::filesystem::create_directory(folder);
    std::string sjisName = encode("文書", "CP932") + ".tex";
    dir.write("日本語フォルダ/本文.tex", "x");
    dir.write("日本語フォルダ/" + sjisName, "x");
    std::string main = folder + "本文.tex";

    struct Case {
        std::string recorded;
        std::string expected;
    };
    // The name with "sub/../" has no extension and sub does not exist, yet it gives main: the dots
    // are resolved in the name itself and .tex is supplied. A name that matches no file gives an
    // empty string.
    const Case cases[] = {
        {folder + "./" + encode("本文", "EUC-JP") + ".tex", main},
        {"./" + encode("本文", "EUC-JP") + ".tex", main},
        {encode("本文", "CP932") + ".tex", main},
        {"本文.tex", main},
        {folder + "sub/../本文", main},
        {"./" + sjisName, folder + sjisName},
        {"missing.tex", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        EXPECT_EQ(SyncTexNames::resolve(c.recorded, folder), c.expected);
    }
    EXPECT_TRUE(SyncTexNames::sameFile(folder + "./本文.tex", main));
    EXPECT_FALSE(SyncTexNames::sameFile(folder + sjisName, main));
    // Equal names are not enough: a file that does not exist is not even the same as itself.
    EXPECT_FALSE(SyncTexNames::sameFile(folder + "missing.tex", folder + "missing.tex"));
}

} // namespace
} // namespace tsk::test
