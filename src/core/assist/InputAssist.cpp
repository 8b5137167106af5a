/*
 * Drives a completion list of TeX commands from the key events of one text control. A typed
 * backslash sets armed_; a letter after it, or Right over a letter already there, makes KeyDown
 * read the command file, filter its entries and open the list. KeyDown runs while the text is
 * still without the new key, so step works out what the name will become and highlights the first
 * entry with that beginning. Accept then puts the highlighted entry over the range prefixStart to
 * prefixEnd of list_. The host is told of changes through listChanged and can read the state back
 * from list().
 */
#include "assist/InputAssist.h"

#include "assist/CommandFile.h"
#include "assist/TextFind.h"
#include "text/TextControl.h"

#include <algorithm>

namespace tsk {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Command file entries (Shift_JIS) as the document's bytes: for a UTF-8
// document each becomes UTF-8 as the list offers it.
std::vector<std::string> inDocumentEncoding(std::vector<std::string> entries,
                                            TextEncoding encoding) {
    if (encoding.isUtf8()) {
        for (std::string& entry : entries)
            entry = TextEncoding::ShiftJis().toUtf8(entry);
    }
    return entries;
}

// The list box's own search: the first entry that begins with `typed`,
// ignoring the case of ASCII letters.
int findPrefix(const std::vector<std::string>& entries, const std::string& typed) {
    // An entry shorter than the typed name is passed over before std::equal, which would otherwise
    // read past its end. When several entries match, the list order decides.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        if (entry.size() >= typed.size() &&
            std::equal(typed.begin(), typed.end(), entry.begin(),
                       [](char a, char b) { return lowerAscii(a) == lowerAscii(b); }))
            return int(i);
    }
    return -1;
}

} // namespace

void InputAssist::setOn(bool on) {
    on_ = on;
    if (!on)
        Reset();
}

int InputAssist::caretPosition() {
    return caret_.GetCaretPosition(control_).position;
}

int InputAssist::charIndexAtCaret() const {
    TextRect caret = control_.GetCaretRect();
    return CaretTracker::CharFromPoint(control_, caret.left, caret.top + 2);
}

// The end of the name being typed: the first CR, blank, backslash or tab at
// or after the prefix, or just after a "{" (at key-down only), "[", "_" or
// "^", which end a name of the command file.
int InputAssist::wordEnd(bool atKeyDown) const {
    // The nearest stop wins, and without one the name runs to the end of the text. For the text
    // "\sec{a}" with prefixStart 1, the "{" at 4 gives 5 at key-down; at key-up "{" is not a stop
    // and the result is 7.
    const std::string& text = control_.Text();
    const TextEncoding encoding = control_.encoding();
    const std::size_t from = std::size_t(std::clamp(list_.prefixStart, 0, int(text.size())));
    std::size_t end = text.size();
    for (std::string_view stop : {"\r", " ", "\\", "\t"}) {
        std::size_t found = assist::findAt(text, stop, from, encoding);
        if (found != assist::npos && found > 0)
            end = std::min(end, found);
    }
    for (std::string_view stop : {"{", "[", "_", "^"}) {
        if (stop == "{" && !atKeyDown)
            continue;
        std::size_t found = assist::findAt(text, stop, from, encoding);
        if (found != assist::npos)
            end = std::min(end, found + 1);
    }
    return int(end);
}

bool InputAssist::KeyDown(const AssistKey& key) {
    if (!on_)
        return false;
    // Remembered because the key that opens the list has already gone through step inside
    // showCompletionList; passing it on to listShownKeyDown would count it twice.
    const bool wasShown = listShown_;
    if (armed_) {
        const std::string& text = control_.Text();
        if (key.isLetter()) {
            // The letter is not in the text yet, so the caret still stands right after the
            // backslash, which is where the name begins.
            prefixStart_ = caretPosition();
            showCompletionList(char(key.withCase()), key);
            armed_ = false;
        } else if (key.code == vk::kRight) {
            prefixStart_ = caretPosition();
            if (prefixStart_ < int(text.size()) && isAsciiLetter(text[std::size_t(prefixStart_)])) {
                showCompletionList(text[std::size_t(prefixStart_)], key);
                armed_ = false;
            }
        } else if (key.code == vk::kReturn || key.code == vk::kBack || key.code == vk::kLeft ||
                   key.code == vk::kUp || key.code == vk::kDown || key.isPrintable() ||
                   (key.code == vk::kOemBackslash && key.shift)) {
            // These keys end the wait for a command name. A key that matches none of the branches
            // leaves the assist armed, so the letter can still follow.
            armed_ = false;
        }
    }
    // Enter is left to Character, which accepts the entry and keeps the line break out of the
    // text.
    if (!wasShown || !listShown_ || key.code == vk::kReturn)
        return false;
    listShownKeyDown(key);
    // Up and Down move the highlight, never the caret.
    return key.code == vk::kUp || key.code == vk::kDown;
}

