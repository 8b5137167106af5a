#pragma once

#include "assist/AssistKey.h"
#include "assist/ListGeometry.h"
#include "text/TextEncoding.h"
#include "view/CaretTracker.h"

#include <string>
#include <vector>

namespace tsk {

class TextControl;

// What the input assist needs of its view and settings, and what it tells it.
class AssistHost {
public:
    virtual ~AssistHost() = default;
    // The whole command file, or an empty text when it cannot be read.
    virtual std::string readCommandFile() = 0;
    // List order: false = file order, true = ascending.
    virtual bool abcOrder() = 0;
    // Radio index 0-5 of the shortest listed command (index + 2 letters).
    virtual int minimumIndex() = 0;
    // The list's client height as designed, in pixels.
    virtual int listTemplateHeight() = 0;
    // The list opened, closed, or its highlight moved.
    virtual void listChanged() = 0;
    // The caret must be drawn anew (after the list closed under it).
    virtual void recreateCaret() {}
};

// The completion list while it is shown: its entries, the highlighted one,
// the typed name it completes and where it is placed.
struct CompletionList {
    // The command file's entries (text before the tab) in the document's
    // encoding: converted from Shift_JIS for a UTF-8 document.
    std::vector<std::string> entries;
    TextEncoding encoding;
    int highlight = -1;
    int prefixStart = 0; // right after the backslash
    int prefixEnd = 0;   // end of the typed name, after the last step
    int lastKey = 0;     // character of the last step, 0 for none
    ListGeometry geometry;
};

// The TeX input assist of one view: typing a backslash arms it, the first
// letter after it opens the list of commands beginning with that letter,
// further keys move the highlight to the first entry beginning with the typed
// name, Enter (or a double-click) replaces the name with the entry, and
// "begin..." entries bring their "\end..." line along.
//
// The view calls KeyDown first in its key-press handling, Character for the
// character the key types (before it reaches the text), and KeyUp after its
// own key-release handling. A true return keeps the key from the text.
class InputAssist {
public:
    InputAssist(TextControl& control, AssistHost& host) : control_(control), host_(host) {}

    bool isOn() const { return on_; }
    void setOn(bool on);
    bool isArmed() const { return armed_; }
    bool isListShown() const { return listShown_; }
    int misses() const { return misses_; }
    const CompletionList& list() const { return list_; }

    bool KeyDown(const AssistKey& key);
    bool Character(char typed);
    void KeyUp();

    // The switch: off -> on; on without a list -> off; with a list the list
    // only closes. Returns the switch.
    bool Toggle();
    // Accepts the highlighted entry (a double-click on it).
    void Accept();
    // Highlights an entry clicked in the list.
    void Highlight(int index);
    // Closes the list and forgets a typed backslash (the view was set up anew).
    void Reset();

private:
    void showCompletionList(char firstLetter, const AssistKey& key);
    void step(const AssistKey& key);
    bool moveHighlight(const AssistKey& key);
    int stepCharacter(const AssistKey& key) const;
    void highlightPrefix(const std::string& typed);
    void closeList();
    void listShownKeyDown(const AssistKey& key);
    int caretPosition();
    int charIndexAtCaret() const;
    int wordEnd(bool atKeyDown) const;
    void insertEntry(std::string entry);

    TextControl& control_;
    AssistHost& host_;
    CaretTracker caret_;
    bool on_ = false;
    bool armed_ = false;
    bool listShown_ = false;
    int misses_ = 0;
    int prefixStart_ = 0;
    CompletionList list_;
};

} // namespace tsk
