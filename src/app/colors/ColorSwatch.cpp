/*
 * A button painted as one flat area. It reads its colour through a pointer at each paint, so the
 * colour must outlive it and a change needs update().
 */
#include "colors/ColorSwatch.h"

#include <QPainter>

namespace tsk {

QColor toQColor(ColorRef color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

ColorRef fromQColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

ColorSwatch::ColorSwatch(ColorRef* color, QSize size, QWidget* parent)
    : QPushButton(parent), color_(color) {
    setFixedSize(size);
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), toQColor(*color_));
}

} // namespace tsk
