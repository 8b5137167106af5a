/*
 * Holds the process-wide pair of tags, created on first use.
 */
#include "tex/EncodingTags.h"

namespace tsk {

EncodingTags& EncodingTags::process() {
    static EncodingTags tags;
    return tags;
}

} // namespace tsk
