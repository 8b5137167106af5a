/*
 * Follows the text of a published version file to a verdict, a message and a download address.
 * UpdateCheck is built from the address of the version file, the install folder and a language
 * flag; judge compares the first line of the text with the program's own version and gives a
 * download address for a newer one. The download and home page addresses are derived from that of
 * the version file.
 */
#include "view/UpdateCheck.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

constexpr const char* kVersionFile = "http://h.example/soft/TsumikageV.txt";

TEST(UpdateCheckTest, PublishedVersionIsComparedAsBytes) {
    struct Case {
        const char* versionFile;
        bool newer;
    };
    // The comparison goes byte by byte from the left, not by value: 9 beats 8302, 10000 loses at
    // its first digit, and 83021 wins by being longer. Bytes count as unsigned, or 0x82 would sort
    // below the digit 8. An empty first line is not newer, whatever follows it.
    const Case cases[] = {
        {"8303", true},      {"8303\r\n8200\r\n", true}, {"9\n", true},   {"83021", true},
        {"8302a", true},     {"\x82\xa0", true},         {"8302", false}, {"8302\r\n9999", false},
        {"10000", false},    {"10000\r\n", false},       {"8301", false}, {"", false},
        {"\r\n9000", false}, {" 9000", false},           {"830", false},
    };
    UpdateCheck check(kVersionFile, "/usr/share/tsumikage", false);
    for (const Case& c : cases) {
        UpdateCheck::Outcome outcome = check.judge(c.versionFile);
        EXPECT_EQ(!outcome.downloadAddress.empty(), c.newer) << c.versionFile;
        EXPECT_EQ(UpdateCheck::IsNewer(UpdateCheck::FirstLine(c.versionFile)), c.newer);
    }
}

TEST(UpdateCheckTest, MessagesInBothLanguages) {
    UpdateCheck japanese(kVersionFile, "/opt/tsumikage", false);
    UpdateCheck english(kVersionFile, "/opt/tsumikage", true);
    EXPECT_EQ(japanese.judge("8302").message,
              "お使いの Tsumikage エディタは最新版です。\nバージョン 8302");
    // The message names the program's own version, 8302, not the published 10000.
    EXPECT_EQ(english.judge("10000").message,
              "This \"Tsumikage\" is the newest version!!\nVersion 8302");
    EXPECT_EQ(japanese.judge("8303").message,
              "Tsumikage の新しいバージョンが見つかりましたので、ダウンロードします。\n"
              "何かメッセージが出たときは、「保存」を選択してください。\n"
              "\"TsumikageVUp.zip\" を開き中の「Tsumikage」フォルダをそのまま、\n"
              "既存のフォルダへ上書きして下さい。");
    EXPECT_EQ(english.judge("8303").message,
              "Found a new version of tsumikage. \nIf some meesages are shown, then please "
              "choose \"Save\". \n Open \"TsumikageVUp.zip\", then overwrite and save the folder "
              "\"Tsumikage\" to the same folder.");
    EXPECT_EQ(japanese.noBrowserMessage(),
              "インターネット ブラウザが起動できないので、ダウンロードできません。");
    EXPECT_EQ(english.noBrowserMessage(), "Cannot execute \"internet Browser\"");
}

TEST(UpdateCheckTest, DownloadPathFollowsTheInstallFolder) {
    struct Case {
        const char* installFolder;
        const char* download;
    };
    // C:\Tsumikage is found at any position in the folder, but in this exact case. A Desktop
    // folder counts with backslashes, not with slashes.
    const Case cases[] = {
        {"/usr/share/tsumikage", "http://h.example/soft/TsumikageVUp.zip"},
        {"C:\\Tsumikage", "http://h.example/soft/TsumikageVUpC.EXE"},
        {"D:\\x\\C:\\Tsumikage\\y", "http://h.example/soft/TsumikageVUpC.EXE"},
        {"C:\\Users\\a\\Desktop\\Tsumikage", "http://h.example/soft/TsumikageVUpD.EXE"},
        {"/home/a/Desktop/Tsumikage", "http://h.example/soft/TsumikageVUp.zip"},
        {"c:\\tsumikage", "http://h.example/soft/TsumikageVUp.zip"},
    };
    for (const Case& c : cases) {
        UpdateCheck check(kVersionFile, c.installFolder, true);
        EXPECT_EQ(check.judge("8303").downloadAddress, c.download) << c.installFolder;
    }
}

TEST(UpdateCheckTest, HomePageLiesBesideTheVersionFile) {
    struct Case {
        const char* versionFile;
        const char* homePage;
    };
    // The last path segment gives way to index.html. An address without a path after the host has
    // none to replace, so the result is empty.
    const Case cases[] = {
        {kVersionFile, "http://h.example/soft/index.html"},
        {"http://127.0.0.1:8080/TsumikageV.txt", "http://127.0.0.1:8080/index.html"},
        {"http://h.example", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateCheck(c.versionFile, "/opt", false).homePageAddress(), c.homePage)
            << c.versionFile;
}

} // namespace
} // namespace tsk
