/*
 * Converts between stored font records and QFont; going back to a record starts from the previous
 * one, so fields not set here keep their values.
 */
#include "view/FontConversion.h"

#include <QFontInfo>
#include <algorithm>
#include <cstdlib>

namespace tsk {

namespace {

constexpr long long kMaxPixelSize = 512;

} // namespace

QFont FontConversion::toQFont(const LogFont& font) {
    QFont result(QString::fromStdString(font.faceName));
    // The stored height may be any number; keep it to sizes a screen can show.
    result.setPixelSize(int(std::clamp(std::llabs(font.height), 1LL, kMaxPixelSize)));
    // Weight 0 counts as unset and becomes 400; others are clamped, so 1000 gives 900.
    result.setWeight(QFont::Weight(std::clamp(font.weight == 0 ? 400 : font.weight, 100, 900)));
    result.setItalic(font.italic != 0);
    result.setStyleHint(QFont::TypeWriter);
    return result;
}

LogFont FontConversion::fromQFont(const QFont& font, const LogFont& previous) {
    LogFont result = previous;
    // A font sized in points reports a pixelSize() of -1, so QFontInfo supplies the resolved size.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    result.height = -pixels;
    result.weight = font.weight();
    result.italic = font.italic() ? 1 : 0;
    result.faceName =
        TruncateCharacters(font.family().toStdString(), LogFont::kMaxFaceNameCharacters);
    return result;
}

} // namespace tsk
