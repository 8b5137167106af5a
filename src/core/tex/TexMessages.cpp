/*
 * Holds the two-language texts of the TeX commands' messages and dialogs, and fills values into
 * their placeholders. A caller picks the language with get() and, where the text contains "%s",
 * passes the result through formatTexMessage. The entries are constant-initialised pointers to
 * string literals, so they own nothing and can be read even during static initialisation
 * elsewhere. The header has to be included here: its extern declarations give these const objects
 * external linkage, which they would not have by default.
 */
#include "tex/TexMessages.h"

namespace tsk {

// Fills one placeholder per call by plain text replacement; a text without "%s" comes back
// unchanged. The search starts from the beginning each time, so two placeholders take two calls in
// order, and a first value that itself contains "%s" would receive the second value. For example,
// "a %s b %s" with "x" gives "a x b %s".
std::string formatTexMessage(const std::string& text, const std::string& value) {
    std::string result = text;
    auto at = result.find("%s");
    if (at != std::string::npos)
        result.replace(at, 2, value);
    return result;
}

namespace texmsg {

// Japanese comes first, then English, in the order of the struct's fields. Adjacent literals join,
// so the comma alone separates the languages: without it both texts would run together in
// japanese, and english would be null. The text promises that Cancel restores "platex" with no
// path, so the handling of Cancel has to agree.
const TexMessage kCompilerLong = {
    "TeX のコンパイラー \"%s\" "
    "が実行できません。\nパスが通ってないか、インストールされていない可能性が"
    "あります。\nもし TeX "
    "をインストールしているなら、自分で選択してください。\nキャンセルすれば、デフ"
    "ォルトに戻ります。（パス名無しの \"platex\" のみ）",
    "Can't execute a TeX compiler \"%s\" !! \nThe PATH may not be setted or Tex may not be "
    "installed!! \nIf you installed TeX, then please choose by yourself. \nIf you push Cancel, "
    "then "
    "the default is restored; \"platex\" with no path."};

// The menu path is spelled out in the text, here and in the other messages that name a menu item,
// so renaming an item means editing both languages of each.
const TexMessage kCompilerMenuHint = {
    "TeX のコンパイラーは\nメニューの「ﾍﾙﾌﾟ」→「設定」→「TeX の変更」からも選択できます。",
    "You can also choose TeX by \"Help\"->\"Settings\"->\"Change TeX compiler\" in the menu. "};

// Combines the failure, with "%s" for the compiler, and the menu hint in one text; unlike
// kCompilerLong, it says nothing about Cancel.
const TexMessage kCompilerStillNotStartable = {
    "TeX のコンパイラー \"%s\" が実行できません。\nTeX "
    "のコンパイラーは\nメニューの「ﾍﾙﾌﾟ」→「設定」→"
    "「TeX の変更」からも選択できます。",
    "Can't execute a TeX compiler \"%s\" !! You can also choose TeX by "
    "\"Help\"->\"Settings\"->\"Change TeX compiler\" in the menu. "};

const TexMessage kChangeCompiler = {
    "TeX の compiler を変更します。OK "
    "ボタンを押せば実行ファイルが選択できます。\nキャンセルすれば、元"
    "の platex に戻ります。（パス名無しの \"platex\" のみ）\n他の TeX は "
    "\"/usr/local/texlive/*/bin/*\", \"/usr/local/bin\", \"/usr/bin\" 等に・・・。",
    "Change TeX compiler. You can choose Exe file if you push OK. \nIf you push Cancel, then the "
    "default is restored; \"platex\". \nAnother TeX may be found in  "
    "\"/usr/local/texlive/*/bin/*\", \"/usr/local/bin\", \"/usr/bin\", ... etc."};

const TexMessage kChooseDviPdf = {
    "もし PDF が作れないときは、OK ボタンを押して実行ファイル dvipdfmx "
    "を見つけて選択して下さい。"
    "\n恐らく、\"/usr/local/texlive/*/bin/*\", \"/usr/local/bin\", \"/usr/bin\" "
    "等に・・・。\nキャンセル"
    "すれば、パス名無しの dvipdfmx のみに戻ります。",
    "If cannot make PDF, then push OK. \nFind and choose the program file \"dvipdfmx\". \nIt "
    "may be found in \"/usr/local/texlive/*/bin/*\", \"/usr/local/bin\", \"/usr/bin\", ... "
    "etc.\n If you push Cancel, then the default is restored. "};

// Cancel is described as a return to "pbibtex" without a path, so a different default needs new
// wording in both languages.
const TexMessage kChooseBibTeX = {
    "BibTeX "
    "が実効できない時は、実行ファイルが特定できていない可能性があります。\n選択により、フルパス"
    "で pbibtex を特定します。\nキャンセルすれば、デフォルトに戻ります。（パス名無しの "
    "\"pbibtex\" "
    "のみ）",
    "If it failed to execute BibTeX, then pbibtex file may not be specified. \nFind and select "
    "pbibtex or bibtex. \nIf you push Cancel, then the default is restored; "
    "\"pbibtex\" with no path."};

const TexMessage kChooseMakeIndex = {
    "MakeIndex "
    "が実効できない時は、実行ファイルが特定できていない可能性があります。\n選択により、フル"
    "パスで mendex を特定します。\nキャンセルすれば、デフォルトに戻ります。（パス名無しの "
    "\"mendex\" のみ）",
    "If it failed to execute MakeIndex, then mendex file may not be specified. \nFind and "
    "select mendex or makeindex. \nIf you push Cancel, then the default is restored; "
    "\"mendex\" with no path."};

const TexMessage kChangeInputFile = {
    "TeX の入力支援補助ファイル input_tex.mme を変更します。\n\"%s\" "
    "以外に置いた場合や、"
    "ファイル名を変更した場合など\nここでそのファイルを選択して下さい。キャンセルすればデフォルトの"
    "\n"
    "\"%s\" に戻ります。",
    "Change the TeX input auxiliary file \"input_tex.mme\". \nChoose a file, if you put the file "
    "to "
    "the another place or if you change the file name. \nIf you push Cancel, then then the default "
    "is restored; \"%s\"."};

const TexMessage kBibTeXError = {
    "何かエラーがあります。実行ファイル \"pbibtex\" を \"bibtex\" "
    "にしてしまったとか。\nDVI "
    "ファイルの参考文献の欄も確かめてみて下さい。",
    "There are some erros !! Eg. Selected \"bibtex\" instead of \"pbibtex\". \nAlso check "
    "the bibliography in DVI file."};

const TexMessage kBibTeXCannotStart = {"BibTeX が起動できません。", "Can't execute BibTeX !!"};

const TexMessage kBibTeXChoose = {
    "BibTeX (\"pbibtex\") はメニューの「ﾍﾙﾌﾟ」→「設定」→「BibTeX の選択」からも選択できます。\n"
    "それでも駄目なら「コマンドプロンプト」を使って、直接、実行して下さい。",
    "You can also choose BibTeX (\"pbibtex\") by \n\"Help\"->\"Settings\"->\"Choose BibTeX\" "
    "in the menu. \nIf it does not work, then use \"Command Prompt Window\" !! "};

const TexMessage kMakeIndexError = {
    "何かエラーがあります。実行ファイル \"mendex\" を \"makeindex\" にしてしまったとか。",
    "There are some erros !! Eg. Selected \"makeindex\" instead of \"mendex\"."};

// "%s" takes the style file's name. The text offers two remedies: correcting the options or moving
// the file into the document's folder.
const TexMessage kIndexStyleMissing = {
    "索引スタイルファイル \"%s\" が見つかりません。\nMakeIndex のオプションをメニューの [TeX] → "
    "[索引作成オプション] で直すか、スタイルファイルを文書のフォルダーに置いて下さい。",
    "The index style file \"%s\" was not found. \nCorrect the MakeIndex options by [TeX] -> "
    "[MakeIndex Options] in the menu, or put the style file in the document's folder."};

const TexMessage kMakeIndexCannotStart = {"MakeIndex が起動できません。",
                                          "Can't execute MakeIndex (mendex) !!"};

const TexMessage kMakeIndexChoose = {
    "MakeIndex (\"mendex\") はメニューの「ﾍﾙﾌﾟ」→「設定」→「makeIndex の選択」からも選択できま"
    "す。\nそれでも駄目なら「コマンドプロンプト」を使って、直接、実行して下さい。",
    "You can also choose MakeIndex (\"mendex\") by \n\"Help\"->\"Settings\"->\"Choose "
    "MakeIndex\" in the menu. \nIf it does not work, then use \"Command Prompt Window\" !! "};

// Reports a successful compile, not a failure. The wording excludes "Font Warning", so the
// condition for showing it must not count those.
const TexMessage kLaTeXWarning = {
    "コンパイルは成功しました！！\nしかし \"LaTeX Warning\" があります。\n(\"Font Warning\" "
    "ではあり"
    "ません。) \nログファイルで確認して下さい。",
    "Succeeded to compile!!\nHowever \"LaTeX Warning\"'s are there!!\n(Not \"Font Warning\") "
    "\nCheck the log file!!"};

// Asks for OK once the viewer is closed, so OK reads as a request to try again, whereas kPdfCannot
// only states the failure.
const TexMessage kPdfLocked = {
    "PDF file が作れません！\n もし Acrobat (Adobe Reader) が起動中なら "
    "\n閉じてから、「OK」ボタンを"
    "下さい。",
    "Cannnot make a PDF file. \nIf Acrobat (Adobe Reader) is executing, \nthen Close it and push "
    "\"OK\" button."};

const TexMessage kPdfCannot = {"PDF file が作れません！", "Cannnot make a PDF file"};

const TexMessage kPdfNotOpened = {"PDF file が開けません！", "Cannot open the PDF file!"};

const TexMessage kDviNotOpened = {
    "DVI ファイルが開けません。ファイルを xdvi に関連付けして下さい。\nxdvi は /usr/bin "
    "や "
    "/usr/local/texlive/*/bin/* などにあるでしょう。",
    "Cannot open the DVI file!! Please relate the file to xdvi. \nYou can find \"xdvi\" in "
    "/usr/bin, /usr/local/texlive/*/bin/* and so on."};

// Both languages end by announcing an example that the text does not contain, so the dialog has to
// show the option right after it.
const TexMessage kMakeIndexOptionsIntro = {
    "索引作成 MakeIndex のコマンド mendex のオプションを入力して下さい。 \n\n（例） 索引用スタイル"
    "ファイル myindex.ist, を組み込むなら、次を入力して下さい。",
    "Input options of MakeIndex (mendex) \n(Ex.) If you want to use an index style; "
    "myindex.ist, inout as follows: "};

const TexMessage kMakeIndexOptionsOther = {
    "（他のオプションはコマンドラインから mendex -? で表示）",
    "(The other options by \"mendex -?\" in Command Line. "};

const TexMessage kMakeIndexOptionsMenu = {
    "メニューの [TeX] → [索引作成のオプション] でも設定可能",
    "Changable also by [Opt of MkIndex] of [TeX] in the menu. "};

// Matches MakeIndexOptionsData::never, where 1 suppresses the dialog before each run.
const TexMessage kMakeIndexOptionsNever = {"今後、自動ではこのメッセージを表示しない。",
                                           "Never show this message automatically. "};

const TexMessage kPaperCaption = {"PDF 作成の用紙サイズ", "PDF Paper Size"};

const TexMessage kPaperIntro = {
    "DVI から PDF に変換する時の用紙の大きさを指定して下さい。\n（デフォルトは A4 です。）",
    "Choose a paper size from the following: \n(Default is A4.)"};

// kPaperUntilRestart and kPaperFromNow each complete this sentence by saying how long it holds, so
// the three have to be reworded together.
const TexMessage kPaperNoDialog = {" [PDF] ボタンでは、このダイアログを表示しない。",
                                   "Don't show this daialog to make [PDF]"};

const TexMessage kPaperUntilRestart = {"次回起動まで。（設定は保持し、次回リセット）",
                                       "to the next time. (Reset settings in the time.) "};

const TexMessage kPaperFromNow = {"今後。（設定は保持）", "any more. (Save settings.)"};

const TexMessage kPaperMenu = {"メニューの [TeX]→[PDF作成サイズ] でも変更可能",
                               "Changable also by [PDF paper] of [TeX] in the menu. "};

// The five half-width katakana take 15 bytes in UTF-8, so the byte length says nothing about the
// label's width.
const TexMessage kPaperCancel = {"ｷｬﾝｾﾙ", "CANCEL"};

} // namespace texmsg
} // namespace tsk
