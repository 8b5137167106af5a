/*
 * Supplies the type and default value of the known settings from one table built at compile time.
 * The small builder functions fill its rows, find() returns the first row that matches a section
 * and entry, and the default functions turn that row into a number or a string. Window sizes and
 * install paths are worked out at the time of the call, because they depend on the screen passed
 * in or on the folder InstallFolder currently holds. Row order is part of the logic, since
 * patterns and catch-all rows sit among plain names.
 */
#include "settings/SettingsDefaults.h"

#include "settings/InstallFolder.h"
#include "settings/SettingsText.h"

#include <array>

namespace tsk {

namespace {

constexpr SettingDefault integer(std::string_view section, std::string_view entry, int number) {
    return {section, entry, SettingType::Int, number};
}

constexpr SettingDefault text(std::string_view section, std::string_view entry,
                              std::string_view value) {
    return {section, entry, SettingType::String, 0, value};
}

// The section is fixed to "Settings"; the number and text stay 0 and empty because the default
// functions take the value from `how` instead.
constexpr SettingDefault computed(std::string_view entry, SettingType type, ComputedDefault how) {
    return {"Settings", entry, type, 0, {}, how};
}

// Both `first` and `last` are inclusive, so 1 and 16 admit sixteen names.
constexpr SettingDefault numbered(std::string_view section, std::string_view entry,
                                  SettingType type, int number, int first, int last) {
    return {section, entry, type, number, {}, ComputedDefault::None, first, last};
}

// Works on its own copy of the row, so it can wrap any other builder inside the table. The flag is
// separate from the values because 0 and an empty text are themselves valid dialog defaults.
constexpr SettingDefault withDialog(SettingDefault row, int dialogNumber,
                                    std::string_view dialogText) {
    row.dialogDiffers = true;
    row.dialogNumber = dialogNumber;
    row.dialogText = dialogText;
    return row;
}

// The font of the text and of the printer share one set of fields.
#define TSK_FONT_ROWS(section)                                                                     \
    integer(section, "Height", -16), integer(section, "Weight", 700),                              \
        integer(section, "Italic", 0), integer(section, "PitchAndFamily", 49),                     \
        integer(section, "CharSet", 128), text(section, "FaceName", "ＭＳ ゴシック")

// The first match wins, so a "*" row must come after the named and numbered rows of its section;
// placed earlier it would hide them. In "Colors", "Str12" finds the string row, while "Str13" is
// out of range and falls through to the integer "*" row.
constexpr auto rows = std::to_array<SettingDefault>({
    integer("Settings", "English", 0),
    computed("InstDir", SettingType::String, ComputedDefault::InstallFolder),
    integer("Settings", "PreviewPages", 0),
    integer("Settings", "wndX", 0),
    integer("Settings", "wndY", 0),
    computed("wndW", SettingType::Int, ComputedDefault::ScreenWidth),
    computed("wndH", SettingType::Int, ComputedDefault::ScreenHeight),
    integer("Settings", "wndDefX", 0),
    integer("Settings", "wndDefY", 0),
    computed("wndDefW", SettingType::Int, ComputedDefault::ScreenWidth),
    computed("wndDefH", SettingType::Int, ComputedDefault::ScreenHeight),
    integer("Settings", "Backup", 1),
    integer("Settings", "TabStops", 8),
    integer("Settings", "RetuHaba", 8),
    integer("Settings", "Line", 0),
    integer("Settings", "Enter", 1),
    integer("Settings", "CaretPos", 1),
    integer("Settings", "Input", 1),
    integer("Settings", "ABC", 0),
    integer("Settings", "Minimum", 2),
    integer("Settings", "SplDic", 1),
    integer("Settings", "Spell", 1),
    text("Settings", "TeXInstDir", ""),
    text("Settings", "TeX", "platex"),
    text("Settings", "DviPdf", "dvipdfmx"),
    text("Settings", "Bib", "pbibtex"),
    text("Settings", "MkIdx", "mendex"),
    withDialog(text("Settings", "MkIdxOpt", ""), 0, "-s myindex"),
    integer("Settings", "MkIdxNvr", 0),
    computed("inputname", SettingType::String, ComputedDefault::CommandList),
    integer("Settings", "Acr", 0),
    integer("Settings", "PdfNShow", 0),
    integer("Settings", "PdfNeShow", 0),
    integer("Settings", "PdfSizeNo", 1),
    text("Settings", "NkfOut", ""),
    integer("Settings", "Utf8Native", 1),
    text("Settings", "NewEncoding", "Shift_JIS"),
    integer("Settings", "PrintMargin", 1),
    integer("Settings", "ColNum", 1),
    integer("Settings", "YNC", 1),
    withDialog(integer("Settings", "Sho", 1), 0, {}),
    integer("Settings", "Num1", 1),
    integer("Settings", "Num", 1),
    integer("Settings", "Num2", 1),
    integer("Settings", "Num3", 1),
    integer("Settings", "A", 60),
    integer("Settings", "B", 120),
    integer("Settings", "C", 65),
    integer("Settings", "D", 100),
    integer("Settings", "Down", 1),
    integer("Settings", "Value", 1),
    integer("Settings", "Order", 1),
    integer("Settings", "SisokuR", 0),
    integer("Settings", "SisokuG", 0),
    integer("Settings", "Gyo", 5),
    integer("Settings", "Retu", 5),
    integer("Settings", "No", 0),
    integer("Settings", "PL", 0),
    // Programs and hosts that stand in for the Windows ones.
    text("Settings", "Calculator", "gnome-calculator"),
    text("Settings", "SearchHost", "www.google.com"),
    text("Settings", "UpdateURL", ""),

    numbered("Recent File List", "File%d", SettingType::String, 0, 1, 16),
    integer("Caret", "*", 0),
    integer("CaretTemp", "*", 0),
    numbered("Find", "List%d", SettingType::String, 0, 0, 15),
    numbered("Replace", "List%d", SettingType::String, 0, 0, 15),
    text("TeXFile", "*", ""),
    integer("ColorTB", "TextColor", 0),
    integer("ColorTB", "BackColor", 0xffffff),
    integer("Colors", "$", 255),
    integer("Colors", "{", 255),
    integer("Colors", "}", 255),
    integer("Colors", "%", 0x5adc5a),
    integer("Colors", "\\", 0xff0000),
    integer("Colors", "[", 0xff0000),
    integer("Colors", "]", 0xff0000),
    integer("Colors", "(", 0x9b0a00),
    integer("Colors", ")", 0x9b0a00),
    integer("Colors", "\\[", 255),
    integer("Colors", "\\]", 255),
    numbered("Colors", "Str%d", SettingType::String, 0, 1, 12),
    integer("Colors", "*", 0xc0c0c0), // the colour of a user string, named by the string
    numbered("ColorCust", "CstClr%d", SettingType::Int, 0xffffff, 0, 15),
    TSK_FONT_ROWS("Font"),
    TSK_FONT_ROWS("PrintFont"),
});

#undef TSK_FONT_ROWS

// "List%d" against "list12": the prefix in any ASCII case, then a number in
// range written without leading zeros.
bool matchesNumbered(const SettingDefault& row, std::string_view entry) {
    // The prefix is what stands before "%d": "File" for "File%d". Text after the "%d" would be
    // ignored, so a pattern has to end with it.
    const std::string_view prefix = row.entry.substr(0, row.entry.find("%d"));
    // An entry no longer than the prefix has no digits left; checking this first also keeps a bare
    // "File" from being read as number 0.
    if (entry.size() <= prefix.size() ||
        !settings_text::sameName(entry.substr(0, prefix.size()), prefix))
        return false;
    const std::string_view digits = entry.substr(prefix.size());
    // Two digits are enough for the ranges in the table and keep the sum below far from overflow;
    // a row reaching 100 would need this limit raised. "0" passes, "07" does not.
    if (digits.size() > 2 || (digits.size() > 1 && digits.front() == '0'))
        return false;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        // For "12" the value goes from 0 to 1 and then to 1 * 10 + 2 = 12.
        number = number * 10 + (c - '0');
    }
    // "File0" and "File17" fail against 1 to 16, while "List0" passes against 0 to 15.
    return number >= row.first && number <= row.last;
}

// A row is a catch-all, a numbered pattern or a plain name, told apart by its entry text alone.
// The catch-all accepts even an empty entry.
bool matches(const SettingDefault& row, std::string_view entry) {
    if (row.entry == "*")
        return true;
    if (row.entry.find("%d") != std::string_view::npos)
        return matchesNumbered(row, entry);
    return settings_text::sameName(row.entry, entry);
}

} // namespace

