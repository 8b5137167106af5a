/*
 * Drives the completion of TeX commands with simulated keys and checks the list, its highlight and
 * the resulting text. The fixture joins a real TextControl and InputAssist with a fake host that
 * supplies the command file and settings. Each key is offered to the assist first and changes the
 * text only if it was not taken, so a test sees the same order of calls as a view would make. A
 * derived fixture repeats the Japanese cases in both encodings, and the last test checks the
 * placing of the list by numbers alone.
 */
#include "assist/InputAssist.h"

#include "sjis/Cp932Codec.h"
#include "support/BothEncodings.h"
#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <gtest/gtest.h>
#include <string>

namespace tsk {
namespace {

// All entries stand under "%a" whatever their letter, which is enough because they are picked by
// their own first character.
const std::string kCommands = "\\COMMANDS\r\n%a\r\n"
                              "section{\t9\r\nsubsection{\t8\r\nSection{\t7\r\nsetlength\t3\r\n"
                              "begin{center}\t5\r\nbegin{itemize}\t4\r\nbig\t1\r\n";

class FakeHost : public AssistHost {
public:
    // Tests may replace or clear this between keys to play a changed or missing command file.
    std::string file = kCommands;
    bool abc = false;
    int minimum = 2;
    int changes = 0;

    std::string readCommandFile() override { return file; }
    bool abcOrder() override { return abc; }
    int minimumIndex() override { return minimum; }
    int listTemplateHeight() override { return 100; }
    void listChanged() override { ++changes; }
};

// Plays a view: the key goes to the assist, then (unless taken) to the text.
class InputAssistTest : public ::testing::Test {
protected:
    // The order of these members matters: control is built on metrics, and assist on control and
    // host, so each must be declared after what it uses.
    test::FixedTextMetrics metrics;
    TextControl control{metrics};
    FakeHost host;
    InputAssist assist{control, host};

    InputAssistTest() {
        control.SetClientSize(200, 50);
        control.SetMargins(10, 0);
        assist.setOn(true);
    }

