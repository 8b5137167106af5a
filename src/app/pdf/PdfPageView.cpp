/*
 * Works out where each page lies in the scrolled area, in pixels, and derives page numbers, hit
 * tests, jumps, zoom and the marked spot from that. pageSize() sizes one page for the current zoom
 * mode, pageGeometries() stacks the pages, and pageRect() shifts a page by the scroll bars into
 * the viewport. The layout is worked out afresh at each call, so it follows zoom and window size.
 * It has to agree with what QPdfView draws, or marks and clicks land beside the page.
 */
#include "pdf/PdfPageView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>

namespace tsk {

namespace {

// Keep these ascending: zoomStep() searches forwards for the next larger step and backwards for
// the next smaller one.
constexpr std::array<qreal, 15> kZoomSteps{0.25, 0.33, 0.5,  0.67, 0.75, 0.9, 1.0, 1.1,
                                           1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0};
constexpr int kMarkMilliseconds = 1500;
constexpr int kPageGap = 8;

} // namespace

PdfPageView::PdfPageView(QWidget* parent) : QPdfView(parent) {
    setObjectName(QStringLiteral("PdfPageView"));
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    setPageSpacing(kPageGap);
    setDocumentMargins(QMargins(kPageGap, kPageGap, kPageGap, kPageGap));
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent() draws the mark only while this timer runs. A single-shot timer is already
    // inactive when it fires, so the update it triggers paints the view without the mark.
    markTimer_.setSingleShot(true);
    markTimer_.setInterval(kMarkMilliseconds);
    connect(&markTimer_, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
}

// QPdfView's own scale: the screen's logical resolution over 72 points.
qreal PdfPageView::screenResolution() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInch() : 96.0) / 72.0;
}

QSize PdfPageView::pageSize(int page) const {
    const QSizeF points = document()->pagePointSize(page);
    const QMargins margins = documentMargins();
    const QSize area = viewport()->size();
    if (zoomMode() == ZoomMode::Custom)
        return (points * screenResolution() * zoomFactor()).toSize();
    // The fit modes start from the page rounded to whole pixels at zoom 1 and scale that. A page
    // of 595 x 842 points at 96 dpi gives 793 x 1123; in a viewport 816 wide with margins of 8 the
    // factor is 800 / 793 and the result 800 x 1133.
    QSize size = (points * screenResolution()).toSize();
    if (size.isEmpty())
        return size;
    if (zoomMode() == ZoomMode::FitToWidth)
        return size *
               (qreal(area.width() - margins.left() - margins.right()) / qreal(size.width()));
    const QSize room = area + QSize(-margins.left() - margins.right(), -pageSpacing());
    return size.scaled(room, Qt::KeepAspectRatio);
}

QList<QRect> PdfPageView::pageGeometries() const {
    QList<QRect> pages;
    QPdfDocument* pdf = document();
    if (!pdf || pdf->status() != QPdfDocument::Status::Ready)
        return pages;
    const QMargins margins = documentMargins();
    int totalWidth = 0;
    for (int page = 0; page < pdf->pageCount(); ++page) {
        pages.append(QRect(QPoint(0, 0), pageSize(page)));
        totalWidth = std::max(totalWidth, pages.back().width());
    }
    totalWidth += margins.left() + margins.right();
    int y = margins.top();
    for (QRect& page : pages) {
        // Each page is centred in the viewport or in the widest page plus margins, whichever is
        // wider.
        page.moveTopLeft(QPoint((std::max(totalWidth, viewport()->width()) - page.width()) / 2, y));
        y += page.height() + pageSpacing();
    }
    return pages;
}

