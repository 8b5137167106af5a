/*
 * Puts off making an icon until it is first painted, measured or asked for a pixmap. Every such
 * request goes through icon(), which calls the maker once and keeps the result.
 */
#include "frame/DeferredIconEngine.h"

#include <QPainter>

namespace tsk {

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    return icon().pixmap(size, scale, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

QIconEngine* DeferredIconEngine::clone() const {
    // Copies the maker, the icon and the flag: a clone taken before first use makes its own icon
    // later, one taken afterwards shares the finished one.
    return new DeferredIconEngine(*this);
}

const QIcon& DeferredIconEngine::icon() {
    // A flag rather than a test for a null icon, so a maker that returns an empty icon is not run
    // again.
    if (!made_) {
        icon_ = make_();
        made_ = true;
    }
    return icon_;
}

} // namespace tsk
