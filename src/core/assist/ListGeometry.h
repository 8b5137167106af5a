#pragma once

namespace tsk {

// Where the completion list goes, in client pixels of the text window.
struct ListGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ListGeometry&) const = default;
};

// What the list's size and place depend on.
struct ListPlacementInput {
    int entryCount = 0;
    int longestEntry = 0;   // bytes
    int templateHeight = 0; // the list's client height as designed
    int caretX = 0;
    int caretY = 0;
    int lineHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int gutterWidth = 0;
};

// Height grows with the entries, width with the longest one; the list is cut
// to the room above or below the caret (the larger), put under the caret when
// it fits there, else above it, and moved left when it would pass the right
// edge, but not into the gutter.
ListGeometry PlaceCompletionList(const ListPlacementInput& in);

} // namespace tsk
