#include "frame/MenuIndicators.h"

#include "frame/MainFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>

namespace tsk {

MenuIndicators& MenuIndicators::of(MainFrame& frame) {
    if (auto* existing = frame.findChild<MenuIndicators*>())
        return *existing;
    return *new MenuIndicators(frame);
}

MenuIndicators::MenuIndicators(MainFrame& frame) : QWidget(&frame) {
    setObjectName(QStringLiteral("MenuIndicators"));
    QFont font(frame.english() ? QStringLiteral("Helv") : QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(10);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(12);
    for (int slot : {kMasterFile, kEncoding}) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("MenuIndicator%1").arg(slot));
        label->setFont(font);
        label->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
        layout->addWidget(label);
        slots_[std::size_t(slot)] = label;
    }
    frame.menuBar()->setCornerWidget(this, Qt::TopRightCorner);
    // Made after the window is on screen (at the opening of its file), a
    // corner widget stays hidden until told otherwise.
    show();
}

void MenuIndicators::setText(int slot, const QString& text) {
    slots_.at(std::size_t(slot))->setText(text);
    // The corner widget keeps the size it had when the bar was laid out.
    adjustSize();
    if (auto* bar = qobject_cast<QMenuBar*>(parentWidget()))
        bar->adjustSize();
}

QString MenuIndicators::text(int slot) const {
    return slots_.at(std::size_t(slot))->text();
}

} // namespace tsk
