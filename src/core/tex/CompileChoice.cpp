/*
 * Builds the bilingual console line that says which file a compile acts on, which program compiles
 * it and which rule picked each, and defines the texts shown when a compile is refused or cannot
 * start. The rules arrive as enum values, are mapped to short labels, and the labels go in
 * brackets behind the file and program names before the two halves are joined. The object only
 * reports a choice, so its fields must already hold the final one when the line is built.
 */
#include "tex/CompileChoice.h"

namespace tsk {

namespace {

const TexMessage kDocument{"文書自身", "the document"};
const TexMessage kRegistered{"登録ファイル", "registered file"};
const TexMessage kMagicRoot{"% !TeX root", "% !TeX root"};
const TexMessage kSettings{"設定", "setting"};
const TexMessage kFirstLine{"1 行目の指定", "first line"};
const TexMessage kMagicProgram{"% !TeX program", "% !TeX program"};
const TexMessage kLine{"コンパイル対象: %s", "Compile target: %s"};
const TexMessage kProgram{"プログラム: %s", "program: %s"};

const TexMessage& targetRuleText(CompileTarget::Rule rule) {
    switch (rule) {
    case CompileTarget::Rule::Registered:
        return kRegistered;
    case CompileTarget::Rule::MagicRoot:
        return kMagicRoot;
    // The default rule leaves the switch for the return below; with no default case, compilers can
    // warn when an enumerator is added but not handled.
    case CompileTarget::Rule::Document:
        break;
    }
    return kDocument;
}

const TexMessage& programRuleText(CompileChoice::ProgramRule rule) {
    switch (rule) {
    case CompileChoice::ProgramRule::FirstLine:
        return kFirstLine;
    case CompileChoice::ProgramRule::MagicProgram:
        return kMagicProgram;
    case CompileChoice::ProgramRule::Settings:
        break;
    }
    return kSettings;
}

std::string withRule(const std::string& name, const TexMessage& rule, bool english) {
    return english ? name + " (" + rule.english + ")" : name + "（" + rule.japanese + "）";
}

} // namespace

std::string CompileChoice::consoleLine(const CompileTarget& target, bool english) const {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so a bare "lualatex" stays whole,
    // while "/usr/bin/lualatex" shrinks to "lualatex".
    std::string name = program.substr(program.rfind('/') + 1);
    return formatTexMessage(kLine.get(english), withRule(target.base + target.extension,
                                                         targetRuleText(targetRule), english)) +
           (english ? "; " : "、") +
           formatTexMessage(kProgram.get(english),
                            withRule(name, programRuleText(programRule), english));
}

namespace choicemsg {

const TexMessage kRootMissing{
    "「% !TeX root」で指定されたファイルがありません。\n%s\nコンパイルは行いません。",
    "The file named by \"% !TeX root\" does not exist:\n%s\nNothing was compiled."};
const TexMessage kProgramUnknown{
    "「% !TeX program」の %s は、この編集ソフトが実行するプログラムではありません。\n"
    "platex, uplatex, lualatex, pdflatex, xelatex のいずれかを指定して下さい。\n"
    "コンパイルは行いません。",
    "\"% !TeX program\" names %s, which this editor does not run.\n"
    "Name platex, uplatex, lualatex, pdflatex or xelatex.\nNothing was compiled."};
const TexMessage kProgramCannotStart{
    "「% !TeX program」で指定されたプログラム %s を起動できません。\n"
    "インストールされているか確かめて下さい。",
    "The program named by \"% !TeX program\" cannot be started: %s\nIs it installed?"};

} // namespace choicemsg
} // namespace tsk
