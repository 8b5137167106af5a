/*
 * Turns the text of a fetched version file into a message and, for a newer version, a download
 * address. The constructor derives the site from the version file's address once; judge then
 * compares the file's first line with the built-in version and joins the site with a path chosen
 * by the install folder. No object state changes after construction.
 */
#include "view/UpdateCheck.h"

#include <utility>

namespace tsk {

namespace {

std::string foundMessage(bool english) {
    if (english)
        return "Found a new version of tsumikage. \nIf some meesages are shown, then please "
               "choose \"Save\". \n Open \"TsumikageVUp.zip\", then overwrite and save the folder "
               "\"Tsumikage\" to the same folder.";
    return "Tsumikage の新しいバージョンが見つかりましたので、ダウンロードします。\n"
           "何かメッセージが出たときは、「保存」を選択してください。\n"
           "\"TsumikageVUp.zip\" を開き中の「Tsumikage」フォルダをそのまま、\n"
           "既存のフォルダへ上書きして下さい。";
}

std::string newestMessage(bool english) {
    return std::string(english ? "This \"Tsumikage\" is the newest version!!\nVersion "
                               : "お使いの Tsumikage エディタは最新版です。\nバージョン ") +
           UpdateCheck::kCurrentVersion;
}

} // namespace

// The site is computed from the member, as the parameter has been moved from by then. This relies
// on `versionAddress_` being declared before `site_`.
UpdateCheck::UpdateCheck(std::string versionAddress, std::string installFolder, bool english)
    : versionAddress_(std::move(versionAddress)), site_(SiteOf(versionAddress_)),
      installFolder_(std::move(installFolder)), english_(english) {}

std::string UpdateCheck::homePageAddress() const {
    return site_.empty() ? std::string() : site_ + "/index.html";
}

UpdateCheck::Outcome UpdateCheck::judge(const std::string& versionFile) const {
    if (!IsNewer(FirstLine(versionFile)))
        return {newestMessage(english_), {}};
    return {foundMessage(english_), site_ + DownloadPath(installFolder_)};
}

std::string UpdateCheck::noBrowserMessage() const {
    return english_ ? "Cannot execute \"internet Browser\""
                    : "インターネット ブラウザが起動できないので、ダウンロードできません。";
}

// Equal text is not newer; "8303" is, and so is longer text that begins with "8302".
bool UpdateCheck::IsNewer(const std::string& publishedVersion) {
    return publishedVersion > kCurrentVersion;
}

// The line end has to go before the comparison, because "8302\r\n" would sort after "8302" and
// count as newer. Without a line end the whole text is taken, and an empty file gives an empty
// string, which is not newer.
std::string UpdateCheck::FirstLine(const std::string& versionFile) {
    return versionFile.substr(0, versionFile.find_first_of("\r\n"));
}

std::string UpdateCheck::SiteOf(const std::string& versionAddress) {
    // The search for the path starts behind "://", so that the scheme's own slashes are not taken
    // for the start of a path.
    std::string::size_type scheme = versionAddress.find("://");
    std::string::size_type pathStart =
        versionAddress.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (pathStart == std::string::npos)
        return {};
    return versionAddress.substr(0, versionAddress.rfind('/'));
}

// The folder names are matched anywhere in the path and with exact case; the first match decides,
// and any other folder gets the zip file.
std::string UpdateCheck::DownloadPath(const std::string& installFolder) {
    if (installFolder.find("C:\\Tsumikage") != std::string::npos)
        return "/TsumikageVUpC.EXE";
    if (installFolder.find("\\Desktop\\Tsumikage") != std::string::npos)
        return "/TsumikageVUpD.EXE";
    return "/TsumikageVUp.zip";
}

} // namespace tsk
