/*
 * Builds the text of an empty table, inserts it below the caret's line, and changes the column
 * width of the calculation mode. MakeTable opens the dialog with the stored choice, finds the end
 * of the caret's line and lets TableText build the rows. The choice is written back only after the
 * insertion, so a cancelled or refused table leaves the settings alone. ChangeTableWidth likewise
 * asks first, then updates the state and the settings together.
 */
#include "calc/TableCreation.h"

#include "calc/CalcView.h"
#include "settings/SettingsStore.h"
#include "text/TextControl.h"

#include <algorithm>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";
constexpr int kMaxColumns = 26;
constexpr int kWidthStep = 4;
constexpr int kLastWidthIndex = 5;

TableChoice storedChoice(const SettingsStore& settings) {
    TableChoice choice;
    choice.rows = settings.GetProfileInt(kSection, "Gyo");
    choice.columns = settings.GetProfileInt(kSection, "Retu");
    choice.header = settings.GetProfileInt(kSection, "ABC") != 0;
    // Clamped before the cast, so a stored number outside 0 to 2 becomes the nearer end of that
    // range and not an enum value that TableText has no branch for.
    choice.firstColumn =
        static_cast<FirstColumn>(std::clamp(settings.GetProfileInt(kSection, "No"), 0, 2));
    return choice;
}

void storeChoice(SettingsStore& settings, const TableChoice& choice) {
    settings.WriteProfileInt(kSection, "ABC", choice.header ? 1 : 0);
    settings.WriteProfileInt(kSection, "Gyo", choice.rows);
    settings.WriteProfileInt(kSection, "Retu", choice.columns);
    settings.WriteProfileInt(kSection, "No", static_cast<int>(choice.firstColumn));
}

} // namespace

std::string TableText(const TableChoice& choice, int caretLineCRs) {
    const int columns = std::clamp(choice.columns, 0, kMaxColumns);
    const bool numbered = choice.firstColumn != FirstColumn::None;
    int base = choice.firstColumn == FirstColumn::Numbers ? 0 : caretLineCRs + 2;
    std::string text = "\r\n\r\n";
    if (choice.header) {
        ++base;
        const int letters = columns + (numbered ? 1 : 0);
        for (int i = 0; i < letters; ++i) {
            if (i < kMaxColumns)
                text += static_cast<char>('A' + i);
            text += '\t';
        }
        text += "\r\n";
    }
    for (int k = 0; k < choice.rows; ++k) {
        if (choice.firstColumn == FirstColumn::Numbers)
            text += std::to_string(k + 1) + '\t';
        else if (choice.firstColumn == FirstColumn::LineNumbers)
            text += std::to_string(k + base + 1) + '\t';
        text.append(static_cast<std::size_t>(columns), '\t');
        text += "\r\n";
    }
    return text;
}

void MakeTable(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings) {
    std::optional<TableChoice> choice = dialogs.AskMakeTable(storedChoice(settings));
    if (!choice)
        return;
    choice->columns = std::min(choice->columns, kMaxColumns);
    const std::string text = view.Text().GetText();
    int start = 0;
    int caret = 0;
    view.Text().GetSel(start, caret);
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    // The end of the selection counts as the caret. Selected text is not replaced: the table goes
    // in before the next CR, or at the end of the text when the last line has none.
    const std::size_t lineEnd = text.find('\r', static_cast<std::size_t>(caret));
    const int insertion =
        lineEnd == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(lineEnd);
    const auto crs = static_cast<int>(std::count(text.begin(), text.begin() + caret, '\r'));
    // Every row takes at least its line end: more rows than that can never
    // fit, and are not even built.
    const bool fits = choice->rows <= TextControl::kDefaultLimit / 2;
    const std::string table = fits ? TableText(*choice, crs) : std::string();
    if (!fits ||
        table.size() + text.size() > static_cast<std::size_t>(TextControl::kDefaultLimit)) {
        view.Prompts().beep();
        return;
    }
    view.BeginBulkEdit();
    view.Text().SetSel(insertion, insertion);
    view.Text().ScrollCaret();
    view.Text().ReplaceSel(table);
    view.EndBulkEdit();
    storeChoice(settings, *choice);
}

bool ChangeTableWidth(CalcState& state, CalcDialogs& dialogs, SettingsStore& settings) {
    // Width 12 gives index 12 / 4 - 1 = 2, and index 2 gives back 2 * 4 + 4 = 12. A width between
    // two steps rounds down: 10 opens as index 1, which stands for 8.
    const int index = std::clamp(state.m_nTabWidth / kWidthStep - 1, 0, kLastWidthIndex);
    const std::optional<int> chosen = dialogs.AskTableWidth(index);
    if (!chosen)
        return false;
    state.m_nTabWidth = std::clamp(*chosen, 0, kLastWidthIndex) * kWidthStep + kWidthStep;
    settings.WriteProfileInt(kSection, "RetuHaba", state.m_nTabWidth);
    // True for a confirmed dialog even when the same width was picked again.
    return true;
}

} // namespace tsk
