#pragma once

#include "text/ColorSet.h"

#include <QPushButton>

namespace tsk {

QColor toQColor(ColorRef color);
ColorRef fromQColor(const QColor& color);

// A button that is nothing but its colour: clicking it chooses another.
class ColorSwatch : public QPushButton {
    Q_OBJECT

public:
    ColorSwatch(ColorRef* color, QSize size, QWidget* parent);

    ColorRef color() const { return *color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef* color_;
};

} // namespace tsk
