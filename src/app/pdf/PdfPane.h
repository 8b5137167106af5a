#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>
#include <memory>

class QLabel;
class QPdfDocument;
class QTemporaryFile;

namespace tsk {

class PdfPageView;

// The PDF beside the text: a row of zoom and page buttons over the pages.
// The pane reads a private copy of the file, so that dvipdfmx may replace
// the PDF at any time, and keeps the place and zoom when it reads it again.
class PdfPane : public QWidget {
    Q_OBJECT

public:
    PdfPane(bool english, QWidget* parent = nullptr);
    ~PdfPane() override;

    // Shows the PDF at `path`, read again when the file changed since it was
    // last read. False when it cannot be read as a PDF.
    bool showFile(const QString& path);
    // The file shown, empty before the first.
    const QString& shownFile() const { return path_; }
    PdfPageView& view() { return *view_; }
    int pageCount() const;

private:
    void addButtons(bool english);
    bool readCopy(const QString& path);
    void updatePageLabel();
    void reportRefreshTime();

    QPdfDocument* document_;
    PdfPageView* view_;
    QLabel* pageLabel_;
    std::unique_ptr<QTemporaryFile> copy_;
    QString path_;
    QDateTime modified_;
    qint64 size_ = -1;
    QElapsedTimer sinceRead_;
};

} // namespace tsk
