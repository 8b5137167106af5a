#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace tsk {

class MainFrame;

// The small texts at the right end of the menu bar: the registered master
// file (slot 0) and the document's encoding (slot 1).
class MenuIndicators : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMasterFile = 0;
    static constexpr int kEncoding = 1;

    // The frame's indicators, made on first use.
    static MenuIndicators& of(MainFrame& frame);

    void setText(int slot, const QString& text);
    QString text(int slot) const;

private:
    explicit MenuIndicators(MainFrame& frame);

    std::array<QLabel*, 2> slots_{};
};

} // namespace tsk
