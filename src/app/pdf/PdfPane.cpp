/*
 * Shows a PDF from a temporary copy and loads it again when the file on disk has changed.
 * showFile() compares path, time and size and hands a changed file to readCopy(), which writes the
 * copy, loads it and puts the scroll bars back. The view reads from the document and the document
 * from the copy, so they have to be released in that order. The toolbar buttons act on the view
 * directly and then refresh the page label.
 */
#include "pdf/PdfPane.h"

#include "pdf/PdfPageView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QToolBar>
#include <QVBoxLayout>

namespace tsk {

namespace {

// "tsumikage.pdfpane.info=true" in QT_LOGGING_RULES reports how long a new
// PDF takes to appear.
Q_LOGGING_CATEGORY(lcPdfPane, "tsumikage.pdfpane", QtWarningMsg)

// Words, not icons: the icon themes have no clear picture for fitting a page.
struct PaneButton {
    const char* japanese;
    const char* english;
    void (PdfPageView::*act)();
};

const PaneButton kButtons[] = {
    {"幅に合わせる", "Fit Width", &PdfPageView::fitWidth},
    {"ページ全体", "Fit Page", &PdfPageView::fitPage},
    {"縮小", "Zoom Out", &PdfPageView::zoomOut},
    {"拡大", "Zoom In", &PdfPageView::zoomIn},
    {"前ページ", "Previous Page", &PdfPageView::previousPage},
    {"次ページ", "Next Page", &PdfPageView::nextPage},
};

} // namespace

PdfPane::PdfPane(bool english, QWidget* parent)
    : QWidget(parent), document_(new QPdfDocument(this)), view_(new PdfPageView(this)),
      pageLabel_(new QLabel(this)) {
    setObjectName(QStringLiteral("PdfPane"));
    view_->setDocument(document_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addButtons(english);
    layout->addWidget(view_);
    connect(view_, &PdfPageView::currentPageChanged, this, &PdfPane::updatePageLabel);
    // The renderer is a child that QPdfView makes for itself; if none is found, only the timing
    // report is lost.
    if (auto* renderer = view_->findChild<QPdfPageRenderer*>())
        connect(renderer, &QPdfPageRenderer::pageRendered, this, &PdfPane::reportRefreshTime);
}

PdfPane::~PdfPane() {
    // copy_ is destroyed right after this body and the child document only later, so the document
    // has to close its file here first.
    view_->setDocument(nullptr);
    document_->close();
}

void PdfPane::addButtons(bool english) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PdfPaneBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const PaneButton& button : kButtons) {
        QString text = QString::fromUtf8(english ? button.english : button.japanese);
        QAction* action = bar->addAction(text);
        // The object name comes from the English words in either language, so "Fit Width" gives
        // FitWidth.
        action->setObjectName(QString::fromLatin1(button.english).remove(QLatin1Char(' ')));
        auto act = button.act;
        connect(action, &QAction::triggered, view_, [this, act] {
            (view_->*act)();
            updatePageLabel();
        });
    }
    bar->addSeparator();
    bar->addWidget(pageLabel_);
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);
}

int PdfPane::pageCount() const {
    return document_->status() == QPdfDocument::Status::Ready ? document_->pageCount() : 0;
}

void PdfPane::updatePageLabel() {
    int pages = pageCount();
    pageLabel_->setText(pages == 0
                            ? QString()
                            : QStringLiteral(" %1 / %2 ").arg(view_->currentPage() + 1).arg(pages));
}

// The copy lives as long as the document reads from it; the next one
// replaces it only once the document has let go of it.
bool PdfPane::readCopy(const QString& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = source.readAll();
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/tsumikage-pdf-XXXXXX.pdf"));
    // The document is untouched up to here, so a failed copy leaves the old pages on view. The
    // flush matters because the document opens the copy by name and would miss bytes still
    // buffered.
    if (!copy->open() || copy->write(bytes) != bytes.size() || !copy->flush())
        return false;
    int down = view_->verticalScrollBar()->value();
    int across = view_->horizontalScrollBar()->value();
    sinceRead_.start();
    bool read = document_->load(copy->fileName()) == QPdfDocument::Error::None;
    copy_ = std::move(copy);
    // Set after loading, when the bars have the new document's range; in a shorter PDF they stop
    // at its end.
    view_->verticalScrollBar()->setValue(down);
    view_->horizontalScrollBar()->setValue(across);
    updatePageLabel();
    return read;
}

bool PdfPane::showFile(const QString& path) {
    QFileInfo file(path);
    // A failed load leaves pageCount() at 0, so a file that did not load is tried again even when
    // it has not changed.
    if (path == path_ && file.lastModified() == modified_ && file.size() == size_ &&
        pageCount() > 0)
        return true;
    path_ = path;
    modified_ = file.lastModified();
    size_ = file.size();
    return readCopy(path);
}

void PdfPane::reportRefreshTime() {
    if (!sinceRead_.isValid())
        return;
    qCInfo(lcPdfPane, "PDF page shown %lld ms after the file was read",
           static_cast<long long>(sinceRead_.elapsed()));
    // Only the first page rendered after a read is timed; later ones find the timer invalid.
    sinceRead_.invalidate();
}

} // namespace tsk
