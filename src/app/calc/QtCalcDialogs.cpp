/*
 * Asks the user for the parameters of the calculation commands, one modal form per question. Each
 * method builds a form on the stack, creates the fields from the initial values, lays them out
 * between pieces of text, and runs it. An accepted form is read back into a result; any other
 * ending gives an empty optional, which the caller must tell apart from an answer. Lists are read
 * by index, so the order of their entries is part of the contract with the caller.
 */
#include "calc/QtCalcDialogs.h"

#include "calc/CalcDialogForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace tsk {

namespace {

QStringList columnLetters() {
    QStringList letters;
    // The list runs from A to Z, so the index of a letter is the column number counted from 0: C
    // is 2. The same index goes in as the initial choice and comes back as the answer.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters << QString(QLatin1Char(letter));
    return letters;
}

QStringList operatorNames() {
    // The order has to match the enumerators of Operator, because the dialogs cast between the two
    // without a table. Index 0 is multiplication and index 3 is subtraction; moving an entry would
    // make the command run another operation than the one shown.
    return {QStringLiteral("×"), QStringLiteral("÷"), QStringLiteral("＋"), QStringLiteral("－")};
}

int value(const QLineEdit* field) {
    return CalcDialogForm::integerValue(field);
}

// The column list and the row fields of the sort and ranking dialogs.
struct RowRangeFields {
    QComboBox* column;
    QLineEdit* first;
    QLineEdit* last;
};

RowRangeFields rowRangeFields(CalcDialogForm& form, int column, int first, int last) {
    // A braced list is evaluated from left to right, so the fields are created in the order
    // column, first, last. The callers unpack the struct by position, so its members must keep
    // that order too.
    return RowRangeFields{form.choiceField("column", columnLetters(), column),
                          form.integerField("first", first), form.integerField("last", last)};
}

} // namespace

std::optional<ScaleParameters> QtCalcDialogs::AskScale(const ScaleParameters& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Y = X*m/n + p/q" : "X * m / n + p / q の計算");
    // The fields are created first and placed later, since a line of the form mixes texts and
    // fields. With m=3, n=2, p=1 and q=4, the formula in the title turns X=10 into 10*3/2 + 1/4 =
    // 15.25.
    QLineEdit* m = form.integerField("m", initial.m);
    QLineEdit* n = form.integerField("n", initial.n);
    QLineEdit* p = form.integerField("p", initial.p);
    QLineEdit* q = form.integerField("q", initial.q);
    form.addLine({english_ ? "Insert Y to the appointed cell"
                           : "現在位置の列（行）の（選択部分の）各値 X を"});
    form.addLine({"Y = X *", m, "/", n, "+", p, "/", q});
    form.addLine({english_ ? "X is a value of each cells of (Selected area of) the Column/Row"
                           : "に変換して、Y を指定位置へ挿入します。"});
    // Cancelling returns before any field is read, so half-typed values never reach the command.
    // The other dialogs end in the same way.
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return ScaleParameters{value(m), value(n), value(p), value(q)};
}

std::optional<MapParameters> QtCalcDialogs::AskMap(const MapParameters& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Linear Transformation" : "一次変換");
    // The four numbers are the ends of two ranges: A goes to C and B goes to D. With A=0, B=100,
    // C=0 and D=10, the formula shown below turns X=50 into 50*10/100 + 0 = 5.
    QLineEdit* a = form.integerField("A", initial.a);
    QLineEdit* b = form.integerField("B", initial.b);
    QLineEdit* c = form.integerField("C", initial.c);
    QLineEdit* d = form.integerField("D", initial.d);
    form.addLine({english_ ? "Transform X; A≦X≦B of current Col. (Row) to Y; C≦Y≦D"
                           : "現在位置の列（行）の各値 X ; A≦X≦Ｂ　を Y ; C≦Y≦D に変換"});
    // The upper ends B and D stand above the lower ends A and C, so each line reads as one pair of
    // the mapping. The result is still filled in the order a, b, c, d.
    form.addLine({"B=", b, english_ ? "->  D=" : "→ D=", d});
    form.addLine({"A=", a, english_ ? "->  C=" : "→ C=", c});
    form.addLine({english_ ? "i.e., Insert Y=(X-A)*(D-C)/(B-A)+C to the appoint cell"
                           : "即ち、 Y=(X-A)*(D-C)/(B-A)+C を、指定位置へ挿入"});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return MapParameters{value(a), value(b), value(c), value(d)};
}

