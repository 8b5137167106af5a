// The outline of a document and of the files it reads.
#include "tex/DocumentOutline.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace tsk {

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of OutlineItem and outside the unnamed one.
void PrintTo(const OutlineItem& item, std::ostream* out) {
    *out << static_cast<int>(item.kind) << " level " << item.level << " \"" << item.title << "\" "
         << item.file << ":" << item.line;
}

} // namespace tsk

namespace tsk::test {
namespace {

using Kind = OutlineItem::Kind;

class DocumentOutlineTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> files;
    // Stands in for the disk. The map is consulted at each call, so tests may add files after the
    // outline object exists; an unknown path gives nullopt, as for a file that cannot be read.
    DocumentOutline outline{[this](const std::string& path) -> std::optional<std::string> {
        auto found = files.find(path);
        if (found == files.end())
            return std::nullopt;
        return found->second;
    }};
};

// The section behind a comment sign is skipped, while the one after "100\%" counts, because an
// escaped percent starts no comment. Optional arguments are dropped, and a caption broken over two
// lines is joined with one space.
TEST_F(DocumentOutlineTest, HeadingsLabelsAndFloatsWithLevelsAndLines) {
    std::string text = "\\documentclass{jbook}\r\n"
                       "\\begin{document}\r\n"
                       "\\part{第一部}\r\n"
                       "\\chapter[短い]{はじめに}\\label{ch:intro}\r\n"
                       "% \\section{comment}\r\n"
                       "\\section*{背景 {\\bf 太字}}\r\n"
                       "\\begin{figure}[t]\r\n"
                       "\\caption[x]{図の\r\n  説明}\\label{fig:a}\r\n"
                       "\\end{figure}\r\n"
                       "\\subsection{A}\\subsubsection{B}\\paragraph*{C}\r\n"
                       "\\begin{table}\\end{table}\r\n"
                       "100\\% \\section{after percent}\r\n";
    Outline items = outline.build("/d/main.tex", text);
    // Labels and floats sit one level below the latest heading: under the section (2) both the
    // figure and its label get 3, and after the paragraph (5) the table gets 6. A float has the
    // line of its \begin, 7 here, while its label two lines further on has 9.
    Outline expected{
        {Kind::Part, 0, "第一部", "/d/main.tex", 3},
        {Kind::Chapter, 1, "はじめに", "/d/main.tex", 4},
        {Kind::Label, 2, "ch:intro", "/d/main.tex", 4},
        {Kind::Section, 2, "背景 {\\bf 太字}", "/d/main.tex", 6},
        {Kind::Figure, 3, "図の 説明", "/d/main.tex", 7},
        {Kind::Label, 3, "fig:a", "/d/main.tex", 9},
        {Kind::Subsection, 3, "A", "/d/main.tex", 11},
        {Kind::Subsubsection, 4, "B", "/d/main.tex", 11},
        {Kind::Paragraph, 5, "C", "/d/main.tex", 11},
        {Kind::Table, 6, "", "/d/main.tex", 12},
        {Kind::Section, 2, "after percent", "/d/main.tex", 13},
    };
    EXPECT_EQ(items, expected);
}

TEST_F(DocumentOutlineTest, InputAndIncludeFilesInReadingOrder) {
    files["/d/chap1.tex"] = "\\chapter{One}\n\\input{sub/part a}\n";
    files["/d/sub/part a.tex"] = "\n\\section{Inside}\n";
    files["/d/chap2.tex"] = "\\chapter{Two}\n\\input{chap2}\n"; // reads itself: once
    // "日本" in Shift-JIS: the trail byte of "本" is "{".
    files["/d/sjis.tex"] = "\\section{\x93\xfa\x96\x7b}\n";
    std::string text = "\\input{chap1}\n\\include{chap2}\n\\input{\"sjis.tex\"}\n"
                       "\\input{missing}\n\\section{Last}\n";
    Outline items = outline.build("/d/main.tex", text);
    Outline expected{
        {Kind::Chapter, 1, "One", "/d/chap1.tex", 1},
        {Kind::Section, 2, "Inside", "/d/sub/part a.tex", 2},
        {Kind::Chapter, 1, "Two", "/d/chap2.tex", 1},
        {Kind::Section, 2, "日本", "/d/sjis.tex", 1},
        {Kind::Section, 2, "Last", "/d/main.tex", 5},
    };
    EXPECT_EQ(items, expected);
}

TEST_F(DocumentOutlineTest, CurrentHeadingFollowsTheLineInTheSameFile) {
    files["/d/chap.tex"] = "\\section{In chap}\n";
    Outline items =
        outline.build("/d/main.tex", "x\n\\section{A}\n\\input{chap}\n\\label{l}\n\\section{B}\n");
    EXPECT_EQ(DocumentOutline::currentHeading(items, "/d/main.tex", 1), std::nullopt);
    EXPECT_EQ(DocumentOutline::currentHeading(items, "/d/main.tex", 4), 0u);
    EXPECT_EQ(DocumentOutline::currentHeading(items, "/d/main.tex", 9), 3u);
    EXPECT_EQ(DocumentOutline::currentHeading(items, "/d/chap.tex", 1), 1u);
}

} // namespace
} // namespace tsk::test
