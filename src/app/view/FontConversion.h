#pragma once

#include "view/LogFont.h"

#include <QFont>

namespace tsk {

// Stored font records and Qt fonts: the height is the pixel size (negative
// heights are character heights, as stored), the weight is shared (100-900).
class FontConversion {
public:
    static QFont toQFont(const LogFont& font);
    static LogFont fromQFont(const QFont& font, const LogFont& previous);
};

} // namespace tsk