std::optional<TwoColumnsChoice> QtCalcDialogs::AskTwoColumns(const TwoColumnsChoice& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Arithmetic Op. of Two Columns" : "列の四則計算");
    QComboBox* first = form.choiceField("first", columnLetters(), initial.firstColumn);
    // The operator travels as its position in the list, here from enumerator to index and after
    // the dialog back again.
    QComboBox* op = form.choiceField("operator", operatorNames(), static_cast<int>(initial.op));
    QComboBox* second = form.choiceField("second", columnLetters(), initial.secondColumn);
    // The unit word is used twice in the same line, so that it reads "A col. × B col.".
    const char* column = english_ ? "col." : "列";
    form.addLine({first, column, op, second, column});
    form.addLine(
        {english_ ? "Insert the result to the appoint cell" : "を計算して、指定位置へ値を挿入"});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return TwoColumnsChoice{first->currentIndex(), static_cast<Operator>(op->currentIndex()),
                            second->currentIndex()};
}

std::optional<TwoRowsChoice> QtCalcDialogs::AskTwoRows(const TwoRowsChoice& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Arithmetic Op. of Two Rows" : "行の四則計算");
    // Rows are typed as numbers, while columns are picked from the letters: the answer holds the
    // number as entered, not an index counted from 0.
    QLineEdit* first = form.integerField("first", initial.firstRow, true);
    QComboBox* op = form.choiceField("operator", operatorNames(), static_cast<int>(initial.op));
    QLineEdit* second = form.integerField("second", initial.secondRow, true);
    const char* row = english_ ? "row" : "行";
    form.addLine({first, row, op, second, row});
    form.addLine(
        {english_ ? "Insert the resutl to the appoint cell" : "を計算して、指定位置へ値を挿入"});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return TwoRowsChoice{value(first), static_cast<Operator>(op->currentIndex()), value(second)};
}

std::optional<int> QtCalcDialogs::AskRoundOff(int initialIndex) {
    CalcDialogForm form(parent_, prompter_, english_, english_ ? "Round Off to " : "四捨五入");
    // The list shows 1 to 4, but both the initial value and the answer are indexes: the entry "3"
    // is index 2.
    QComboBox* place = form.choiceField(
        "place",
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
        initialIndex);
    // Both wordings describe the same choice. The Japanese one names the decimal place that is
    // rounded away, the English one how many places remain. With "3" chosen, 3.14159 is rounded at
    // its third place and keeps 3-1 = 2 places: 3.14.
    if (english_)
        form.addLine({place, "-1   decimal place(s)"});
    else
        form.addLine({"小数第", place, "位を四捨五入します。"});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return place->currentIndex();
}

std::optional<SortChoice> QtCalcDialogs::AskSort(const SortChoice& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Sort Rows" : "行データの並び替え");
    // The names are bound by position, in the member order of RowRangeFields.
    const auto [column, first, last] =
        rowRangeFields(form, initial.column, initial.firstRow, initial.lastRow);
    // A check box carries its own text, so it later forms a line alone, without further pieces.
    QCheckBox* descending = form.checkField("descending",
                                            english_ ? "Descending (Ascending if No Check)"
                                                     : "降順で （チェック無は昇順）",
                                            initial.descending);
    // The two ways of comparing order numbers differently: ascending, 9 comes before 10 as values,
    // but 10 comes before 9 as characters, because 1 sorts before 9.
    QCheckBox* values = form.checkField("values",
                                        english_ ? "As Values (As Characters if No Check) "
                                                 : "値として（チェック無は文字列として） ",
                                        initial.asValues);
    // The word order differs between the languages, so each has its own lines around the same
    // fields. Only the placing differs; the reading below does not depend on the language.
    if (english_) {
        form.addLine({"On", column, "column"});
        form.addLine({"From", first, "row to", last, "row"});
    } else {
        form.addLine({column, "列について"});
        form.addLine({first, "行から", last, "行までを"});
    }
    form.addLine({descending});
    form.addLine({values});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // The column is an index counted from 0, while the two rows are the numbers as typed.
    return SortChoice{column->currentIndex(), value(first), value(last), descending->isChecked(),
                      values->isChecked()};
}

