#pragma once

namespace tsk {

// A key as the input assist sees it: the platform-neutral virtual-key code of
// the key pressed (letters 'A'-'Z', digits '0'-'9', the codes below) and the
// keys held with it. The assist's rules are stated in these codes: a code
// read as a character decides whether a key counts as printable or graphic.
struct AssistKey {
    int code = 0;
    bool shift = false;
    bool capsLock = false;
    bool control = false;
    bool alt = false;

    // Letter keys give lower case with Shift up and Caps Lock off, or with
    // both; upper case otherwise. Other codes are returned unchanged.
    int withCase() const {
        bool lower = shift == capsLock;
        return lower && code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
    }
    bool isLetter() const { return code >= 'A' && code <= 'Z'; }
    // Space and the codes 0x21-0x7E (among them Page Up to Down, Insert,
    // Delete, digits, the numeric pad and function keys), and 0xA1-0xDF
    // (the punctuation keys, half-width kana on a Japanese system).
    bool isPrintable() const { return code == 0x20 || isGraphic(); }
    bool isGraphic() const {
        return (code > 0x20 && code < 0x7F) || (code >= 0xA1 && code <= 0xDF);
    }
};

namespace vk {
constexpr int kBack = 0x08;
constexpr int kTab = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kAlt = 0x12;
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kEnd = 0x23;
constexpr int kHome = 0x24;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
constexpr int kInsert = 0x2D;
constexpr int kDelete = 0x2E;
constexpr int kNumpad0 = 0x60;
constexpr int kF1 = 0x70;
// The key left of the right Shift on a Japanese keyboard ("\" and "_").
constexpr int kOemBackslash = 0xE2;
} // namespace vk

} // namespace tsk