    // A typed value of 0 stands for a key without a character, such as an arrow; Character is then
    // skipped.
    void press(int code, char typed = 0, bool shift = false) {
        AssistKey key{code, shift};
        // Character is asked only if KeyDown did not take the key, and the text changes only if
        // neither did. An Enter that picks an entry therefore adds no line break of its own.
        if (!assist.KeyDown(key) && !(typed && assist.Character(typed)))
            apply(code, typed);
        // Comes last, when text and caret already show the effect of the key, and also after a key
        // that the assist took.
        assist.KeyUp();
    }
    void type(const std::string& text) {
        for (char c : text) {
            bool upper = c >= 'A' && c <= 'Z';
            // Key codes of letters are those of the capitals, so 's' and 'S' both send 0x53 and
            // differ in shift alone. Other characters send their own value, which suits the blank
            // typed here but would not be a true key code for most signs.
            int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c == '\\' ? 0xDC : c;
            press(code, c, upper);
        }
    }
    void apply(int code, char typed) {
        int caret = control.GetSel().start;
        const std::string& text = control.Text();
        // Offsets are in bytes, so the encoding must find the neighbouring characters: "表" takes
        // two bytes in Shift_JIS and three in UTF-8. A step of one byte would leave the caret
        // inside it.
        int previous = int(control.encoding().previousCharOffset(text, std::size_t(caret)));
        int next = int(control.encoding().nextCharOffset(text, std::size_t(caret)));
        // At the start of the text Backspace falls through all branches and changes nothing, as do
        // keys without a branch, such as Down.
        if (code == vk::kBack && caret > 0) {
            control.SetSel(previous, caret);
            control.ReplaceSel("", true);
        } else if (code == vk::kLeft) {
            control.SetSel(previous, previous);
        } else if (code == vk::kRight) {
            control.SetSel(next, next);
        } else if (typed == '\r') {
            control.ReplaceSel("\r\n", true);
        } else if (typed) {
            control.ReplaceSel(std::string(1, typed), true);
        }
    }
    std::string highlighted() const {
        const CompletionList& list = assist.list();
        // A negative highlight means that no entry is marked; it must be caught before the cast to
        // an unsigned index.
        return list.highlight < 0 ? "" : list.entries[std::size_t(list.highlight)];
    }
};

TEST_F(InputAssistTest, TypedNameMovesTheHighlightOverTheLetterList) {
    type("\\s");
    ASSERT_TRUE(assist.isListShown());
    EXPECT_EQ(assist.list().entries,
              (std::vector<std::string>{"section{", "subsection{", "setlength"}));
    EXPECT_EQ(highlighted(), "section{");
    // The list keeps all entries of the letter while the name grows; only the highlight moves, to
    // the first entry that begins with "set".
    type("et");
    EXPECT_EQ(highlighted(), "setlength");
    EXPECT_EQ(assist.misses(), 0);
}

TEST_F(InputAssistTest, ShiftedLetterListsUpperCaseEntries) {
    type("\\S");
    EXPECT_EQ(assist.list().entries, (std::vector<std::string>{"Section{"}));
}

TEST_F(InputAssistTest, EnterInsertsBeginWithItsEnd) {
    type("\\b");
    press(vk::kDown);
    EXPECT_EQ(highlighted(), "begin{itemize}");
    EXPECT_EQ(control.Text(), "\\b");
    press(vk::kReturn, '\r');
    EXPECT_EQ(control.Text(), "\\begin{itemize}\r\n\r\n\\end{itemize}\r\n");
    // "\begin{itemize}" is 15 bytes long, so the caret stands right behind the closing brace and
    // before the first line break.
    EXPECT_EQ(control.GetSel().start, 15);
    EXPECT_FALSE(assist.isListShown());
}

TEST_F(InputAssistTest, ThreeMissesThenTheNextGraphicKeyCloses) {
    // After the 's' that opens the list, x, y and z each find no entry and make three misses. The
    // list survives the third and closes on the key after it.
    type("\\sxyz");
    EXPECT_EQ(assist.misses(), 3);
    EXPECT_TRUE(assist.isListShown());
    type("w");
    EXPECT_FALSE(assist.isListShown());
}

TEST_F(InputAssistTest, BackspaceAfterTheFirstLetterArmsAgain) {
    type("\\s");
    press(vk::kBack);
    EXPECT_FALSE(assist.isListShown());
    EXPECT_TRUE(assist.isArmed());
    type("b");
    EXPECT_EQ(highlighted(), "begin{center}");
}

TEST_F(InputAssistTest, LeftRightAfterTheBackslashArmsAgain) {
    type("\\s");
    press(vk::kLeft);
    EXPECT_FALSE(assist.isListShown());
    EXPECT_TRUE(assist.isArmed());
    EXPECT_EQ(control.GetSel().start, 1);
    type("b");
    EXPECT_EQ(highlighted(), "begin{center}");
    // The caret was between the backslash and the 's', so the 'b' went in before it.
    EXPECT_EQ(control.Text(), "\\bs");
}

TEST_F(InputAssistTest, BackspaceInsideTheNameMovesTheHighlightBack) {
    type("\\set");
    EXPECT_EQ(highlighted(), "setlength");
    press(vk::kBack);
    // Two steps back leave "\s", for which the first entry of the list matches again.
    press(vk::kBack);
    EXPECT_TRUE(assist.isListShown());
    EXPECT_EQ(highlighted(), "section{");
}

TEST_F(InputAssistTest, RightOnALetterOpensTheList) {
    control.SetWindowText("\\sub");
    control.SetSel(1, 1);
    // Tells the assist of a backslash without adding one to the text, which already has it. That
    // arms the assist for the next key.
    assist.Character('\\');
    press(vk::kRight);
    ASSERT_TRUE(assist.isListShown());
    // Only the 's' that the caret has passed counts as the name, not the whole "sub", so the first
    // entry is marked and not "subsection{".
    EXPECT_EQ(highlighted(), "section{");
}

TEST_F(InputAssistTest, BlankEndsTheWordAndClosesTheList) {
    type("\\se ");
    EXPECT_FALSE(assist.isListShown());
    EXPECT_FALSE(assist.isArmed());
}

TEST_F(InputAssistTest, MinimumAndOrderComeFromTheHost) {
    host.minimum = 0;
    host.abc = true;
    type("\\b");
    EXPECT_EQ(assist.list().entries,
              (std::vector<std::string>{"begin{center}", "begin{itemize}", "big"}));
}

TEST_F(InputAssistTest, MissingFileOrNoEntryShowsNothing) {
    host.file.clear();
    type("\\s");
    EXPECT_FALSE(assist.isListShown());
    host.file = kCommands;
    type("\\q");
    EXPECT_FALSE(assist.isListShown());
    EXPECT_FALSE(assist.isArmed());
}

TEST_F(InputAssistTest, ToggleClosesAListBeforeSwitchingOff) {
    type("\\s");
    // Toggle returns whether the assist is on afterwards. With a list open it merely closes the
    // list and stays on, so switching off takes a second call.
    EXPECT_TRUE(assist.Toggle());
    EXPECT_FALSE(assist.isListShown());
    EXPECT_FALSE(assist.Toggle());
    type("\\s");
    EXPECT_FALSE(assist.isListShown());
    EXPECT_TRUE(assist.Toggle());
}

// The command file stays Shift_JIS; a UTF-8 document gets its entries as
// UTF-8, in the list and in the text, after text of any characters.
class InputAssistInEncodingTest : public InputAssistTest,
                                  public ::testing::WithParamInterface<TextEncoding> {
protected:
    // Runs after the base constructor, while the text is still empty. The file is Shift_JIS for
    // both parameters, so in the UTF-8 run the entries must be converted.
    InputAssistInEncodingTest() {
        control.SetEncoding(GetParam());
        host.file = Cp932Codec::instance()
                        .fromUtf8("\\COMMANDS\r\n%a\r\nsection{%見出し\t9\r\nbegin{表}\t5\r\n"
                                  "big%大きく\t1\r\n")
                        .bytes;
    }
    std::string bytes(const char* utf8) const { return test::inEncoding(GetParam(), utf8); }
    void putText(const char* utf8) {
        control.SetWindowText(bytes(utf8));
        // The caret goes to the end in bytes, not characters, which is the unit SetSel takes.
        int end = int(control.Text().size());
        control.SetSel(end, end);
    }
};

TEST_P(InputAssistInEncodingTest, EntriesAreOfferedAndInsertedInTheDocumentsEncoding) {
    putText("髙①あ");
    type("\\b");
    ASSERT_TRUE(assist.isListShown());
    EXPECT_EQ(assist.list().encoding, GetParam());
    EXPECT_EQ(assist.list().entries,
              (std::vector<std::string>{bytes("begin{表}"), bytes("big%大きく")}));
    press(vk::kReturn, '\r');
    // The environment's name is copied into the \end line, so "表" must arrive whole in both
    // places.
    EXPECT_EQ(control.Text(), bytes("髙①あ\\begin{表}\r\n\r\n\\end{表}\r\n"));
}

TEST_P(InputAssistInEncodingTest, RightOverAJapaneseCharacterStepsOverAllOfIt) {
    // "表" is 95 5C in Shift_JIS: its second byte is no backslash either.
    type("\\s");
    ASSERT_TRUE(assist.isListShown());
    // Puts the character in without telling the assist, then sets the caret back in front of it so
    // that Right has to cross it.
    control.ReplaceSel(bytes("表"), true);
    control.SetSel(2, 2);
    press(vk::kRight);
    ASSERT_TRUE(assist.isListShown());
    // The end is byte 4 in Shift_JIS and byte 5 in UTF-8. The name now includes "表", so Enter
    // replaces it too, and the description "%見出し" is left out of the text.
    EXPECT_EQ(assist.list().prefixEnd, int(control.Text().size()));
    press(vk::kReturn, '\r');
    EXPECT_EQ(control.Text(), "\\section{");
}

INSTANTIATE_TEST_SUITE_P(Encodings, InputAssistInEncodingTest,
                         ::testing::ValuesIn(test::kBothEncodings), [](const auto& info) {
                             return std::string(info.param.isUtf8() ? "Utf8" : "ShiftJis");
                         });

TEST_F(InputAssistTest, UnicodeBeyondShiftJisBeforeTheNameInAUtf8Document) {
    control.SetEncoding(TextEncoding::Utf8());
    control.SetWindowText("𠮷😀é");
    // The three characters take 4, 4 and 2 bytes in UTF-8, which puts the end at 10.
    control.SetSel(10, 10);
    type("\\su");
    EXPECT_EQ(highlighted(), "subsection{");
    press(vk::kReturn, '\r');
    EXPECT_EQ(control.Text(), "𠮷😀é\\subsection{");
}

TEST(ListGeometryTest, SizesAndPlacesByTheRules) {
    // The values are assigned by position, so a change in the order of the fields would shift them
    // silently.
    ListPlacementInput in{2, 8, 100, 300, 100, 20, 800, 600, 50};
    EXPECT_EQ(PlaceCompletionList(in), (ListGeometry{290, 120, 112, 30}));
    // Each later check keeps the changes made before it; the cases cannot be reordered on their
    // own.
    in.entryCount = 30;
    in.longestEntry = 12;
    EXPECT_EQ(PlaceCompletionList(in), (ListGeometry{290, 120, 120, 340}));
    in.caretY = 500;
    // Below the caret the list would run from 520 to 860, past 600, so it goes above: 500 - 340 =
    // 160.
    EXPECT_EQ(PlaceCompletionList(in), (ListGeometry{290, 160, 120, 340}));
    in.caretX = 750;
    EXPECT_EQ(PlaceCompletionList(in).x, 650);
    in.caretX = 90;
    in.clientWidth = 150;
    EXPECT_EQ(PlaceCompletionList(in).x, 40);
}

} // namespace
} // namespace tsk
