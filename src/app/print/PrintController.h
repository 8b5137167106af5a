#pragma once

#include "print/PagePrinter.h"
#include "text/TextControl.h"

#include <QObject>
#include <memory>

class QPrinter;

namespace tsk {

class EditorView;
class MainFrame;

// The printing commands of the window: print, print preview, printer setup,
// the printer font, the margin and the column count. Prints the active pane.
// A calculation-mode document gets its settings line on top first and prints
// without its comment lines; the window's text keeps them.
class PrintController : public QObject {
    Q_OBJECT

public:
    explicit PrintController(MainFrame& frame);
    ~PrintController() override;

    // The printer of this window: its choices last for the session.
    QPrinter& printer();
    int columns() const { return columns_; }
    int marginChoice() const;

    void print();
    void preview();
    void setup();
    void chooseFont();
    // Choosing the margin already set does nothing; a column count opens
    // the preview even when it was set already.
    void setMargin(int choice);
    void setColumns(int count);

private:
    EditorView& activeView() const;
    PrintFormat format(EditorView& view) const;
    QFont printerFont(EditorView& view) const;
    std::unique_ptr<PagePrinter> beginJob(EditorView& view);
    void endJob(EditorView& view);
    void writePrintHeader(EditorView& view);
    void showPage(EditorView& view, int offset);
    void reportFailure();

    MainFrame& frame_;
    std::unique_ptr<QPrinter> printer_;
    int columns_ = 1;
    int previewStartPage_ = 1;
    TextSelection recordedSelection_;
};

} // namespace tsk
