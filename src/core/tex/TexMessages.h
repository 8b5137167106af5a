#pragma once

#include <string>

namespace tsk {

// One user-visible text in both interface languages (UTF-8).
struct TexMessage {
    const char* japanese;
    const char* english;

    const char* get(bool english_) const { return english_ ? english : japanese; }
};

// Replaces the first "%s" of `text` with `value`.
std::string formatTexMessage(const std::string& text, const std::string& value);

namespace texmsg {

extern const TexMessage kCompilerLong;
extern const TexMessage kCompilerMenuHint;
extern const TexMessage kCompilerStillNotStartable;
extern const TexMessage kChangeCompiler;
extern const TexMessage kChooseDviPdf;
extern const TexMessage kChooseBibTeX;
extern const TexMessage kChooseMakeIndex;
// "%s" twice: the install folder, then the default command file.
extern const TexMessage kChangeInputFile;

extern const TexMessage kBibTeXError;
extern const TexMessage kBibTeXCannotStart;
extern const TexMessage kBibTeXChoose;
extern const TexMessage kMakeIndexError;
extern const TexMessage kMakeIndexCannotStart;
// MakeIndex failed and a style file its options name is nowhere to be found.
extern const TexMessage kIndexStyleMissing;
extern const TexMessage kMakeIndexChoose;

extern const TexMessage kLaTeXWarning;
inline constexpr const char* kWarningCaption = "Warning!!";

extern const TexMessage kPdfLocked;
extern const TexMessage kPdfCannot;
extern const TexMessage kPdfNotOpened;
extern const TexMessage kDviNotOpened;

// Dialog texts for the app's MakeIndex options and paper-size dialogs.
inline constexpr const char* kMakeIndexOptionsCaption = "MakeIndex のオプション";
extern const TexMessage kMakeIndexOptionsIntro;
extern const TexMessage kMakeIndexOptionsOther;
extern const TexMessage kMakeIndexOptionsMenu;
extern const TexMessage kMakeIndexOptionsNever;
extern const TexMessage kPaperCaption;
extern const TexMessage kPaperIntro;
extern const TexMessage kPaperNoDialog;
extern const TexMessage kPaperUntilRestart;
extern const TexMessage kPaperFromNow;
extern const TexMessage kPaperMenu;
extern const TexMessage kPaperCancel;

} // namespace texmsg
} // namespace tsk
