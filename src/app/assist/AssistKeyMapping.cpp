/*
 * Translates Qt key events into the virtual-key codes and single characters the input assist works
 * with. A key is first matched by its Qt key value; if that gives no code, the character it typed
 * is looked up, on the keypad or on the Japanese layout. Code 0 stands for a key with no match.
 */
#include "assist/AssistKeyMapping.h"

#include <QKeyEvent>
#include <string_view>

namespace tsk {

namespace {

int keyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return vk::kBack;
    case Qt::Key_Tab:
        return vk::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::kReturn;
    case Qt::Key_Shift:
        return vk::kShift;
    case Qt::Key_Control:
        return vk::kControl;
    case Qt::Key_Alt:
        return vk::kAlt;
    case Qt::Key_Escape:
        return vk::kEscape;
    case Qt::Key_Space:
        return vk::kSpace;
    case Qt::Key_PageUp:
        return vk::kPageUp;
    case Qt::Key_PageDown:
        return vk::kPageDown;
    case Qt::Key_End:
        return vk::kEnd;
    case Qt::Key_Home:
        return vk::kHome;
    case Qt::Key_Left:
        return vk::kLeft;
    case Qt::Key_Up:
        return vk::kUp;
    case Qt::Key_Right:
        return vk::kRight;
    case Qt::Key_Down:
        return vk::kDown;
    case Qt::Key_Insert:
        return vk::kInsert;
    case Qt::Key_Delete:
        return vk::kDelete;
    default:
        break;
    }
    // Letters and function keys are consecutive in Qt, so an offset is enough: Key_C is two past
    // Key_A and gives 'C', whether or not Shift is held.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vk::kF1 + (key - Qt::Key_F1);
    // Digits and punctuation end here on purpose; toAssistKey then tries the typed character.
    return 0;
}

// Keys of the Japanese keyboard by the characters they type, unshifted and
// shifted: the digit row and the punctuation keys.
int japaneseKeyOf(char typed) {
    // The position in the string gives the digit key: '&' is at index 5 and so belongs to key '6'.
    constexpr std::string_view kShiftedDigits = "!\"#$%&'()";
    if (std::size_t at = kShiftedDigits.find(typed); at != std::string_view::npos)
        return '1' + int(at);
    if (typed >= '0' && typed <= '9')
        return typed;
    struct Key {
        std::string_view chars;
        int code;
    };
    // Both characters of a key share one code, so ';' and '+' each give 0xBB.
    static constexpr Key kKeys[] = {{":*", 0xBA},  {";+", 0xBB}, {",<", 0xBC}, {"-=", 0xBD},
                                    {".>", 0xBE},  {"/?", 0xBF}, {"@`", 0xC0}, {"[{", 0xDB},
                                    {"\\|", 0xDC}, {"]}", 0xDD}, {"^~", 0xDE}, {"_", 0xE2}};
    for (const Key& key : kKeys) {
        if (key.chars.find(typed) != std::string_view::npos)
            return key.code;
    }
    return 0;
}

int keypadCodeOf(char typed) {
    if (typed >= '0' && typed <= '9')
        return vk::kNumpad0 + (typed - '0');
    constexpr std::string_view kOperators = "*+,-./";
    std::size_t at = kOperators.find(typed);
    // The operators have consecutive codes in the order of the string: '*' gives 0x6A and '/', at
    // index 5, gives 0x6F.
    return at == std::string_view::npos ? 0 : 0x6A + int(at);
}

} // namespace

AssistKey toAssistKey(const QKeyEvent& event) {
    AssistKey key;
    Qt::KeyboardModifiers modifiers = event.modifiers();
    key.shift = modifiers & Qt::ShiftModifier;
    key.control = modifiers & Qt::ControlModifier;
    key.alt = modifiers & Qt::AltModifier;
    QString text = event.text();
    // Only a single ASCII character counts. Empty text, longer text and Japanese characters give
    // 0, which skips the lookups by character.
    char typed = text.size() == 1 && text.at(0).unicode() < 0x80 ? char(text.at(0).unicode()) : 0;
    key.code = keyCodeOf(event.key());
    if (key.code == 0 && typed)
        key.code = (modifiers & Qt::KeypadModifier) ? keypadCodeOf(typed) : japaneseKeyOf(typed);
    if (key.isLetter() && typed) {
        bool lower = typed >= 'a' && typed <= 'z';
        // The event's modifiers do not include Caps Lock, so it is inferred from letter case
        // against Shift: 'A' without Shift or 'a' with Shift means it is on, while 'A' with Shift
        // means it is off.
        key.capsLock = lower ? key.shift : !key.shift;
    }
    return key;
}

// Return and Enter are recognised by key, whatever text they carry. Apart from them only a lone
// backslash gives a character; other keys give 0.
char assistCharacter(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return '\r';
    return event.text() == QStringLiteral("\\") ? '\\' : 0;
}

} // namespace tsk
