#pragma once

#include <string>

namespace tsk {

// The decisions of the check for a newer version, apart from the network.
class UpdateRules {
public:
    // This program's version as the published version file writes it.
    static constexpr const char* kCurrentVersion = "8302";

    // Compared as text, byte by byte: "10000" sorts before "8302".
    static bool isNewer(const std::string& publishedVersion);

    // The first line of the version file.
    static std::string firstLine(const std::string& versionFile);

    // The site of the version file: its address up to, not including, the
    // last "/" of the path. Empty when the address has no path.
    static std::string siteOf(const std::string& versionUrl);

    // The download's path on the site, chosen by where the program lives.
    static std::string downloadPath(const std::string& installFolder);

    static std::string foundMessage(bool english);
    static std::string noBrowserMessage(bool english);
    static std::string newestMessage(bool english);
};

} // namespace tsk
