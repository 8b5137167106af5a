#pragma once

#include "QtTextMetrics.h"
#include "text/TextControl.h"

#include <QAbstractScrollArea>
#include <QTimer>
#include <functional>
#include <memory>

namespace tsk {

// The editor window over a core TextControl: paints the visible rows, the
// selection and the caret, and turns keys, mouse, input methods and the
// clipboard into TextControl calls. It keeps no copy of the text.
class TextControlWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextControlWidget(QWidget* parent = nullptr);
    ~TextControlWidget() override;

    TextControl& control() { return *control_; }
    const TextControl& control() const { return *control_; }

    void setTextFont(const QFont& font);
    const QFont& textFont() const { return metrics_->font(); }

    // Inserts CP932 bytes at the selection as typing does; false (with a
    // beep) when read-only or past the size limit.
    bool typeBytes(std::string_view bytes);
    // Inserts Unicode text as typing does; refused with a beep when CP932
    // cannot hold a character of it.
    bool typeText(const QString& text);

    void cut();
    void copy();
    void paste();
    void selectAll();

    // Called for every refused input; QApplication::beep unless replaced.
    std::function<void()> beep;

    // Syncs scroll bars and repaints after the control changed.
    void refresh();

    // Painters over the text (marks, rulers), called after the text is drawn
    // with the font set, in the order they were added.
    using Overlay = std::function<void(QPainter&)>;
    void addOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

signals:
    void caretMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Moves the caret for a navigation key; false when the key is not one.
    bool navigate(QKeyEvent* event);
    bool deleteCharacter(bool backwards);
    void moveCaret(int offset, bool extend);

private:
    void paintRow(QPainter& painter, const DisplayRow& row);
    void paintCaret(QPainter& painter);
    void syncScrollBars();
    void moveVertically(int lines, bool extend);
    int hitOffset(const QPoint& point) const;
    void ensureCaretVisibleHorizontally();
    bool handleShortcut(QKeyEvent* event);
    // -1 above the text, 1 below it, 0 inside, for the last drag position.
    int dragDirection() const;
    void dragScrollStep();

    std::vector<Overlay> overlays_;
    std::unique_ptr<QtTextMetrics> metrics_;
    std::unique_ptr<TextControl> control_;
    QString preedit_;
    int desiredX_ = -1;
    bool dragging_ = false;
    QPoint dragPoint_;
    QTimer dragScroll_;
    bool syncing_ = false;
};

} // namespace tsk
