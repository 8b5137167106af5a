/*
 * Checks which file type leads the open dialog's filter: a TeX extension on the document or the
 * registered file wins, then a vud document, and otherwise the combined entry leads.
 */
#include "view/OpenDialogFilter.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(OpenDialogFilterTest, FirstTypeFollowsTheDocument) {
    struct Case {
        const char* path;
        const char* registered;
        const char* firstEntry;
    };
    // All lower or all upper case counts, a mix such as .Vud does not, and a dot in a folder name
    // starts no extension.
    const Case cases[] = {
        {"/d/a.tex", "", "TeX files (*.tex)"},
        {"/d/a.TEX", "", "TeX files (*.tex)"},
        {"/d/chapter.txt", "/d/main.tex", "TeX files (*.tex)"},
        {"/d/t.vud", "/d/main.tex", "TeX files (*.tex)"},
        {"/d/t.vud", "", "Vud files (*.vud )"},
        {"/d/t.VUD", "", "Vud files (*.vud )"},
        {"/d/t.Vud", "", "Text/TeX/Log/MME/Backup/Vud files"},
        {"/d/a.txt", "", "Text/TeX/Log/MME/Backup/Vud files"},
        {"", "", "Text/TeX/Log/MME/Backup/Vud files"},
        {"/d.tex/readme", "", "Text/TeX/Log/MME/Backup/Vud files"},
    };
    for (const Case& c : cases) {
        std::string filter = OpenDialogFilter::For(c.path, c.registered);
        EXPECT_EQ(filter.rfind(c.firstEntry, 0), 0u) << c.path << ": " << filter;
        EXPECT_TRUE(filter.ends_with(";;All files (*)")) << filter;
    }
}

} // namespace
} // namespace tsk