std::optional<RankingChoice> QtCalcDialogs::AskRanking(const RankingChoice& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Ranking or Numbering" : "順位付け・番号列の挿入");
    const auto [column, first, last] =
        rowRangeFields(form, initial.column, initial.firstRow, initial.lastRow);
    // One box chooses between two commands: checked, the rows are sorted and ranks inserted;
    // unchecked, the order stays and running numbers are inserted. The last line of the form
    // explains the unchecked case.
    QCheckBox* rank = form.checkField("rank",
                                      english_ ? " Sorting accneding order and Insert Ranking"
                                               : "を大きい順に並べ替え、順位を挿入",
                                      initial.rank);
    if (english_) {
        form.addLine({"On", column, "Column"});
        form.addLine({"From", first, "row to ", last, "row"});
        form.addLine({rank});
        form.addLine({"or  Insert numbers as 1, 2, 3, ... if No Check"});
    } else {
        form.addLine({column, "列の", first, "行から", last, "行まで"});
        form.addLine({rank});
        form.addLine({"【チェック無しは並べ替えずに　 1, 2, 3, …の番号列を挿入】"});
    }
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return RankingChoice{column->currentIndex(), value(first), value(last), rank->isChecked()};
}

std::optional<TableChoice> QtCalcDialogs::AskMakeTable(const TableChoice& initial) {
    CalcDialogForm form(parent_, prompter_, english_, english_ ? "Make a Table" : "表の作成");
    QLineEdit* rows = form.integerField("rows", initial.rows, true);
    QLineEdit* columns = form.integerField("columns", initial.columns, true);
    QCheckBox* header = form.checkField(
        "header", english_ ? "Insert A, B, C,... to the 1st Line " : "第一行に A, B, C, ･･･を挿入",
        initial.header);
    // The options stand in the order of the FirstColumn enumerators in both languages, because the
    // initial choice and the answer are plain casts. A new option needs its enumerator at the same
    // position.
    QGroupBox* numbers = form.optionGroup(
        "numbers", english_ ? "Insert Numbers to the 1st Column" : "第一列への番号の挿入",
        english_ ? std::vector<const char*>{"No Numbers", " 1, 2, 3,...", "Line Numbers"}
                 : std::vector<const char*>{"第一列には何もしない", "第一列に 1 からの番号を挿入",
                                            "第一列に行番号を挿入"},
        static_cast<int>(initial.firstColumn));
    if (english_)
        form.addLine({rows, "Rows x", columns, "Columns"});
    else
        form.addLine({rows, "行 ×", columns, "列　（縦×横）　の表を作ります。"});
    form.addLine({header});
    form.addLine({numbers});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // The position of the chosen option is turned back into the enumerator here.
    return TableChoice{value(rows), value(columns), header->isChecked(),
                       static_cast<FirstColumn>(CalcDialogForm::chosenOption(numbers))};
}

std::optional<int> QtCalcDialogs::AskTableWidth(int initialIndex) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Change Tab Stops" : "タブ幅の変更");
    // The widths rise in steps of four, so index i stands for 4*(i+1) characters: index 1 is 8 and
    // index 5 is 24. A caller that stores the width has to convert it both ways.
    QComboBox* width =
        form.choiceField("width",
                         {QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("12"),
                          QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("24")},
                         initialIndex);
    if (english_)
        form.addLine({"to", width});
    else
        form.addLine({"タブ幅を", width, "文字（半角）に変更します。"});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // This is the index, not the width: choosing 16 returns 3.
    return width->currentIndex();
}

} // namespace tsk