void InputAssist::listShownKeyDown(const AssistKey& key) {
    // The caret is read before the key acts, and d is the number of bytes typed so far: with "\se"
    // and the caret at its end, prefixStart is 1, p is 3 and d is 2.
    const int p = caretPosition();
    const int d = p - list_.prefixStart;
    const int end = wordEnd(true);
    if ((d >= 0 && key.code == vk::kRight && p < end) || (d >= 2 && key.code == vk::kLeft))
        step(key);
    if (key.code == vk::kUp || key.code == vk::kDown) {
        step(key);
    } else if (key.code == vk::kBack) {
        // With two or more bytes typed, a shorter name remains and is looked up again. With one,
        // the key takes the last letter away and the caret returns to the backslash, so the list
        // closes but the assist is armed for a new first letter.
        if (d >= 2) {
            step(key);
        } else if (d == 1) {
            closeList();
            armed_ = true;
        }
    } else if (key.code == vk::kLeft && d == 1) {
        closeList();
        armed_ = true;
        host_.recreateCaret();
    } else if (d >= 1 && key.isGraphic()) {
        // Misses add up while the list is open, and a later match does not clear them. The third
        // miss still leaves the list standing; the next graphic key closes it.
        if (misses_ < 3) {
            step(key);
        } else {
            closeList();
            armed_ = false;
        }
    } else if (key.code == vk::kRight || key.code == vk::kHome || key.code == vk::kEnd) {
        closeList();
        armed_ = false;
    }
}

bool InputAssist::Character(char typed) {
    if (!on_)
        return false;
    if (typed == '\\') {
        // A backslash begins a new name even while a list is open. closeList leaves armed_ alone,
        // so the order of these two steps does not matter.
        armed_ = true;
        if (listShown_)
            closeList();
        return false;
    }
    if (typed == '\r' && listShown_) {
        step(AssistKey{vk::kReturn});
        armed_ = false;
        return true;
    }
    return false;
}

void InputAssist::KeyUp() {
    if (!on_ || !listShown_)
        return;
    // By now the key has acted on the text, so this catches a caret that left the name in whatever
    // way. Standing right after the backslash counts as outside too, since no letter of the name
    // is left before it.
    int p = caretPosition();
    if (p <= list_.prefixStart || p > wordEnd(false)) {
        closeList();
        armed_ = false;
    }
}

bool InputAssist::Toggle() {
    if (!on_) {
        on_ = true;
    } else if (!listShown_) {
        on_ = false;
        armed_ = false;
    } else {
        closeList();
        armed_ = false;
    }
    return on_;
}

void InputAssist::Reset() {
    armed_ = false;
    if (listShown_)
        closeList();
    misses_ = 0;
}

void InputAssist::closeList() {
    // The state is cleared before the host is told, so a host that looks during listChanged finds
    // a closed, empty list. armed_ is not touched: whether a new name may begin at once is the
    // caller's choice.
    listShown_ = false;
    misses_ = 0;
    list_ = CompletionList();
    host_.listChanged();
}

void InputAssist::showCompletionList(char firstLetter, const AssistKey& key) {
    std::string file = host_.readCommandFile();
    if (file.empty())
        return;
    if (listShown_) {
        closeList();
        return;
    }
    std::vector<std::string> entries =
        CommandFile::Entries(CommandFile::Section(file), firstLetter,
                             CommandFile::MinimumLength(std::clamp(host_.minimumIndex(), 0, 5)));
    if (entries.empty()) {
        armed_ = false;
        misses_ = 0;
        return;
    }
    // Sorting and the width measurement both use the Shift_JIS bytes, before inDocumentEncoding
    // runs, so order and list width do not depend on the document's encoding.
    if (host_.abcOrder())
        std::sort(entries.begin(), entries.end());
    ListPlacementInput place;
    place.entryCount = int(entries.size());
    for (const std::string& entry : entries)
        place.longestEntry = std::max(place.longestEntry, int(entry.size()));
    list_ = CompletionList();
    list_.encoding = control_.encoding();
    list_.entries = inDocumentEncoding(std::move(entries), list_.encoding);
    list_.prefixStart = list_.prefixEnd = prefixStart_;
    // Runs while listShown_ is still false, so highlightPrefix sets the first highlight without
    // calling the host. The host gets a single listChanged below, once the geometry is known as
    // well.
    step(key);
    TextRect caret = control_.GetCaretRect();
    place.templateHeight = host_.listTemplateHeight();
    place.caretX = caret.left;
    place.caretY = caret.top;
    place.lineHeight = control_.GetMetrics().lineHeight();
    place.clientWidth = control_.GetClientWidth();
    place.clientHeight = control_.GetClientHeight();
    place.gutterWidth = control_.GetLeftMargin();
    list_.geometry = PlaceCompletionList(place);
    listShown_ = true;
    host_.listChanged();
}

