/*
 * Lets the user edit a working copy of the colour settings. Each swatch holds a pointer to one
 * colour inside that copy, so a colour picked in the chooser is in the copy at once and needs only
 * a repaint. The user strings live in the edit fields until OK copies them over. The reset buttons
 * change the copy first and then bring the fields and swatches up to date. A caller should take
 * the settings only after the dialog was accepted, because a cancelled one may already hold
 * changed colours.
 */
#include "colors/ColorSettingsDialog.h"

#include "colors/ColorSwatch.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace tsk {

namespace {

// The identifiers form one unbroken run: characters 0 to 10 take 1070 to 1080, the user colours
// 1081 to 1092 and the user edits 1093 to 1104, just before the fixed numbers from 1105 on. One
// more slot in a group would collide with the next group's names.
constexpr int kFirstCharacterButton = 1070;
constexpr int kFirstUserButton = 1081;
constexpr int kFirstUserEdit = 1093;
constexpr int kShortEditWidth = 10; // user strings 1 to 6, in dialog units
constexpr int kLongEditWidth = 25;  // user strings 7 to 12
constexpr int kLabelWidth = 12;

// The character slots of the upper grid, column by column: each column
// holds three patterns (indexes into ColorSet::kCharacterPatterns).
constexpr int kUpperColumns[3][3] = {{0, 1, 2}, {3, 5, 6}, {4, 7, 8}};
// The table above places patterns 0 to 8; these two open the lower grid instead.
constexpr int kDisplayMathOpen = 9;
constexpr int kDisplayMathClose = 10;

QString qt(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString qt(std::string_view text) {
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Refuses, with a beep, text that the document's code page cannot hold.
class UserStringValidator : public QValidator {
public:
    UserStringValidator(const ColorSettings& model, int slot, QObject* parent)
        : QValidator(parent), model_(model), slot_(slot) {}

    State validate(QString& input, int&) const override {
        // The answer is either yes or no, never Intermediate, so the line edit refuses the
        // offending input at once instead of waiting for OK. The slot is passed because the model
        // judges a text for a particular slot.
        if (model_.IsAcceptableUserString(slot_, input.toStdU16String()))
            return Acceptable;
        QApplication::beep();
        return Invalid;
    }

private:
    const ColorSettings& model_;
    int slot_;
};

QLabel* sunkenLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

ColorSettingsDialog::ColorSettingsDialog(SettingsStore& settings, bool english, QWidget* parent)
    : QDialog(parent), model_(settings) {
    setObjectName(QStringLiteral("ColorSettingsDialog"));
    setWindowTitle(english ? qt("Set Colors") : qt("色の設定　[テキスト・背景・文字]"));
    QFont dialogFont(english ? qt("Helv") : qt("ＭＳ Ｐゴシック"));
    dialogFont.setPointSize(9);
    // The font has to be set before any child is made: the sizes below are computed from the
    // dialog's font through dialogUnits.
    setFont(dialogFont);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeTopRow(english));
    layout->addWidget(new QLabel(
        english ? qt("Set charcter colors. The lower and right hand side have priority. ")
                : qt("文字色の設定をします。もし同じ文字が含まれるときは右・下の方が優先"
                     "されます。"),
        this));
    layout->addWidget(makeGrid());
    layout->addLayout(makeCustomRow(english));
    layout->addLayout(makeBottomRow(english));
    setMinimumWidth(dialogUnits(267, 0).width());
}

QSize ColorSettingsDialog::dialogUnits(int width, int height) const {
    // The average letter width is taken over the 52 letters, in whole pixels. A horizontal unit is
    // a quarter of it and a vertical unit an eighth of the font height. With a letter width of 6
    // and a height of 16, 21 by 11 units become 21*6/4 = 31 by 11*16/8 = 22 pixels. Multiplying
    // before dividing keeps small sizes from being rounded down early.
    QFontMetrics metrics(font());
    int baseWidth =
        metrics.horizontalAdvance(qt("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    return QSize(width * baseWidth / 4, height * metrics.height() / 8);
}

QPushButton* ColorSettingsDialog::makeButton(int id, const char* japanese, const char* english,
                                             bool inEnglish) {
    auto* button = new QPushButton(qt(inEnglish ? english : japanese), this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // the focused one. Switching this off leaves Enter to OK.
    button->setAutoDefault(false);
    return button;
}

QLayout* ColorSettingsDialog::makeTopRow(bool english) {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(english ? qt("Text") : qt("テキスト"), this), 0, 0);
    addSwatch(grid, 0, 1, 1105, &model_.colors.text);
    grid->addWidget(new QLabel(english ? qt("Back") : qt("背景"), this), 0, 2);
    addSwatch(grid, 0, 3, 1106, &model_.colors.back);
    // The doubled ampersand shows as a single one; alone it would mark an access key.
    QPushButton* reset = makeButton(1110, "左の2つをリセット", "RESET Text && Back", english);
    // Only two colours change here, so the edit fields are left as they are.
    connect(reset, &QPushButton::clicked, this, [this] {
        model_.ResetTextAndBack();
        repaintSwatches();
    });
    grid->addWidget(reset, 0, 4);
    grid->setColumnStretch(5, 1);
    return grid;
}

QWidget* ColorSettingsDialog::makeGrid() {
    auto* panel = new QWidget(this);
    auto* upper = new QGridLayout;
    // Each slot takes two grid columns, a label and its swatch, so the three character columns
    // fill 0 to 5.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            addCharacterSlot(upper, row, column * 2, kUpperColumns[column][row]);
    }
    // The first six user strings go down three rows and then to the next pair of columns, starting
    // at 6. Slot 4 lands in row 4 % 3 = 1 and column 6 + 4/3*2 = 8, with its swatch in 9.
    for (int slot = 0; slot < 6; ++slot)
        addUserSlot(upper, slot % 3, 6 + slot / 3 * 2, slot, kShortEditWidth);
    auto* lower = new QGridLayout;
    addCharacterSlot(lower, 0, 0, kDisplayMathOpen);
    addCharacterSlot(lower, 1, 0, kDisplayMathClose);
    // The remaining strings fill two rows per pair of columns, after the two labels. Slot 9 lands
    // in row 1 and column 2 + 3/2*2 = 4. This loop must follow the one above, because the edits
    // are stored in the order they are created.
    for (int slot = 6; slot < ColorSet::kUserStringCount; ++slot)
        addUserSlot(lower, slot % 2, 2 + (slot - 6) / 2 * 2, slot, kLongEditWidth);
    upper->setColumnStretch(10, 1);
    lower->setColumnStretch(8, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(upper);
    layout->addLayout(lower);
    return panel;
}

void ColorSettingsDialog::addSwatch(QGridLayout* grid, int row, int column, int id,
                                    ColorRef* color) {
    auto* swatch = new ColorSwatch(color, dialogUnits(21, 11), this);
    swatch->setObjectName(QStringLiteral("color%1").arg(id));
    swatch->setAutoDefault(false);
    // The pointer itself is captured, so every click changes the same place in the model that the
    // swatch paints from.
    connect(swatch, &QPushButton::clicked, this, [this, color] { chooseColor(color); });
    grid->addWidget(swatch, row, column);
}

void ColorSettingsDialog::addCharacterSlot(QGridLayout* grid, int row, int column, int character) {
    QLabel* label = sunkenLabel(qt(ColorSet::kCharacterPatterns[character]), this);
    label->setFixedSize(dialogUnits(kLabelWidth, 11));
    grid->addWidget(label, row, column);
    addSwatch(grid, row, column + 1, kFirstCharacterButton + character,
              &model_.colors.characters[character]);
}

void ColorSettingsDialog::addUserSlot(QGridLayout* grid, int row, int column, int slot,
                                      int editWidth) {
    auto* edit = new QLineEdit(QString::fromStdU16String(model_.UserStringText(slot)), this);
    edit->setObjectName(QStringLiteral("edit%1").arg(kFirstUserEdit + slot));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(dialogUnits(editWidth, 0).width());
    edit->setValidator(new UserStringValidator(model_, slot, edit));
    // The position in this list is taken as the slot number when the texts are read or reset, so
    // slots have to be added in ascending order from 0.
    edits_.push_back(edit);
    grid->addWidget(edit, row, column);
    addSwatch(grid, row, column + 1, kFirstUserButton + slot, &model_.colors.userColors[slot]);
}

QLayout* ColorSettingsDialog::makeCustomRow(bool english) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(english ? qt("In \"Choose Color\"") : qt("色の選択で"), this));
    QPushButton* custom = makeButton(1108, "作成した色をリセット", "RESET Custom Colors", english);
    // No swatch shows a custom colour, so nothing is repainted; the chooser loads them afresh each
    // time it opens.
    connect(custom, &QPushButton::clicked, this, [this] { model_.ResetCustomColors(); });
    row->addWidget(custom);
    QPushButton* characters =
        makeButton(1109, "文字色を初期9に戻す", "RESET Character Colors", english);
    connect(characters, &QPushButton::clicked, this, [this] {
        model_.ResetCharacterColors();
        showResetUserStrings();
    });
    row->addWidget(characters);
    row->addStretch();
    return row;
}

QLayout* ColorSettingsDialog::makeBottomRow(bool english) {
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    // accept is virtual, so this connection reaches the override below, which collects the user
    // strings before closing.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(english ? qt("CANCEL") : qt("ｷｬﾝｾﾙ"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* all = makeButton(1107, "全てを初期設定に戻す", "RESET ALL", english);
    connect(all, &QPushButton::clicked, this, [this] {
        model_.ResetAll();
        showResetUserStrings();
    });
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    row->addWidget(all);
    return row;
}

void ColorSettingsDialog::showResetUserStrings() {
    // The model's texts replace whatever stands in the fields, including typing that was not yet
    // confirmed.
    for (std::size_t slot = 0; slot < edits_.size(); ++slot)
        edits_[slot]->setText(QString::fromStdU16String(model_.UserStringText(int(slot))));
    repaintSwatches();
}

void ColorSettingsDialog::repaintSwatches() {
    for (ColorSwatch* swatch : findChildren<ColorSwatch*>())
        swatch->update();
}

void ColorSettingsDialog::chooseColor(ColorRef* color) {
    // Qt keeps the custom colours in one set shared by the application's colour dialogs, so the
    // model's own are loaded before the picker is built and fetched back after it closes.
    for (int i = 0; i < ColorSettings::kCustomColorCount; ++i)
        QColorDialog::setCustomColor(i, toQColor(model_.customColors[i]));
    QColorDialog picker(toQColor(*color), this);
    picker.setObjectName(QStringLiteral("ColorPicker"));
    // Qt's own picker always shows the custom colours and lets us read them back.
    picker.setOption(QColorDialog::DontUseNativeDialog);
    bool chosen = picker.exec() == QDialog::Accepted;
    // Colours mixed in the picker stay in the set even when it is cancelled.
    for (int i = 0; i < ColorSettings::kCustomColorCount; ++i)
        model_.customColors[i] = fromQColor(QColorDialog::customColor(i));
    // The chosen colour counts only after acceptance; on cancel the swatch keeps its old one.
    if (chosen)
        *color = fromQColor(picker.selectedColor());
    repaintSwatches();
}

void ColorSettingsDialog::accept() {
    // The texts have to be in the model before the base class closes the dialog, since the caller
    // reads the settings once exec returns.
    for (std::size_t slot = 0; slot < edits_.size(); ++slot)
        model_.SetUserStringText(int(slot), edits_[slot]->text().toStdU16String());
    QDialog::accept();
}

} // namespace tsk
