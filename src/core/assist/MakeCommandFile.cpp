/*
 * Builds a new command file text by counting a document's commands into the section of the old
 * file. Run settles unsaved changes and asks first, then SplitOldFile takes the old text apart,
 * CountDocument feeds the document through CountCommands in pieces, and the parts are joined and
 * handed to the host. Nothing is written to disk here; the result goes to showResult.
 */
#include "assist/MakeCommandFile.h"

#include "assist/CommandFile.h"
#include "assist/CommandFileLocation.h"
#include "assist/CommandFileTexts.h"
#include "assist/CountCommands.h"
#include "assist/TextFind.h"
#include "prompt/Prompter.h"

namespace tsk {

namespace {

constexpr std::size_t kPieceSize = 20000;

constexpr const char* kAskEn =
    "Create the auxiliary file; \"input_tex.mme\". \nThe list is \"Frequency\" order, \nbut in "
    "\"View\" you can change to \"ABC\" order.";
constexpr const char* kAskJa =
    "入力支援補助ファイル \"input_tex.mme\" を作ります。\n「頻度順」で作り"
    "ますが、「表示」は「 ABC 順」も選択できます。";
constexpr const char* kDoneEn =
    "Succeeded to create the auxiliary file \"input_tex.mme\". It will be shown. \nPlease save "
    "it!! Edit according to the description, if you need.";
constexpr const char* kDoneJa = "補助ファイル \"input_tex.mme\" を作りましたので、表示します。\n保"
                                "存して下さい。また、必要なら、説明に従って、編集して下さい。";
constexpr const char* kUserFolderEn =
    "\nThe install folder cannot be written, so it will be saved in your own folder: \n";
constexpr const char* kUserFolderJa =
    "\nインストールフォルダーには書き込めないので、次の利用者用のフォルダーに保存します。\n";

} // namespace

MakeCommandFile::OldFile MakeCommandFile::SplitOldFile(const std::string& fileText) {
    OldFile old;
    if (fileText.empty())
        return old;
    // Without "\COMMANDS" the notes come out empty, and Run then puts in the standard ones. What
    // lies between the notes and the first entry is dropped, since Run writes the marker lines
    // anew.
    std::size_t commands = assist::findAt(fileText, "\\COMMANDS");
    commands = commands == assist::npos ? 0 : commands;
    std::size_t marker = assist::findAt(fileText, "%a", commands);
    marker = marker == assist::npos ? 0 : marker;
    // Without an entry of the a group the section still starts at the
    // marker line, so that the notes are never read as entries.
    std::size_t firstEntry = fileText.find("\r\na", marker);
    firstEntry = firstEntry == assist::npos ? marker : firstEntry;
    old.notes = fileText.substr(0, commands);
    old.section = fileText.substr(firstEntry);
    // Entries are found after a line break; a list written by hand without
    // the markers would otherwise lose its first command.
    if (!old.section.starts_with("\r\n"))
        old.section.insert(0, "\r\n");
    return old;
}

void MakeCommandFile::CountDocument(const std::string& text, std::string& section,
                                    TextEncoding encoding) {
    std::string_view remaining(text);
    // Enough rounds for any text, because a piece that is not the last takes at least kPieceSize
    // bytes: 45000 bytes give 3 rounds, and after two of them at most 5000 bytes remain.
    const std::size_t rounds = text.size() / kPieceSize + 1;
    for (std::size_t i = 0; i < rounds; ++i) {
        // Cutting before a backslash keeps a command name from being split over two pieces. If
        // none follows, the rest is taken whole.
        std::size_t cut = remaining.size() > kPieceSize
                              ? assist::findAt(remaining, "\\", kPieceSize, encoding)
                              : assist::npos;
        if (cut == assist::npos)
            cut = remaining.size();
        // Reached when the text is used up or fewer than 3 bytes are left.
        if (cut < 3)
            break;
        std::string piece(remaining.substr(0, cut));
        remaining.remove_prefix(cut);
        section = CountCommands(section, piece, encoding);
    }
}

void MakeCommandFile::Run(const std::string& commandFilePath, const std::string& instDir) {
    if (host_.isModified()) {
        // A document still modified after the offer was not saved, so the command stops before
        // showResult can replace it.
        host_.offerToSave();
        if (host_.isModified())
            return;
    }
    host_.refreshFileTime();
    if (prompter_.message(english_ ? kAskEn : kAskJa, MessageButtons::YesNo) != Answer::Yes)
        return;
    OldFile old = SplitOldFile(CommandFile::Read(commandFilePath));
    if (old.notes.empty())
        old.notes = CommandFileTexts::Notes(english_);
    {
        // The inner block ends the wait cursor's lifetime before the closing message opens.
        WaitCursor wait(prompter_);
        CountDocument(host_.wholeText(), old.section, host_.encoding());
    }
    std::string result = old.notes + CommandFileTexts::Markers(english_) + old.section;
    std::string folder = CommandFileLocation::SaveFolder(instDir);
    std::string done = english_ ? kDoneEn : kDoneJa;
    if (folder != instDir)
        done += (english_ ? kUserFolderEn : kUserFolderJa) + folder;
    prompter_.message(done);
    host_.showResult(folder + "/" + CommandFileLocation::kFileName, result);
}

} // namespace tsk