// The rows have static storage, so the span, like the pointers find() returns, stays valid while
// the program runs.
std::span<const SettingDefault> SettingsDefaults::table() {
    return rows;
}

// Scans from the top, comparing the section first so that a "*" row catches only entries of its
// own section.
const SettingDefault* SettingsDefaults::find(std::string_view section, std::string_view entry) {
    for (const SettingDefault& row : rows) {
        if (settings_text::sameName(row.section, section) && matches(row, entry))
            return &row;
    }
    return nullptr;
}

int SettingsDefaults::defaultInt(std::string_view section, std::string_view entry,
                                 ScreenSize screen) {
    const SettingDefault* row = find(section, entry);
    // A row of the other type counts as unknown: asking for "TeX" as a number gives 0, not a
    // conversion of its text.
    if (!row || row->type != SettingType::Int)
        return 0;
    switch (row->computed) {
    case ComputedDefault::ScreenWidth:
        return WindowPlacement::defaultWidth(screen);
    case ComputedDefault::ScreenHeight:
        return WindowPlacement::defaultHeight(screen);
    default:
        return row->number;
    }
}

std::string SettingsDefaults::defaultString(std::string_view section, std::string_view entry) {
    const SettingDefault* row = find(section, entry);
    if (!row || row->type != SettingType::String)
        return {};
    switch (row->computed) {
    case ComputedDefault::InstallFolder:
        // Read at each call, so the answer follows the latest setCurrent(); a string fetched
        // before the view step may name another folder than one fetched after it.
        return InstallFolder::current();
    case ComputedDefault::CommandList:
        return InstallFolder::current() + "/input_tex.mme";
    default:
        return std::string(row->text);
    }
}

int SettingsDefaults::dialogDefaultInt(std::string_view section, std::string_view entry) {
    const SettingDefault* row = find(section, entry);
    // For "Sho" this gives 0 where defaultInt gives 1. The dialog value is returned without a type
    // check, and the fallback passes no screen, so window sizes come from a 0 x 0 one.
    return row && row->dialogDiffers ? row->dialogNumber : defaultInt(section, entry);
}

std::string SettingsDefaults::dialogDefaultString(std::string_view section,
                                                  std::string_view entry) {
    const SettingDefault* row = find(section, entry);
    // "MkIdxOpt" gives "-s myindex" here but an empty string from defaultString; "TeX" has no
    // dialog value and gives "platex" from both.
    return row && row->dialogDiffers ? std::string(row->dialogText) : defaultString(section, entry);
}

} // namespace tsk
