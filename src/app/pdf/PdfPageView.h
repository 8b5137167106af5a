#pragma once

#include <QPdfView>
#include <QTimer>
#include <optional>

namespace tsk {

// A place on a page: the page counted from 0 and a point in PDF points
// from the page's top-left corner.
struct PagePoint {
    int page = 0;
    QPointF points;
};

// All pages one below the other, scrolled continuously, with zoom steps,
// page moves, a spot marked for a moment, and Ctrl+click telling where on
// which page it hit. QPdfView keeps its page layout to itself, so the view
// works it out again the same way from the properties it does show.
class PdfPageView : public QPdfView {
    Q_OBJECT

public:
    explicit PdfPageView(QWidget* parent = nullptr);

    // The page at the upper third of the view.
    int currentPage() const;
    void goToPage(int page);
    void previousPage() { goToPage(currentPage() - 1); }
    void nextPage() { goToPage(currentPage() + 1); }

    void fitWidth() { setZoomMode(ZoomMode::FitToWidth); }
    void fitPage() { setZoomMode(ZoomMode::FitInView); }
    void zoomIn() { zoomStep(1); }
    void zoomOut() { zoomStep(-1); }
    // Pixels per point over the screen's own resolution, whatever the mode.
    qreal shownZoom() const;

    // Scrolls `points` on `page` into the upper third of the view and marks
    // it for a moment.
    void showSpot(int page, const QRectF& points);
    bool marking() const { return markTimer_.isActive(); }

    // Where a point of the viewport falls, if on a page.
    std::optional<PagePoint> pagePointAt(QPoint viewportPosition) const;
    // A page's place in the viewport, in pixels.
    QRect pageRect(int page) const;

signals:
    // Ctrl+click on a page.
    void syncRequested(int page, QPointF points);
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal screenResolution() const;
    QSize pageSize(int page) const;
    // Each page's place in the whole scrolled area.
    QList<QRect> pageGeometries() const;
    void zoomStep(int direction);

    QTimer markTimer_;
    int markPage_ = -1;
    QRectF markPoints_;
    int lastPage_ = -1;
};

} // namespace tsk
