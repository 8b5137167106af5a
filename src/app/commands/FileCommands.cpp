/*
 * Supplies the commands for creating, opening, saving and backing up documents, and for quitting,
 * as one fixed table.
 */
#include "commands/CommandSpec.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> fileCommands() {
    // The size must follow the rows: more than 8 fails to compile, while fewer would leave blank
    // commands at the end with an empty key and identifier 0. The {} pairs before a prompt keep
    // the accelerators empty, since the fields are filled by position. RecentFile has 57616 in
    // both languages, so id() gives the same value for either.
    static const std::array<CommandSpec, 8> table{{
        {"FileNew", 57600, 57611, "新規作成 (&N) \tCtrl+&N", "New (&N) \tCtrl+&N", "Ctrl+N",
         "Ctrl+N", "新規にファイルを作成します。", "Create a new document"},
        {"FileNewUtf8",
         33128,
         33129,
         "新規 (UTF-8)",
         "New (UTF-8)",
         {},
         {},
         "UTF-8 の文書を新規に作成します。",
         "Create a new UTF-8 document"},
        {"FileOpen", 57601, 57612, "開く (&O) \tCtrl+&O", "Open (&O) \tCtrl+&O", "Ctrl+O", "Ctrl+O",
         "既存のファイルを開きます。", "Open an existing document"},
        {"FileSave", 57603, 57614, "上書き保存 (&S) \tCtrl+&S", "Save (&S) \tCtrl+&S", "Ctrl+S",
         "Ctrl+S", "ファイルを上書き保存します。", "Save the active document"},
        {"FileSaveAs",
         57604,
         57615,
         "名前を付けて保存 (&M) ",
         "Save as (&M) ",
         {},
         {},
         "ファイルに名前を付けて保存します。",
         "Save the active document with a new name"},
        {"BackupMode",
         32863,
         32864,
         "バックアップモード",
         "Backup Mode",
         {},
         {},
         "保存時、ファイル名に .bak を付けて作ります。チェック有=ON, 無=OFF",
         "Make the backup file by adding *.bak"},
        {"RecentFile",
         57616,
         57616,
         "最近使ったファイル",
         "Recent File",
         {},
         {},
         "このファイルを開きます。",
         "Open this document"},
        {"AppExit",
         57665,
         57667,
         "アプリケーションの終了 (&X)",
         "Exit (&X)",
         {},
         {},
         "アプリケーションを終了します。",
         "Quit the application"},
    }};
    return table;
}

} // namespace tsk
