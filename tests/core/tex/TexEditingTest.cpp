/*
 * Runs the comment, uncomment and template commands on an in-memory edit control and compares the
 * text, the caret and the undo records they leave. Positions are byte offsets in which a CRLF
 * counts as two. The control separates changes it records by itself from snapshots taken
 * explicitly, and the tests use both counts to tell how many undo steps a command makes. Commands
 * that ask first get their answers from a scripted prompter, filled before the call.
 */
#include "tex/TexEditing.h"

#include "calc/MemoryCalcText.h"
#include "support/ScriptedPrompter.h"
#include "tex/TexTemplates.h"

#include <gtest/gtest.h>

using namespace tsk;
using tsk::test::ScriptedPrompter;

namespace {

MemoryCalcText textWithSelection(const std::string& text, int start, int end) {
    MemoryCalcText control(text);
    control.SetSel(start, end);
    return control;
}

} // namespace

TEST(TexEditingTest, CommentSelection) {
    struct Case {
        const char* name;
        std::string text;
        int start;
        int end;
        std::string expected;
        int caret;
    };
    // In the first case the lines start at 0, 4 and 8. The selection ends at 8, the start of "ef",
    // so that line is marked too, and three marks of two characters move the caret from 8 to 14. A
    // selection within one line puts the mark at its own start, not at the start of the line:
    // "a%%bc", with the caret at 2 + 2 = 4.
    const Case cases[] = {
        {"two whole lines mark the following line too", "ab\r\ncd\r\nef", 0, 8,
         "%%ab\r\n%%cd\r\n%%ef", 14},
        {"selection within a line", "abc\r\n", 1, 2, "a%%bc\r\n", 4},
        {"caret mid-line stays before the same character", "ab\r\ncdef", 6, 6, "ab\r\n%%cdef", 8},
        {"caret at a line start", "ab\r\ncd", 4, 4, "ab\r\n%%cd", 6},
        {"caret at the text start", "ab", 0, 0, "%%ab", 2},
        {"caret at the end of the last line", "ab\r\ncd", 6, 6, "ab\r\n%%cd", 8},
    };
    for (const Case& c : cases) {
        MemoryCalcText control = textWithSelection(c.text, c.start, c.end);
        TexEditing::CommentSelection(control);
        EXPECT_EQ(control.text(), c.expected) << c.name;
        EXPECT_EQ(control.selStart(), c.caret) << c.name;
    }
}

TEST(TexEditingTest, UncommentSelectionDeletesEveryDoublePercent) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Pairs are taken from the left, so "%%%x" loses its first two signs and keeps the third.
    // Pairs in the middle of a line go as well, which leaves two blanks in "b  c".
    const Case cases[] = {
        {"%%%x", "%x"},
        {"%%a\r\n%%b %% c", "a\r\nb  c"},
        {"no marks % here", "no marks % here"},
    };
    for (const Case& c : cases) {
        // The angle brackets lie just outside the selection, from 1 to size + 1, and show that the
        // text around it stays intact.
        MemoryCalcText control = textWithSelection("<" + c.text + ">", 1, int(c.text.size()) + 1);
        TexEditing::UncommentSelection(control);
        EXPECT_EQ(control.text(), "<" + c.expected + ">") << c.text;
        EXPECT_EQ(control.autoRecordedChanges, 1) << "one undo step, even when unchanged";
    }
}

