#pragma once

#include "assist/AssistKey.h"

class QKeyEvent;

namespace tsk {

// The input assist's view of a Qt key: letters, digits, editing and function
// keys by their virtual-key codes; punctuation by the key of a Japanese
// keyboard that types it, so that the assist's rules for printable and
// graphic keys hold. Caps Lock is read back from the letter typed.
AssistKey toAssistKey(const QKeyEvent& event);

// The character a key types that the assist looks at: a backslash or a
// carriage return (Enter); 0 for every other key.
char assistCharacter(const QKeyEvent& event);

} // namespace tsk
