/*
 * Moves a window to a wanted outer rectangle although its frame margins become known only after it
 * is shown. place() keeps the request and apply() fits it to the screens and converts it to a
 * position and an inner size. The event filter applies it again whenever the margins have changed,
 * and drops the request once the window stands where it was put with a real frame. From then on
 * the user's own moves are not disturbed.
 */
#include "frame/FramePlacement.h"

#include "view/WindowPlacementRules.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tsk {

FramePlacement::FramePlacement(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

std::vector<Placement> FramePlacement::availableScreens() {
    std::vector<Placement> screens;
    // The primary screen goes first, and the loop below skips it so that it is not listed twice.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        QRect area = primary->availableGeometry();
        screens.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen())
            continue;
        QRect area = screen->availableGeometry();
        screens.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return screens;
}

QSize FramePlacement::minimumWindow() const {
    int caption = window_.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // A title bar of 24 gives 112 by 27, one of 40 gives 160 by 40.
    return {std::max(caption * 4, 112), std::max(caption, 27)};
}

void FramePlacement::place(Placement frame) {
    requested_ = frame;
    apply();
}

Placement FramePlacement::current() const {
    QRect frame = window_.frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

QMargins FramePlacement::frameMargins() const {
    QWindow* handle = window_.windowHandle();
    // Empty margins stand for "not framed yet".
    return handle && window_.isVisible() ? handle->frameMargins() : QMargins();
}

void FramePlacement::apply() {
    appliedMargins_ = frameMargins();
    // No smaller than the style's minimum nor than the window's own layout.
    QSize frameExtra(appliedMargins_.left() + appliedMargins_.right(),
                     appliedMargins_.top() + appliedMargins_.bottom());
    // The layout's minimum is an inner size, so the margins are added before it is compared with
    // the outer minimum.
    QSize least = minimumWindow().expandedTo(
        window_.minimumSizeHint().expandedTo(window_.minimumSize()) + frameExtra);
    placed_ = WindowPlacementRules::FitToScreens(*requested_, availableScreens(), least.width(),
                                                 least.height());
    Placement frame = placed_;
    // A window's position is its frame's; its size is the inner area's.
    window_.move(frame.x, frame.y);
    // An outer width of 800 with side margins of 4 each leaves an inner width of 792.
    window_.resize(frame.width - appliedMargins_.left() - appliedMargins_.right(),
                   frame.height - appliedMargins_.top() - appliedMargins_.bottom());
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && requested_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            // Empty margins never end the request, even if the rectangle already matches, because
            // the real frame may still come.
            if (frameMargins() != appliedMargins_)
                apply();
            else if (current() == placed_ && !appliedMargins_.isNull())
                requested_.reset();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tsk