QRect PdfPageView::pageRect(int page) const {
    QList<QRect> pages = pageGeometries();
    if (page < 0 || page >= pages.size())
        return {};
    return pages[page].translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

std::optional<PagePoint> PdfPageView::pagePointAt(QPoint viewportPosition) const {
    QList<QRect> pages = pageGeometries();
    for (int page = 0; page < pages.size(); ++page) {
        QRect shown = pageRect(page);
        if (!shown.contains(viewportPosition))
            continue;
        // Pixels per point. A page 595 points wide and shown 800 pixels wide has a scale of about
        // 1.34, so a click 400 pixels from its left edge gives x = 297.5.
        qreal scale = shown.width() / document()->pagePointSize(page).width();
        return PagePoint{page, QPointF(viewportPosition - shown.topLeft()) / scale};
    }
    return std::nullopt;
}

int PdfPageView::currentPage() const {
    QList<QRect> pages = pageGeometries();
    // The last page that starts at or above the probe wins, so the gap below a page still counts
    // as that page. With the bar at 1000 and a viewport 600 high the probe is 1200; a second page
    // starting at 1149 is then current, index 1.
    int probe = verticalScrollBar()->value() + viewport()->height() / 3;
    int current = 0;
    for (int page = 0; page < pages.size(); ++page) {
        if (pages[page].top() <= probe)
            current = page;
    }
    return current;
}

void PdfPageView::goToPage(int page) {
    QList<QRect> pages = pageGeometries();
    if (pages.isEmpty())
        return;
    // The clamp lets previousPage() and nextPage() run past either end.
    page = std::clamp(page, 0, int(pages.size()) - 1);
    verticalScrollBar()->setValue(pages[page].top() - documentMargins().top());
}

qreal PdfPageView::shownZoom() const {
    // Measured from the first page's pixel width, because zoomFactor() does not follow the fit
    // modes.
    QList<QRect> pages = pageGeometries();
    if (pages.isEmpty())
        return zoomFactor();
    return pages[0].width() / (document()->pagePointSize(0).width() * screenResolution());
}

// The next step of the zoom table; the part of the page in the upper third
// of the view stays there.
void PdfPageView::zoomStep(int direction) {
    qreal shown = shownZoom();
    qreal next = shown;
    if (direction > 0) {
        // The measured zoom comes from rounded pixels, so a step within 1% counts as already
        // reached. From 1.0 the next step up is 1.1, but from 1.095 it is 1.25, since 1.1 is below
        // the limit of about 1.106.
        auto step = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                 [shown](qreal zoom) { return zoom > shown * 1.01; });
        next = step == kZoomSteps.end() ? kZoomSteps.back() : *step;
    } else {
        auto step = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                 [shown](qreal zoom) { return zoom < shown * 0.99; });
        next = step == kZoomSteps.rend() ? kZoomSteps.front() : *step;
    }
    int third = viewport()->height() / 3;
    int probe = verticalScrollBar()->value() + third;
    // The zoom is set before the bar moves, as a value beyond the old range would be cut off. From
    // 1.0 to 1.25 with the bar at 1000 and a viewport 600 high, the probe goes from 1200 to 1500
    // and the bar to 1300.
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(next);
    verticalScrollBar()->setValue(int(probe * next / shown) - third);
}

void PdfPageView::showSpot(int page, const QRectF& points) {
    QList<QRect> pages = pageGeometries();
    if (page < 0 || page >= pages.size())
        return;
    const QRect& geometry = pages[page];
    qreal scale = geometry.width() / document()->pagePointSize(page).width();
    verticalScrollBar()->setValue(int(geometry.top() + points.top() * scale) -
                                  viewport()->height() / 3);
    int left = int(geometry.left() + points.left() * scale);
    int right = int(geometry.left() + points.right() * scale);
    QScrollBar* across = horizontalScrollBar();
    if (left < across->value() || right > across->value() + viewport()->width())
        across->setValue(left - kPageGap);
    markPage_ = page;
    markPoints_ = points;
    // Starting a running timer restarts it, so a new spot gets its full time.
    markTimer_.start();
    viewport()->update();
}

void PdfPageView::paintEvent(QPaintEvent* event) {
    QPdfView::paintEvent(event);
    if (!marking())
        return;
    QRect page = pageRect(markPage_);
    if (page.isEmpty())
        return;
    qreal scale = page.width() / document()->pagePointSize(markPage_).width();
    QRectF spot(page.topLeft() + markPoints_.topLeft() * scale, markPoints_.size() * scale);
    QPainter painter(viewport());
    painter.fillRect(spot.adjusted(-2, -2, 2, 2), QColor(255, 200, 0, 90));
    painter.setPen(QPen(QColor(230, 60, 0), 2));
    painter.drawRect(spot.adjusted(-2, -2, 2, 2));
}

void PdfPageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        if (auto hit = pagePointAt(event->position().toPoint()))
            emit syncRequested(hit->page, hit->points);
        // Accepted even when the click hit no page, so QPdfView does not handle it.
        event->accept();
        return;
    }
    QPdfView::mousePressEvent(event);
}

void PdfPageView::keyPressEvent(QKeyEvent* event) {
    bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp:
        previousPage();
        return;
    case Qt::Key_PageDown:
        nextPage();
        return;
    case Qt::Key_Home:
        goToPage(0);
        return;
    case Qt::Key_End:
        goToPage(document() ? document()->pageCount() - 1 : 0);
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (control) {
            zoomIn();
            return;
        }
        break;
    case Qt::Key_Minus:
        if (control) {
            zoomOut();
            return;
        }
        break;
    default:
        break;
    }
    QPdfView::keyPressEvent(event);
}

void PdfPageView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPdfView::wheelEvent(event);
        return;
    }
    // One step per event, whatever the size of the delta; a purely sideways turn changes nothing.
    if (event->angleDelta().y() != 0)
        zoomStep(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}

void PdfPageView::scrollContentsBy(int dx, int dy) {
    QPdfView::scrollContentsBy(dx, dy);
    int page = currentPage();
    // lastPage_ starts at -1, so the first scroll reports its page even when that is page 0.
    if (page != lastPage_) {
        lastPage_ = page;
        emit currentPageChanged(page);
    }
}

} // namespace tsk
