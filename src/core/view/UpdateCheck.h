#pragma once

#include <string>

namespace tsk {

// The decisions of the check for a newer version; the caller fetches the
// version file and starts the browser. The version file's address is a
// setting; the home page and the downloads lie in the same folder of the site.
class UpdateCheck {
public:
    // This program's version as the version file writes it (8.3.0.2).
    static constexpr const char* kCurrentVersion = "8302";

    struct Outcome {
        std::string message;
        // Where to send the browser after the message; empty when the
        // version in use is the newest.
        std::string downloadAddress;
    };

    UpdateCheck(std::string versionAddress, std::string installFolder, bool english);

    const std::string& versionAddress() const { return versionAddress_; }
    // The home page, or empty when the version file's address has no path.
    std::string homePageAddress() const;

    // What to say, and whether to download, once the version file was read.
    Outcome judge(const std::string& versionFile) const;

    // Said when the browser for the download cannot be started.
    std::string noBrowserMessage() const;

    // Compared as text, byte by byte: "10000" sorts before "8302".
    static bool IsNewer(const std::string& publishedVersion);
    static std::string FirstLine(const std::string& versionFile);
    // The address up to, not including, the last "/" of its path.
    static std::string SiteOf(const std::string& versionAddress);
    // The download's path on the site, chosen by where the program lives.
    static std::string DownloadPath(const std::string& installFolder);

private:
    std::string versionAddress_;
    std::string site_;
    std::string installFolder_;
    bool english_;
};

} // namespace tsk
