/*
 * Builds the widgets of the find bar or the replace bar in one horizontal row. The constructor
 * sets up the dock and calls one of two build methods, which add controls from left to right
 * through the shared helpers and keep the pointers for the accessors. Controls that a bar lacks
 * stay null, so callers must know the kind before using them. No signals are connected here.
 */
#include "edit/SearchBar.h"

#include "edit/HistoryComboBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace tsk {

namespace {

QFont comboFont() {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"), 10);
    font.setBold(true);
    return font;
}

// The bar takes the window's width and never widens the window: in a narrow
// window its controls give up width instead of forcing their full texts.
void allowShrinking(QWidget* widget) {
    // An explicit minimum replaces the one Qt derives from the text: with a font 16 pixels high,
    // even a long label may shrink to 16 pixels.
    widget->setMinimumWidth(widget->fontMetrics().height());
}

} // namespace

SearchBar::SearchBar(Kind kind, bool english, QWidget* parent) : QDockWidget(parent), kind_(kind) {
    bool find = kind == Kind::Find;
    // The two names differ because QMainWindow identifies docks by object name when it saves and
    // restores its layout.
    setObjectName(find ? QStringLiteral("FindBar") : QStringLiteral("ReplaceBar"));
    setWindowTitle(english ? (find ? QStringLiteral("Find") : QStringLiteral("Replace"))
                           : (find ? QStringLiteral("検索") : QStringLiteral("置換")));
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    // The dock is not closable from its title bar, which leaves hiding it to the close button and
    // the window's menu.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetVerticalTitleBar);
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(4, 2, 4, 2);
    if (find)
        buildFindBar(row, english);
    else
        buildReplaceBar(row, english);
    // The spacer has the same stretch factor as each field, so spare width is shared among them
    // while buttons and options, with factor 0, stay compact.
    row->addStretch(1);
    setWidget(body);
}

HistoryComboBox* SearchBar::addField(QHBoxLayout* row, const char* objectName) {
    // Created without a parent; adding it to the row, which is the body's layout, makes the body
    // its owner.
    auto* field = new HistoryComboBox;
    field->setObjectName(QString::fromLatin1(objectName));
    field->setFont(comboFont());
    // Lowers the 20 characters set by the HistoryComboBox constructor, so that the field can give
    // up width in a narrow window.
    field->setMinimumContentsLength(4);
    row->addWidget(field, 1);
    return field;
}

QPushButton* SearchBar::addButton(QHBoxLayout* row, const char* objectName, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setObjectName(QString::fromLatin1(objectName));
    // Enter on the focused button presses it, as Space does.
    button->setAutoDefault(true);
    allowShrinking(button);
    row->addWidget(button);
    return button;
}

QCheckBox* SearchBar::addOption(QHBoxLayout* row, const char* objectName, const char* text) {
    auto* option = new QCheckBox(QString::fromUtf8(text));
    option->setObjectName(QString::fromLatin1(objectName));
    allowShrinking(option);
    row->addWidget(option);
    return option;
}

// Leaves the replacement field and the replace, replace-all, undo and redo buttons null.
void SearchBar::buildFindBar(QHBoxLayout* row, bool english) {
    search_ = addField(row, "searchField");
    next_ = addButton(row, "nextButton", english ? "&Next" : "次を検索");
    prev_ = addButton(row, "prevButton", english ? "&Prev" : "前を検索");
    case_ = addOption(row, "caseOption", english ? "&Large/Small" : "大/小文字");
    continuity_ = addOption(row, "continuityOption", english ? "&Continuity" : "連続");
    record_ = addButton(row, "recordButton", english ? "Record Po&sition" : "位置記録");
    back_ = addButton(row, "backButton", english ? "&Back to Start" : "開始前位置に戻る");
    close_ = addButton(row, "closeButton", english ? "&Close" : "閉じる");
}

void SearchBar::buildReplaceBar(QHBoxLayout* row, bool english) {
    search_ = addField(row, "searchField");
    replacement_ = addField(row, "replacementField");
    next_ = addButton(row, "nextButton", english ? "Find &Next" : "次を検索");
    prev_ = addButton(row, "prevButton", english ? "Find &Prev" : "前を検索");
    replace_ = addButton(row, "replaceButton", english ? "&Replace" : "置換");
    replaceAll_ = addButton(row, "replaceAllButton", english ? "Replace &All" : "全置換");
    case_ = addOption(row, "caseOption", english ? "&Large/Small" : "大/小文字区別");
    undo_ = addButton(row, "undoButton", english ? "Undo" : "元へ戻す");
    redo_ = addButton(row, "redoButton", english ? "Undo Forward" : "先へ戻す");
    record_ = addButton(row, "recordButton", english ? "Record Po&sition" : "位置記録");
    back_ = addButton(row, "backButton", english ? "&Back to Start Pos" : "開始前位置に戻る");
    close_ = addButton(row, "closeButton", english ? "&Close" : "閉じる");
}

} // namespace tsk
