#pragma once

#include "settings/WindowPlacement.h"

#include <QMargins>
#include <QObject>
#include <optional>
#include <vector>

class QWidget;

namespace tsk {

// Places a top-level window by its outer frame rectangle, the one stored
// between runs, so that a placement read back from the window is the one
// given. Before the window manager has framed the window its margins are
// unknown; the placement is applied again once they are.
class FramePlacement : public QObject {
    Q_OBJECT

public:
    explicit FramePlacement(QWidget& window);

    // Fits `frame` onto the available screens and moves the window there.
    void place(Placement frame);
    // The window's outer rectangle.
    Placement current() const;
    // The smallest window the style allows, standing in for the system minimum.
    QSize minimumWindow() const;
    // The desktop areas of all screens, without panels.
    static std::vector<Placement> availableScreens();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    QMargins frameMargins() const;

    QWidget& window_;
    // What was asked for, until the window stands there with its frame.
    std::optional<Placement> requested_;
    Placement placed_;
    QMargins appliedMargins_;
};

} // namespace tsk
