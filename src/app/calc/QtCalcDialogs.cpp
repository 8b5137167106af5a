#include "calc/QtCalcDialogs.h"

#include "calc/CalcDialogForm.h"

#include <QComboBox>
#include <QLineEdit>

namespace tsk {

namespace {

QStringList columnLetters() {
    QStringList letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters << QString(QLatin1Char(letter));
    return letters;
}

QStringList operatorNames() {
    return {QStringLiteral("×"), QStringLiteral("÷"), QStringLiteral("＋"), QStringLiteral("－")};
}

int value(const QLineEdit* field) {
    return CalcDialogForm::integerValue(field);
}

} // namespace

std::optional<ScaleParameters> QtCalcDialogs::AskScale(const ScaleParameters& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Y = X*m/n + p/q" : "X * m / n + p / q の計算");
    QLineEdit* m = form.integerField("m", initial.m);
    QLineEdit* n = form.integerField("n", initial.n);
    QLineEdit* p = form.integerField("p", initial.p);
    QLineEdit* q = form.integerField("q", initial.q);
    form.addLine({english_ ? "Insert Y to the appointed cell"
                           : "現在位置の列（行）の（選択部分の）各値 X を"});
    form.addLine({"Y = X *", m, "/", n, "+", p, "/", q});
    form.addLine({english_ ? "X is a value of each cells of (Selected area of) the Column/Row"
                           : "に変換して、Y を指定位置へ挿入します。"});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return ScaleParameters{value(m), value(n), value(p), value(q)};
}

std::optional<MapParameters> QtCalcDialogs::AskMap(const MapParameters& initial) {
    CalcDialogForm form(parent_, prompter_, english_,
                        english_ ? "Linear Transformation" : "一次変換");
    QLineEdit* a = form.integerField("A", initial.a);
    QLineEdit* b = form.integerField("B", initial.b);
    QLineEdit* c = form.integerField("C", initial.c);
    QLineEdit* d = form.integerField("D", initial.d);
    form.addLine({english_ ? "Transform X; A≦X≦B of current Col. (Row) to Y; C≦Y≦D"
                           : "現在位置の列（行）の各値 X ; A≦X≦Ｂ　を Y ; C≦Y≦D に変換"});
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
    QComboBox* op = form.choiceField("operator", operatorNames(), static_cast<int>(initial.op));
    QComboBox* second = form.choiceField("second", columnLetters(), initial.secondColumn);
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
    QComboBox* place = form.choiceField(
        "place",
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
        initialIndex);
    if (english_)
        form.addLine({place, "-1   decimal place(s)"});
    else
        form.addLine({"小数第", place, "位を四捨五入します。"});
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return place->currentIndex();
}

} // namespace tsk
