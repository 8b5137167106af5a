#pragma once

#include <string>

namespace tsk {

class ProcessRunner;

// Index style files (".ist") that MakeIndex options name with "-s".
struct IndexStyle {
    // What the MakeIndex options box offers while no options are stored: its
    // example "-s myindex" when `folder` (with trailing '/') holds
    // myindex.ist, otherwise nothing, so that accepting the box as it opens
    // never names a style that is not there.
    static std::string OfferedOptions(const std::string& folder);

    // The first style named in `options` ("-s name" or "-sname") that is
    // neither in `folder` nor found by kpsewhich in the TeX installation;
    // empty when every named style is found, when none is named, or when
    // kpsewhich cannot tell.
    static std::string MissingStyle(const std::string& options, const std::string& folder,
                                    ProcessRunner& runner);
};

} // namespace tsk
