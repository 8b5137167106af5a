/*
 * Sizes the completion list from its entries, then fits it around the caret inside the text
 * window.
 */
#include "assist/ListGeometry.h"

#include <algorithm>

namespace tsk {

ListGeometry PlaceCompletionList(const ListPlacementInput& in) {
    const int n = in.entryCount;
    const int h = in.templateHeight;
    ListGeometry list;
    // With a template height of 100, 2 entries give 30, 10 give 122 and 20 give 240, before the
    // cut to the available room.
    list.height = n < 3 ? (n + 1) * h / 10 : n < 20 ? (n + 1) * h / 9 : (n + 4) * h / 10;
    list.width = in.longestEntry < 10 ? 2 * 7 * in.longestEntry : 2 * 5 * in.longestEntry;
    int room = std::max(in.caretY, in.clientHeight - in.caretY - in.lineHeight);
    list.height = std::min(list.height, room);
    if (in.caretX + list.width < in.clientWidth)
        list.x = in.caretX - in.lineHeight / 2;
    else if (in.caretX - list.width + 20 >= in.gutterWidth - 10)
        list.x = in.caretX - list.width + 20;
    else
        list.x = in.gutterWidth - 10;
    // The flip above the caret relies on height already being cut to room.
    list.y = in.caretY + list.height < in.clientHeight ? in.caretY + in.lineHeight
                                                       : in.caretY - list.height;
    return list;
}

} // namespace tsk
