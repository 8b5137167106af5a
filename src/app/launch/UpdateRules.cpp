/*
 * Decides whether a published version counts as newer, where its download lies and what the user
 * is told. The methods keep no state: a caller can cut the version out of the file with firstLine,
 * test it with isNewer, and join siteOf and downloadPath into the address to fetch.
 */
#include "launch/UpdateRules.h"

namespace tsk {

bool UpdateRules::isNewer(const std::string& publishedVersion) {
    return publishedVersion > kCurrentVersion;
}

// Cuts at the first CR or LF, so both line ending styles work; text without a line break comes
// back whole, and empty text stays empty.
std::string UpdateRules::firstLine(const std::string& versionFile) {
    return versionFile.substr(0, versionFile.find_first_of("\r\n"));
}

std::string UpdateRules::siteOf(const std::string& versionUrl) {
    std::string::size_type scheme = versionUrl.find("://");
    // The search starts behind "://" so that its slashes are not taken for the path.
    // "host/a/v.txt" has no scheme, is searched from 0 and gives "host/a".
    std::string::size_type pathStart =
        versionUrl.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (pathStart == std::string::npos)
        return {};
    return versionUrl.substr(0, versionUrl.rfind('/'));
}

std::string UpdateRules::downloadPath(const std::string& installFolder) {
    if (installFolder.find("C:\\Tsumikage") != std::string::npos)
        return "/TsumikageVUpC.EXE";
    if (installFolder.find("\\Desktop\\Tsumikage") != std::string::npos)
        return "/TsumikageVUpD.EXE";
    return "/TsumikageVUp.zip";
}

std::string UpdateRules::foundMessage(bool english) {
    if (english)
        return "Found a new version of Tsumikage.exe. \nIf some meesages are shown, then please "
               "choose \"Save\". \n Open \"TsumikageVUp.zip\", then overwrite and save the folder "
               "\"Tsumikage\" to the same folder.";
    return "Tsumikage の新しいバージョンが見つかりましたので、ダウンロードします。\n"
           "何かメッセージが出たときは、「保存」を選択してください。\n"
           "\"TsumikageVUp.zip\" を開き中の「Tsumikage」フォルダをそのまま、\n"
           "既存のフォルダへ上書きして下さい。";
}

std::string UpdateRules::noBrowserMessage(bool english) {
    return english ? "Cannot execute \"internet Browser\""
                   : "インターネット ブラウザが起動できないので、ダウンロードできません。";
}

std::string UpdateRules::newestMessage(bool english) {
    return std::string(english ? "This \"Tsumikage\" is the newest version!!\nVersion "
                               : "お使いの Tsumikage エディタは最新版です。\nバージョン ") +
           kCurrentVersion;
}

} // namespace tsk
