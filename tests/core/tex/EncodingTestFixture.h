#pragma once

#include "document/Document.h"
#include "process/NkfRunner.h"
#include "process/PosixProcessRunner.h"
#include "process/ProcessTestHelpers.h"
#include "settings/SettingsStore.h"
#include "support/FakeView.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "tex/EncodingConverter.h"

#include <gtest/gtest.h>
#include <string>

namespace tsk::test {

// "日本語" and half-width "ｱｲ" in each encoding.
inline const std::string kSjis = "\x93\xfa\x96\x7b\x8c\xea";
inline const std::string kUtf8 = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";
inline const std::string kEuc = "\xc6\xfc\xcb\xdc\xb8\xec";
inline const std::string kSjisKana = "\xb1\xb2";
inline const std::string kUtf16Le =
    std::string("\xff\xfe\xe5\x65\x2c\x67\x9e\x8a\x0d\x00\x0a\x00", 12);
inline const std::string kEmoji = "\xf0\x9f\x98\x80";
// Half-width "ｱｲｳｴ" in Shift_JIS, which nkf guesses to be EUC-JP.
inline const std::string kSjisHalfKana = "\xb1\xb2\xb3\xb4";
inline const std::string kUtf8Bom = "\xef\xbb\xbf";

// A document with one view and the real nkf, its files in `dir` and nkf's
// work folders in `temp`. UTF-8 files are converted into Shift_JIS as with
// Settings/"Utf8Native" 0, unless a test asks for them to be held as UTF-8.
class EncodingTest : public ::testing::Test {
protected:
    TempDir dir;
    TempDir temp;
    ScopedEnv tempVariable{"TEMP", temp.path().string()};
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
    PosixProcessRunner runner;
    NkfRunner nkf{runner, prompter, ""};
    FakeView view;
    Document document{settings, prompter};
    EncodingTags tags;
    EncodingConverter converter{document, nkf, prompter, settings, tags, false};

    explicit EncodingTest(bool utf8Native = false) {
        settings.WriteProfileInt("Settings", "Utf8Native", utf8Native ? 1 : 0);
        document.AddView(&view);
        converter.Attach();
    }

    // Opens a file as the editor does: load, name, then the automatic conversion.
    void open(const std::string& name, const std::string& bytes) {
        dir.write(name, bytes);
        ASSERT_TRUE(document.OnOpenDocument(dir.file(name)));
        document.SetPathName(dir.file(name));
        view.loads = 0;
        converter.AutoConvert(false);
    }
};

} // namespace tsk::test
