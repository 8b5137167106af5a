#pragma once

#include "text/TextControl.h"
#include "text/display/DisplayList.h"
#include "view/PreeditLayout.h"
#include "view/QtTextMetrics.h"
#include "view/ServerSyncAhead.h"
#include "view/TextPainter.h"

#include <QAbstractScrollArea>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace tsk {

// How the owner wants the text shown: colours, the overlay over the text,
// the gutter and the caret-row underline.
struct DisplaySettings {
    ColorSet colours = ColorSet{};
    bool colouring = false; // the overlay: coloured characters and marks
    bool texAware = false;
    bool calcMode = false;
    bool english = false;
    int lineNumberMode = 0;
    bool calcRuler = false; // the top row is the calculation ruler's
    int tabWidth = 8;
    bool underline = false;
};

// The editor window over a core TextControl: paints the visible rows, the
// selection and the caret, and turns keys, mouse, input methods and the
// clipboard into TextControl calls. It keeps no copy of the text.
class TextControlWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextControlWidget(const QFont& font, QWidget* parent = nullptr);
    ~TextControlWidget() override;

    TextControl& control() { return *control_; }
    const TextControl& control() const { return *control_; }

    void setTextFont(const QFont& font);
    const QFont& textFont() const { return metrics_->font(); }

    // Inserts bytes of the text's encoding at the selection as typing does;
    // false (with a beep) when read-only or past the size limit.
    bool typeBytes(std::string_view bytes);
    // Inserts Unicode text as typing does; refused with a beep when the
    // text's encoding cannot hold a character of it.
    bool typeText(const QString& text);
    // Whether the key types its text: a printable character (one above
    // U+FFFF included) without Ctrl or Alt.
    static bool typesText(const QKeyEvent& event);

    void cut();
    void copy();
    void paste();
    void selectAll();

    // Called for every refused input; QApplication::beep unless replaced.
    std::function<void()> beep;

    // Syncs scroll bars and repaints what changed since the last paint.
    void refresh();

    void setDisplaySettings(const DisplaySettings& settings);
    const DisplaySettings& displaySettings() const { return settings_; }
    // What is drawn for the visible rows now, the composition included.
    const DisplayList& displayList() const;
    // The text being composed in an input method (empty when none).
    const QString& preedit() const { return preedit_; }

    // Painters over the text (marks, rulers), called after the text is drawn
    // with the font set, in the order they were added.
    using Overlay = std::function<void(QPainter&)>;
    void addOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

signals:
    void caretMoved();
    // The input method began composing (true) or a key came in directly.
    void inputMethodUsed(bool composing);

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
    // Puts an input method's committed text into the document.
    virtual void commitText(const QString& text) { typeText(text); }

private:
    // What the screen shows, to repaint only the rows that change.
    struct PaintedState {
        int firstLine = -1;
        int horizontalScroll = 0;
        int lineCount = 0;
        int leftMargin = 0;
        int rectTop = 0;
        int caretRow = -1;
        int selectionFirstRow = -1;
        int selectionLastRow = -1;
        bool operator==(const PaintedState&) const = default;
    };

    PaintedState currentState() const;
    void scheduleRepaint();
    void addRows(QRegion& region, int firstRow, int lastRow) const;
    void noteChange(const TextChange& change);
    void rebuildPainter();
    DisplayOptions displayOptions() const;
    const DisplayList& displayListOf(RowSpan rows) const;
    RowSpan rowsIn(const QRect& area) const;
    TextColours textColours() const;
    QRect caretRect() const;
    bool showsUnderline() const;
    void paintGutter(QPainter& painter, const QRect& area);
    void paintPreeditDecorations(QPainter& painter, bool underlines);
    void paintCaret(QPainter& painter);
    void blinkCaret();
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
    std::unique_ptr<TextPainter> painter_;
    DisplaySettings settings_;
    QString preedit_;
    QList<QInputMethodEvent::Attribute> preeditAttributes_;
    // Built on demand and dropped by every refresh.
    mutable std::optional<DisplayList> list_;
    mutable std::optional<PreeditLayout> preeditLayout_;
    mutable PaintedState listState_;
    mutable RowSpan listRows_;
    PaintedState painted_;
    std::optional<std::pair<int, int>> changedRows_;
    bool fullRepaint_ = true;
    ServerSyncAhead* serverSync_;
    QTimer blinkTimer_;
    bool caretShown_ = true;
    int desiredX_ = -1;
    bool dragging_ = false;
    QPoint dragPoint_;
    QTimer dragScroll_;
    bool syncing_ = false;
};

} // namespace tsk
