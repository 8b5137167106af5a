/*
 * Checks that the TeX bar shows when the document or the registered file ends in .tex or .TEX, so
 * a log with a registered TeX file has it and a .Tex document alone does not.
 */
#include "view/TexBarRule.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(TexBarRuleTest, ByExtensionAndRegisteredFile) {
    struct Case {
        const char* path;
        const char* registered;
        bool shown;
    };
    const Case cases[] = {
        {"/d/a.tex", "", true},
        {"/d/a.TEX", "", true},
        {"/d/a.Tex", "", false},
        {"/d/a.txt", "", false},
        {"/d/a.txt", "/d/main.tex", true},
        {"", "", false},
        {"/d.tex/readme", "", false},
        {"/d/a.log", "/d/a.tex", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TexBarRule::ShowTeXBar(c.path, c.registered), c.shown) << c.path;
}

} // namespace
} // namespace tsk