bool InputAssist::moveHighlight(const AssistKey& key) {
    const int count = int(list_.entries.size());
    if ((key.code != vk::kDown && key.code != vk::kUp) || count < 2)
        return false;
    // The highlight wraps around: with 5 entries Down goes from 4 to 0 and Up from 0 to 4. From
    // -1, when nothing matched yet, Down gives 0 and Up gives 4.
    if (key.code == vk::kDown)
        list_.highlight = list_.highlight + 1 >= count ? 0 : list_.highlight + 1;
    else
        list_.highlight = list_.highlight <= 0 ? count - 1 : list_.highlight - 1;
    host_.listChanged();
    return true;
}

// The character a step adds to the typed name: the highest code from 15 to
// 127 among the keys down (so Shift alone gives 16), 1 for Right and -1 for
// Backspace or Left, which move over a character instead.
int InputAssist::stepCharacter(const AssistKey& key) const {
    if (key.code == vk::kBack || key.code == vk::kLeft)
        return -1;
    if (key.code == vk::kRight)
        return 1;
    int k = 0;
    // Virtual key codes of letters are 65 to 90 and those of Shift, Control and Alt are 16 to 18,
    // so the maximum picks the letter over a modifier held with it: Shift and S give 83, which
    // withCase then turns into the right case.
    for (int held : {key.code, key.shift ? vk::kShift : 0, key.control ? vk::kControl : 0,
                     key.alt ? vk::kAlt : 0}) {
        if (held >= 15 && held <= 127)
            k = std::max(k, held);
    }
    return AssistKey{k, key.shift, key.capsLock}.withCase();
}

// One step of the list, as each key gives it.
void InputAssist::step(const AssistKey& key) {
    if (key.code == vk::kReturn) {
        Accept();
        return;
    }
    if (moveHighlight(key))
        return;
    const int k = stepCharacter(key);
    const int q = charIndexAtCaret();
    const std::string& text = control_.Text();
    const int size = int(text.size());
    list_.lastKey = k;
    if (k == 1 || k == -1) {
        // The caret steps over a whole character of the text.
        const std::size_t from = std::size_t(std::clamp(q, 0, size));
        list_.prefixEnd = int(k == 1 ? control_.encoding().nextCharOffset(text, from)
                                     : control_.encoding().previousCharOffset(text, from));
        list_.lastKey = 0;
    } else {
        // The new character will stand at q, so the name will end at q + 1. With "\s" and the
        // caret at 2, typing "e" gives prefixEnd 3; the text from 1 to 2 is "s", and adding the
        // key makes "se". Backspace at the end of "\se" gives prefixEnd 2 and the name "s".
        list_.prefixEnd = q + 1;
    }
    if (list_.prefixStart >= list_.prefixEnd)
        return;
    const int start = std::min(list_.prefixStart, size);
    const int end = std::clamp(k > 1 ? list_.prefixEnd - 1 : list_.prefixEnd, start, size);
    std::string typed = text.substr(std::size_t(start), std::size_t(end - start));
    if (list_.lastKey > 0)
        typed += char(list_.lastKey);
    highlightPrefix(typed);
}

void InputAssist::highlightPrefix(const std::string& typed) {
    int found = findPrefix(list_.entries, typed);
    // A miss keeps the old highlight, so Enter still takes the last entry that matched.
    if (found < 0) {
        ++misses_;
        return;
    }
    list_.highlight = found;
    if (listShown_)
        host_.listChanged();
}

void InputAssist::Highlight(int index) {
    if (!listShown_ || index < 0 || index >= int(list_.entries.size()))
        return;
    list_.highlight = index;
    host_.listChanged();
}

void InputAssist::Accept() {
    // The insertion has to come before closeList, which resets list_ and with it the range to
    // replace. With no highlight nothing is inserted, but the list still closes.
    if (list_.highlight >= 0 && list_.highlight < int(list_.entries.size()))
        insertEntry(list_.entries[std::size_t(list_.highlight)]);
    armed_ = false;
    if (listShown_)
        closeList();
    misses_ = 0;
}

// The entry up to its description replaces the typed name; "begin{x}" also
// gets an empty line and "\end{x}", with the caret left after the entry.
void InputAssist::insertEntry(std::string entry) {
    // "begin{figure}%note" is cut to "begin{figure}"; substr(5) below then leaves "{figure}" for
    // the "\end" line. An entry that starts with "%" has no name and changes nothing.
    entry = entry.substr(0, entry.find('%'));
    if (entry.empty())
        return;
    control_.SetSel(list_.prefixStart, list_.prefixEnd);
    control_.ScrollCaret();
    control_.ReplaceSel(entry, true);
    if (!entry.starts_with("begin"))
        return;
    // Read between the two insertions, because the second one moves the caret past the "\end"
    // line.
    int afterEntry = control_.GetSel().start;
    control_.ReplaceSel("\r\n\r\n\\end" + entry.substr(5) + "\r\n", true);
    control_.SetSel(afterEntry, afterEntry);
}

} // namespace tsk
