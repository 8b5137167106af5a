#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tsk {

// Turns a program's output bytes into text as they arrive. TeX Live writes
// the terminal in the locale's encoding (UTF-8 here), but may echo Shift-JIS
// source lines; once the bytes stop being UTF-8 the rest of the run is read
// as CP932. A run that reads its files as UTF-8 stays UTF-8: a stray byte
// shows as U+FFFD on its own. A character split between two reads waits for
// its other bytes.
class ConsoleDecoder {
public:
    ConsoleDecoder() = default;
    explicit ConsoleDecoder(bool utf8Run) : utf8Run_(utf8Run) {}

    QString decode(std::string_view bytes);
    // Whatever is still held back, as it stands.
    QString flush();

private:
    QString take(std::size_t length);

    std::string pending_;
    bool utf8Run_ = false;
    bool cp932_ = false;
};

} // namespace tsk
