#pragma once

namespace tsk {

class TextControl;

struct CaretPosition {
    int column = 0;   // bytes from the start of the caret's row
    int position = 0; // the selection start
    bool operator==(const CaretPosition&) const = default;
};

// The caret position as the view reports it. The caret is measured only
// while it is inside the client area; otherwise the last values measured
// stand (they start at 0).
class CaretTracker {
public:
    CaretPosition GetCaretPosition(const TextControl& control);
    CaretPosition LastGood() const { return lastGood_; }

    // The character at a client point; -1 unless the point is strictly
    // inside the client area.
    static int CharFromPoint(const TextControl& control, int x, int y);

private:
    CaretPosition lastGood_;
};

} // namespace tsk
