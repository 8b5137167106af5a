/*
 * Holds the notes and marker lines of a command file in two languages as UTF-8 literals, and
 * converts the chosen one to Shift-JIS on each call. The notes are meant to stand before the
 * markers, where CommandFile::Section skips them.
 */
#include "assist/CommandFileTexts.h"

#include "sjis/Cp932Codec.h"

namespace tsk {

namespace {

// The texts as UTF-8; the file holds them in Shift-JIS.
constexpr const char* kNotesEn =
    "\r\n"
    "input_tex.mme \r\n"
    "This auxiliary file is a list of TeX commands more than 3 characters. \r\n"
    "\r\n"
    "1. This file can be created by the menu command \r\n"
    "\t\"Help\" -> \"Settings\" -> \"Make TeX Input file\" \r\n"
    "   from the opened existing TeX document. \r\n"
    "2. By using another TeX file, you can add other TeX commands. \r\n"
    "3. The input list is consisted by items as follows: \r\n"
    "\r\n"
    "alpha\t473\r\n"
    "\"(CRLF)a-z(TAB)123\", i.e., \"(RETURN)word(TAB)number\" \r\n"
    "\r\n"
    "To get each word of the list, \r\n"
    "the program finds \"(CRLF)a-z\" and the next \"TAB\". \r\n"
    "Each number means frequency of the word. \r\n"
    "(It will be used to remake this file by frequency order.)\r\n"
    "[WARNIGN: If the number of frequency is too big (10^100 ?), then error may occur. ]\r\n"
    "If you want to create a new input_tex.mme, then delete (or rename) this file. \r\n"
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\r\n"
    "YOUR NOTE: (Write your new commands, etc)\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\r\n"
    "[The above part is ignored.] \r\n";

// Adjacent literals join with nothing between them, so each line carries its own "\r\n"; a pair
// split over two literals, "\r" and then "\n", still gives one CR LF. The sample lines such as
// "alpha\t473" look just like real entries and stay out of the list because they come before the
// markers. For the same reason the notes must not contain "\COMMANDS" themselves.
constexpr const char* kNotesJa =
    "\r\n"
    "input_tex.mme \r\n"
    "この補助ファイルは TeX コマンドのリストです。（\\ を除く、2文字以上の。）\r\n"
    "実際のリストには 4 文字以上のコマンドしか表示されません。\r\n"
    "（最小文字数の 4 はメニューの「表示」→「ﾘｽﾄ表示最小文字数」で変更できます。）\r\n"
    "\r\n"
    "1. このファイルは過去に自分で書いた TeX ファイルを開いて、メニューコマンドの\r\n"
    "\t「ﾍﾙﾌﾟ」→「設定」→「 入力支援ファイルの作成」\r\n"
    "　によって、作ることもできます。\r\n"
    "（新たに作るときはこのファイルを消すか、名前を変えて下さい。\r\n"
    "　また別の TeX ファイルを用いて、更なる TeX コマンドを追加することもできます。）\r\n"
    "\r\n"
    "2. 直接、編集して、作り直すことも出来ます。そのときは次のことに注意して下さい。\r\n"
    "基本的にコマンドを改行で、縦に並べて行くだけで、使用できます。\r\n"
    "\r\n"
    "実際の入力リストは abc 毎に、頻度順で次のように構成されます。\r\n"
    "\r\n"
    "alpha\t473\r\n"
    "aleph%アレフ\t333\r\n"
    "\r\n"
    "\"(改行)コマンド(タブ)頻度数\" \r\n"
    "\"(改行)コマンド%説明(タブ)頻度数\" \r\n"
    "\r\n"
    "コマンドの直ぐ後に% を付けて簡単な説明を入れることが出来ます。\r\n"
    "\r\n"
    "このリストからコマンドのみを得るために、プログラムは\r\n"
    "\"(改行)コマンド\" を捜し、その次の \"タブ\" か \"%\" もしくは改行を捜します。\r\n"
    "最後の番号は、元になった TeX ファイルでのコマンドの使用頻度を表します。\r\n"
    "(これはこの補助ファイルを頻度順で作り直すために使いますが、無くても使用には問題ありません。\r"
    "\n"
    "しかし、作り直すときに頻度1として、下に配置されますので、適当な番号を入れて下さい。）\r\n"
    "\r\n"
    "[警告: 作り直す度に、頻度は加算されていくので、もし万一、その頻度が大きくなり過ぎたら、\r\n"
    "(10^100 くらい?)、エラーが起きるかも知れません。]\r\n"
    "\r\n"
    "3. いくつかファイルを用意して、選択して使い分けることもできます。\r\n"
    "例えば input_tex2.mme というファイル名を選択したければ、メニューの\r\n"
    "\t「ﾍﾙﾌﾟ」->「設定」->「入力支援ファイルの選択」\r\n"
    "で変更できます。\r\n"
    "\r\n"
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\r\n"
    "自分で新たに作ったコマンド\r\n"
    "\r\n"
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\r\n"
    "[上の部分は無視されます。] \r\n";

// Section takes the first "%a" after the first "\COMMANDS", which is the one opening the second
// line; the quoted "%a" in the warning comes later and does no harm. The text can end without a
// line break because the list made by CountCommands begins with one.
constexpr const char* kMarkersEn =
    "\\COMMANDS \t Don't write \"\\COMMANDS\" in the above part. \r\n%a \t\t Don't write "
    "\"%a\" in the above part. ";

// The warnings are translated, but "\COMMANDS" and "%a" must stay the same in both languages, as
// Section searches for these exact strings.
constexpr const char* kMarkersJa =
    "\\COMMANDS \t 上の部分に \"\\COMMANDS\" は書かないで下さい。\r\n%a \t\t 上の部分に "
    "\"%a\" は書かないで下さい。";

// The literals have to reach this point as UTF-8, and new wording should keep to characters that
// code page 932 has. ASCII passes through unchanged, so the CR LF pairs, tabs and markers keep
// their bytes.
std::string toSjis(const char* utf8) {
    return Cp932Codec::instance().fromUtf8(utf8).bytes;
}

} // namespace

std::string CommandFileTexts::Notes(bool english) {
    return toSjis(english ? kNotesEn : kNotesJa);
}

std::string CommandFileTexts::Markers(bool english) {
    return toSjis(english ? kMarkersEn : kMarkersJa);
}

} // namespace tsk
