/*
 * Checks that a path counts as a description only if it has one of the known file names, in exact
 * case, and lies in the install folder.
 */
#include "view/HelpDocuments.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(HelpDocumentsTest, OnlyTheDescriptionsOfTheInstallFolder) {
    struct Case {
        const char* path;
        const char* installFolder;
        bool description;
    };
    // The folder may end in a slash or not, while an empty folder matches nothing, even for a bare
    // file name.
    const Case cases[] = {
        {"/usr/share/tsumikage/ReadMe.log", "/usr/share/tsumikage", true},
        {"/usr/share/tsumikage/ReadMeE.log", "/usr/share/tsumikage/", true},
        {"/usr/share/tsumikage/HelpVud.log", "/usr/share/tsumikage", false},
        {"/home/a/ReadMe.log", "/usr/share/tsumikage", false},
        {"/usr/share/tsumikage/readme.log", "/usr/share/tsumikage", false},
        {"ReadMe.log", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpDocuments::IsDescription(c.path, c.installFolder), c.description) << c.path;
}

} // namespace
} // namespace tsk
