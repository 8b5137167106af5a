#pragma once

#include "view/ColorSettings.h"

#include <QDialog>
#include <vector>

class QGridLayout;
class QLineEdit;

namespace tsk {

// The modal colour dialog: text and background, the TeX characters and the
// twelve user strings, laid out so that reading it left to right and top to
// bottom follows the painting order. Child names carry the resource
// identifiers ("color1105", "edit1093", "button1107") so that tests and
// accessibility tools find them. OK copies the edits into settings(); the
// caller writes them. The resets write to the store at once.
class ColorSettingsDialog : public QDialog {
    Q_OBJECT

public:
    ColorSettingsDialog(SettingsStore& settings, bool english, QWidget* parent = nullptr);

    const ColorSettings& settings() const { return model_; }

    void accept() override;

private:
    // Dialog units of the dialog's font, as resource templates measure.
    QSize dialogUnits(int width, int height) const;
    void addSwatch(QGridLayout* grid, int row, int column, int id, ColorRef* color);
    void addCharacterSlot(QGridLayout* grid, int row, int column, int character);
    void addUserSlot(QGridLayout* grid, int row, int column, int slot, int editWidth);
    QWidget* makeGrid();
    QLayout* makeTopRow(bool english);
    QLayout* makeCustomRow(bool english);
    QLayout* makeBottomRow(bool english);
    QPushButton* makeButton(int id, const char* japanese, const char* english, bool inEnglish);
    void chooseColor(ColorRef* color);
    void showResetUserStrings();
    void repaintSwatches();

    ColorSettings model_;
    std::vector<QLineEdit*> edits_;
};

} // namespace tsk
