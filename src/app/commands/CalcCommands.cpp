/*
 * Describes the calculation commands and builds the two menus that offer them. The table gives
 * identifiers, labels and help texts in both languages. The menus are written as plain lists of
 * keys, which append turns into entries for the main menu's popup and for the context menu. Table
 * and lists are tied together by the key text alone, so renaming a command means changing both.
 * The lists also name keys that belong to other tables, such as Cut or Calculator, so an entry
 * without a row in this table is not in itself a mistake.
 */
#include "commands/CommandSpec.h"
#include "frame/MenuLayout.h"

#include <array>

namespace tsk {

// The mode switch has one identifier pair but three labels: the main menu
// (checked while on), the calculation menu (leaving) and the editing menu
// (entering). Each label is its own key; all three run the same toggle.
std::span<const CommandSpec> calcCommands() {
    // clang-format off
    static const std::array<CommandSpec, 43> table{{
        {"CalcModeSwitch", 32953, 33067, "表計算モード", "Calculation Mode \"VUD\"", {}, {},
         "表計算モードの切替（オンはチェック有）",
         "Switch the calculation mode (checked while on)"},
        {"CalcModeOff", 32953, 33067, "表計算モードの解除", "Off the Calculation Mode", {}, {},
         "表計算モードの切替（オンはチェック有）", "Leave the calculation mode"},
        {"CalcMode", 32953, 33067, "表計算モードへ", "To the Calculation Mode", {}, {},
         "表計算モードの切替（オンはチェック有）", "Enter the calculation mode"},
        {"CalcRangePick", 33116, 33116, "表の範囲選択", "表の範囲選択", {}, {},
         "表の範囲の選択を左上、右下の順に左クリックで指定します。", {}},
        {"CalcSumColumnsTop", 33052, 33075, "和・上＝列の和を上へ", "Sum:Top", {}, {},
         "選択範囲の各列毎に和を計算し、その値を上に挿入します。",
         "Insert the sum of each column of the selected area above it"},
        {"CalcSumColumnsBottom", 32955, 33076, "和・下＝列の和を下へ", "Sum: Bottom", {}, {},
         "選択範囲の各列毎に和を計算し、その値を下に挿入します。",
         "Insert the sum of each column of the selected area below it"},
        {"CalcMeanColumnsTop", 33053, 33077, "平均・上＝列の平均を上へ", "Mean: Top", {}, {},
         "選択範囲の各列毎に平均を計算し、その値を上に挿入します。",
         "Insert the mean of each column of the selected area above it"},
        {"CalcMeanColumnsBottom", 32957, 33078, "平均・下＝列の平均を下へ", "Mean: Bottom", {}, {},
         "選択範囲の各列毎に平均を計算し、その値を下に挿入します。",
         "Insert the mean of each column of the selected area below it"},
        {"CalcScaleColumnLeft", 33049, 33079, "列を一次変換 Y=aX+b し、前（左）へ",
         "Linear Trans. \"Y=aX+b\" to Left", {}, {},
         "現在の列の（選択部分の）各値 X を Y=X*m/n+p/q で変換し、前（左)へ挿入",
         "Insert Y=X*m/n+p/q of each value X of the column to its left"},
        {"CalcScaleColumnRight", 32967, 33080, "列を一次変換 Y=aX+b し、後ろ（右）へ",
         "Linear Trans. \"Y=aX+b\" to Right", {}, {},
         "現在の列の（選択部分の）各値 X を Y=X*m/n+p/q で変換し、後ろ（右）へ挿入",
         "Insert Y=X*m/n+p/q of each value X of the column to its right"},
        {"CalcMapColumnLeft", 33050, 33081, "列を一次変換 A→C, B→D  し、前（左）へ",
         "Linear Trans. \"A->C, B->D\" to Left", {}, {},
         "現在列の（選択部分の）各値 X を一次変換 A≦X≦B→C≦Y≦D して、前（左）へ挿入",
         "Map each value X of the column from A..B to C..D, to its left"},
        {"CalcMapColumnRight", 32958, 33082, "列を一次変換 A→C, B→D  し、後ろ（右）へ",
         "Linear Trans. \"A->C, B->D\" to Right", {}, {},
         "現在列の（選択部分の）各値 X を一次変換 A≦X≦B→C≦Y≦D して、後ろ（右）へ挿入",
         "Map each value X of the column from A..B to C..D, to its right"},
        {"CalcTwoColumnsLeft", 33051, 33083, "2列を四則計算し、結果を前(左）へ",
         "Arithmetic Op. of 2 columns to Left", {}, {},
         "2つの列の（選択があればその範囲の）各値の四則計算をして、前列の前(左）へ、値を挿入します。",
         "Combine two columns and insert the results left of the left one"},
        {"CalcTwoColumnsRight", 32971, 33084, "2列を四則計算し、結果を後ろ(右）へ",
         "Arithmetic Op. of 2 columns to Right", {}, {},
         "2つの列の（選択があればその範囲の）各値の四則計算をして、後列の後へ、値を挿入します。",
         "Combine two columns and insert the results right of the right one"},
        {"CalcSumRowsLeft", 33047, 33085, "和・左＝行の和を前（左）へ", "Sum of Row to Left", {}, {},
         "選択範囲の各行毎に和を計算し、その値を頭(左）に挿入します。",
         "Insert the sum of each row of the selected area at its left"},
        {"CalcSumRowsRight", 32954, 33086, "和・右＝行の和を後ろ（右）へ", "Sum of Row to Right", {},
         {}, "選択範囲の各行毎に和を計算し、その値を後ろ（右）に挿入します。",
         "Insert the sum of each row of the selected area at its right"},
        {"CalcMeanRowsLeft", 33048, 33087, "平均・左＝行の平均を前（左）へ", "Mean of Row to Left",
         {}, {}, "選択範囲の各行毎に平均を計算し、その値を頭(左）に挿入します。",
         "Insert the mean of each row of the selected area at its left"},
        {"CalcMeanRowsRight", 32956, 33088, "平均・右＝行の平均を後ろ（右）へ",
         "Mean of Row to Right", {}, {},
         "選択範囲の各行毎に平均を計算し、その値を後ろ(右）に挿入します。",
         "Insert the mean of each row of the selected area at its right"},
        {"CalcScaleRowTop", 33054, 33089, "行を一次変換 Y=aX+b し、上へ",
         "Linear Trans. \"Y=aX+b\" to Top", {}, {},
         "現在位置の行の（選択部分の）各値 X を Y=X*m/n+p/q にし、上へ挿入",
         "Insert Y=X*m/n+p/q of each value X of the row above it"},
        {"CalcScaleRowBottom", 32968, 33090, "行を一次変換 Y=aX+b し、下へ",
         "Linear Trans. \"Y=aX+b\" to Bottom", {}, {},
         "現在位置の行の（選択部分の）各値 X を Y=X*m/n+p/q にし、下へ挿入",
         "Insert Y=X*m/n+p/q of each value X of the row below it"},
        {"CalcMapRowTop", 33055, 33091, "行を一次変換 A→C, B→D  し、上へ",
         "Linear Trans. \"A->C, B->D\" to Top", {}, {},
         "現在行の（選択部分の）各値 X を一次変換 A≦X≦B→C≦Y≦D して、上へ挿入",
         "Map each value X of the row from A..B to C..D, above it"},
        {"CalcMapRowBottom", 32959, 33092, "行を一次変換 A→C, B→D  し、下へ",
         "Linear Trans. \"A->C, B->D\" to Bottom", {}, {},
         "現在行の（選択部分の）各値 X を一次変換 A≦X≦B→C≦Y≦D して、下へ挿入",
         "Map each value X of the row from A..B to C..D, below it"},
        {"CalcTwoRowsTop", 33056, 33093, "2行を四則計算し、上へ", "Arithmetic Op. of 2 Rows to Top",
         {}, {},
         "2つの行の（選択があればその範囲の）各値の四則計算をして、上の行の上へ、値を挿入します。",
         "Combine two rows and insert the results above the upper one"},
        {"CalcTwoRowsBottom", 32972, 33094, "2行を四則計算し、下へ",
         "Arithmetic Op. of 2 Rows to Bottom", {}, {},
         "2つの行の（選択があればその範囲の）各値の四則計算をして、下の行の下へ、値を挿入します。",
         "Combine two rows and insert the results below the lower one"},
        {"CalcRoundOff", 32924, 33068, "四捨五入の位 (小数)", "Round Off to ?  decimal place(s)",
         {}, {}, "割算を含む計算で、結果を小数第何位で四捨五入するかを変更します。",
         "Choose the decimal place results are rounded at"},
        {"CalcSortRows", 32960, 33058, "行の並べ替え", "Sort Rows", {}, {},
         "全行(選択範囲の各行)を、現在位置(選択の始め)の列について降順/昇順で、並べ替えます。",
         "Sort all rows (those of the selection) by the caret's column"},
        {"CalcCopyArea", 33005, 33069, "選択範囲のコピー", "Copy Selected Area", {}, {},
         "選択した範囲の行列をコピーします。",
         "Copy the cells of the selected area"},
        {"CalcCutArea", 33006, 33070, "選択範囲の切取", "Cut Selected Area", {}, {},
         "選択した範囲の行列を切り取ります。",
         "Cut the cells of the selected area"},
        {"CalcPasteArea", 33007, 33071, "上の範囲の貼付", "Paste Cut Area", {}, {},
         "上のコピー/切取した選択範囲を現在位置へ（選択があれば削除し）挿入します。",
         "Insert the copied or cut area at the caret (replacing a selection)"},
        {"CalcPasteAreaRepeat", 33057, 33072, "上の範囲の貼付(繰返し）", "Paste Repeat Cut Area", {}, {},
         "上のコピー/切取した選択範囲を現在の選択範囲全体に繰返し貼り付けます。",
         "Fill the selected area with the copied or cut area"},
        {"CalcClearArea", 32961, 33074, "選択範囲の値・文字列のクリア", "Clear Selected Area", {}, {},
         "選択した行列の値・文字列 （タブ以外） のみを削除します。",
         "Clear the values and texts of the selected area, keeping the tabs"},
        {"CalcDeleteArea", 32970, 33073, "選択範囲の削除", "Delete Selected Area", {}, {},
         "選択範囲の行列を削除します。残りは左にシフトします。",
         "Delete the cells of the selected area; the rest moves left"},
        {"CalcInsertBlankCells", 33107, 33108, "選択範囲へ空白セルの挿入", "Insert Brank Sels", {}, {},
         "選択範囲へ空白セルを挿入します。",
         "Insert blank cells into the selected area"},
        {"CalcDeviationScores", 32999, 33059, "偏差値　（列の選択範囲に対し、右へ）", "Dervations", {}, {},
         "列の選択した範囲の各値に対する偏差値を右へ挿入します。",
         "Insert the deviation score of each value of the selected column to its right"},
        {"CalcInsertColumn", 32962, 33060, "列の挿入　(空白の1列を）", "Insert a Brank Column", {}, {},
         "現在位置へ空白列を1列挿入します。（選択があればその範囲へ空白セルを挿入。）",
         "Insert a blank column at the caret (blank cells over a selection)"},
        {"CalcDeleteColumn", 32963, 33061, "列の削除", "Delete the Column", {}, {},
         "現在位置の1列、もしくは選択範囲の掛かる列全体を削除します。",
         "Delete the caret's column, or every column the selection touches"},
        {"CalcCopyColumn", 32964, 33062, "列のコピー", "Copy the Column", {}, {},
         "現在位置の1列、もしくは選択範囲の掛かる列全体をコピーします。",
         "Copy the caret's column, or every column the selection touches"},
        {"CalcCutColumn", 32965, 33063, "列の切取", "Cut the Column", {}, {},
         "現在位置の1列、もしくは選択範囲の掛かる列全体を切り取ります。",
         "Cut the caret's column, or every column the selection touches"},
        {"CalcInsertCopiedColumn", 32966, 33064, "コピー/切取列の挿入", "Insert the Copied/Cut Column", {}, {},
         "コピー、または切り取った列を現在位置へ挿入します。",
         "Insert the copied or cut columns at the caret"},
        {"CalcRankOrNumber", 33098, 33099, "順位・番号列の挿入", "Ranking or Numbering", {}, {},
         "現在位置の列（の選択範囲）を大きさ順に並べ替え順位を、または並べ替えずに 1, 2, 3, ･･･ の番号列を挿入します。",
         "Insert ranks (sorting by size) or the numbers 1, 2, 3, ... at the caret's column"},
        {"CalcMakeTable", 32974, 33065, "表の作成", "Make a Table", {}, {},
         "表の大きさ；行数・列数を指定して、表を作ります。",
         "Make a table of the given numbers of rows and columns"},
        {"CalcTableWidth", 32973, 33066, "表の幅の変更", "Change the Table Width", {}, {},
         "表の列がずれるとき、幅を大きくすることで修正できます。（最大24文字まで。）",
         "Widen the columns when cells no longer line up (up to 24 characters)"},
    }};
    // clang-format on
    return table;
}

namespace {

// Menus as key lists; "|" is a separator.
// clang-format off
constexpr std::string_view kContextMenu[] = {
    "CalcSortRows", "|",
    "CalcCopyArea", "CalcCutArea", "CalcPasteArea", "CalcPasteAreaRepeat", "CalcClearArea",
    "CalcDeleteArea", "CalcInsertBlankCells", "|",
    "CalcSumColumnsTop", "CalcSumColumnsBottom", "CalcMeanColumnsTop", "CalcMeanColumnsBottom", "|",
    "CalcScaleColumnLeft", "CalcScaleColumnRight", "CalcMapColumnLeft", "CalcMapColumnRight",
    "CalcTwoColumnsLeft", "CalcTwoColumnsRight", "|",
    "CalcSumRowsLeft", "CalcSumRowsRight", "CalcMeanRowsLeft", "CalcMeanRowsRight", "|",
    "CalcScaleRowTop", "CalcScaleRowBottom", "CalcMapRowTop", "CalcMapRowBottom",
    "CalcTwoRowsTop", "CalcTwoRowsBottom", "|",
    "CalcDeviationScores", "|",
    "CalcInsertColumn", "CalcDeleteColumn", "CalcCopyColumn", "CalcCutColumn",
    "CalcInsertCopiedColumn", "|",
    "CalcRankOrNumber", "|",
    "CalcMakeTable", "CalcRoundOff", "CalcTableWidth", "|",
    "Cut", "Copy", "Paste", "SelectAll", "SearchWeb", "|",
    "CalcModeOff"};

// The popup holds what is useful without a selected area: the mode switch, making a table and its
// settings. Those three table commands are in the context menu as well, so a renamed key has to
// follow in both lists. The mode switch appears here under the key with the neutral label, while
// the context menu uses CalcModeOff, which speaks of leaving. The third key, CalcMode, is in
// neither list. The Calculator row comes from the application's own table.
constexpr std::string_view kMainPopup[] = {
    "CalcModeSwitch", "CalcHelp", "|",
    "CalcMakeTable", "CalcTableWidth", "CalcRoundOff", "|",
    "Calculator"};
// clang-format on

void append(std::vector<MenuEntry>& entries, std::span<const std::string_view> keys) {
    // Entries are added behind those already present and in the order of the keys; nothing is
    // cleared first. That is what lets the context menu be put together from two calls. An empty
    // list adds nothing. The main popup's eight keys, for example, become six commands and two
    // separators.
    for (std::string_view key : keys) {
        // Only a key that is exactly "|" counts as a separator, and its entry carries no key. Any
        // other text becomes a command entry without being looked up, so a misspelled key passes
        // through here unnoticed and matters only when the menu is built. Separators are not
        // merged either: two in a row, or one at the end of a list, are passed on as they stand,
        // so the lists themselves have to keep them in sensible places.
        if (key == "|")
            entries.push_back({MenuEntry::Kind::Separator, {}});
        else
            entries.push_back({MenuEntry::Kind::Command, key});
    }
}

} // namespace

// Keys the table does not (yet) hold are skipped when a menu is built.
MenuEntry calcMenu(bool english) {
    // Only the title depends on the language here. The children carry keys, and the labels for
    // both languages stand in the command tables. The ampersand marks C as the access key in
    // either title, so changing the letter means changing both texts and checking that no
    // neighbouring menu uses it.
    MenuEntry popup{MenuEntry::Kind::Popup, english ? "Calculation (&C)" : "表計算 (&C)"};
    // The children start out empty, since only the kind and the title were given above, so the
    // popup holds just the listed keys in their order.
    append(popup.children, kMainPopup);
    return popup;
}

// The range pick has no English command.
std::vector<MenuEntry> calcContextMenu(bool english) {
    // The list is built anew on each call and nothing is kept between calls, so a call with the
    // other language needs no clearing of an earlier result.
    std::vector<MenuEntry> entries;
    // The command and its separator are added together or not at all. The Japanese menu opens with
    // the range pick, a separator and then the row sorting; the English one opens directly with
    // the row sorting. Were the separator part of the common list, the English menu would begin
    // with an empty division. The array is a temporary, which is enough because it lives until
    // append has returned and append keeps no reference to the array itself.
    if (!english)
        append(entries, std::array<std::string_view, 2>{"CalcRangePick", "|"});
    // The common part has to come second, so that the range pick stays on top. It runs from the
    // area commands through sums, means, transformations and column commands to the ordinary
    // editing commands, and ends with leaving the mode. Copy and CalcCopyArea are separate keys in
    // it: the first is the general editing command, the second copies the cells of the selected
    // area, so neither can stand in for the other.
    append(entries, kContextMenu);
    return entries;
}

} // namespace tsk