TEST(TexEditingTest, RemoveCommentLines) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        int count;
    };
    // Only a % in the first column makes a comment line. A removed line takes its line break
    // along; a last line without one takes the break before it, so "b" is left with no trailing
    // CRLF.
    const Case cases[] = {
        {"first and last lines, no line break at the end", "%a\r\nb\r\n%c", "b", 2},
        {"blank before % and \\% are no comments", "x\r\n %y\r\n\\%z\r\n%w\r\n",
         "x\r\n %y\r\n\\%z\r\n", 1},
        {"consecutive comment lines", "a\r\n%1\r\n%2\r\nb", "a\r\nb", 2},
        {"only a comment", "%only", "", 1},
        {"no comment lines", "a\r\nb %c\r\n", "a\r\nb %c\r\n", 0},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(TexEditing::RemoveCommentLines(text), c.count) << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST(TexEditingTest, RemoveAllCommentLinesIsOneUndoStepAfterOk) {
    ScriptedPrompter prompter;
    MemoryCalcText control("%a\r\nb\r\n%c");
    prompter.answers = {Answer::Cancel, Answer::Ok};
    TexEditing::RemoveAllCommentLines(control, prompter, true);
    EXPECT_EQ(control.text(), "%a\r\nb\r\n%c");
    TexEditing::RemoveAllCommentLines(control, prompter, true);
    EXPECT_EQ(control.text(), "b");
    // No automatic record and a single snapshot of the result: recording is off while the text is
    // replaced and must be on again afterwards, or later typing could not be undone.
    EXPECT_EQ(control.autoRecordedChanges, 0);
    EXPECT_EQ(control.snapshots, std::vector<std::string>{"b"});
    EXPECT_TRUE(control.autoRecording);
    EXPECT_EQ(prompter.messageTexts(),
              (std::vector<std::string>(2, "Remove all comment lines (lines starting %)")));

    MemoryCalcText clean("a\r\nb");
    prompter.answers = {Answer::Ok};
    TexEditing::RemoveAllCommentLines(clean, prompter, false);
    EXPECT_EQ(prompter.messages.back().text, "コメント行（% で始まる行）を全て削除します。");
    EXPECT_TRUE(clean.snapshots.empty()) << "nothing to remove leaves the control untouched";
    EXPECT_EQ(clean.autoRecordedChanges, 0);
}

TEST(TexEditingTest, TemplatesPutTheCaretInside) {
    for (const TexTemplate& entry : TexTemplates::environments()) {
        // The template replaces the selected "SEL". It goes in at 1, so the caret must end at 1 +
        // caretOffset.
        MemoryCalcText control = textWithSelection("xSELy", 1, 4);
        TexEditing::InsertTemplate(control, entry.text, entry.caretOffset);
        EXPECT_EQ(control.text(), "x" + std::string(entry.text) + "y") << entry.key;
        // The caret lands at the start of the first empty or item line.
        std::string_view before = std::string_view(entry.text).substr(0, entry.caretOffset);
        EXPECT_TRUE(before.ends_with("\r\n") || before.ends_with("\\item "))
            << entry.key << " caret after: " << before;
        EXPECT_EQ(control.selStart(), 1 + entry.caretOffset) << entry.key;
    }
}

TEST(TexEditingTest, EnglishDocumentTemplateCaretInsideArticle) {
    MemoryCalcText control(std::string(100, ' '));
    control.SetSel(100, 100);
    const TexTemplate& document = TexTemplates::document(true);
    TexEditing::InsertTemplate(control, document.text, document.caretOffset);
    // The caret offset is 18 and the template goes in at 100. "article" starts 15 characters into
    // the template, at 115, so the caret stands after "art".
    EXPECT_EQ(control.selStart(), 118);
    EXPECT_EQ(control.text().substr(115, 7), "article");
    EXPECT_TRUE(control.text().ends_with("\\end{document}\r\n"));
}

TEST(TexEditingTest, JapaneseDocumentTemplateIsShiftJis) {
    const TexTemplate* document = TexTemplates::find("TemplateDocument", false);
    ASSERT_NE(document, nullptr);
    // The text is compared as raw bytes, because this template is not UTF-8 like the rest of the
    // source.
    EXPECT_TRUE(document->text.starts_with("\\documentclass[a4j]{jarticle} % "
                                           "\x8a\xee\x96\x7b\x82\xcd\x82\xb1\x82\xea, 10pt"));
    // Offset 18 is just behind "a4j", before the closing bracket of the class options.
    EXPECT_EQ(document->caretOffset, 18);
    EXPECT_EQ(TexTemplates::find("TemplateDocument", true)->text.substr(15, 7), "article");
    EXPECT_EQ(TexTemplates::find("TemplateCenter", true)->caretOffset, 16);
    EXPECT_EQ(TexTemplates::find("Nothing", true), nullptr);
}
