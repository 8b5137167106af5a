#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>

namespace tsk {

// An icon made the first time it is drawn or measured. A window with many
// buttons then shows without rendering every drawing first, and the buttons
// of bars that stay hidden never render theirs.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    const QIcon& icon();

    std::function<QIcon()> make_;
    QIcon icon_;
    bool made_ = false;
};

} // namespace tsk
