/*
 * Checks TextEncoding by itself, then a TextControl and the TeX colouring running on it. The first
 * tests fix where characters begin, how bytes turn into UTF-16 and back, and how many columns a
 * character takes. The later ones load the same text as Shift-JIS and as UTF-8: byte offsets
 * differ between the two, but caret stops, x positions and wrapping must agree character by
 * character. Bytes that form no character count singly throughout, so stepping never gets stuck or
 * skips any.
 */
#include "text/TextEncoding.h"

#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"
#include "text/display/TexColouring.h"

#include <gtest/gtest.h>

using tsk::TextControl;
using tsk::TextEncoding;

namespace {

std::string utf8(std::u8string_view text) {
    // UTF-8 literals consist of char8_t, which std::string does not take, so the bytes are copied
    // as they are. The explicit size keeps zero bytes in the text.
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// Offsets where a walk with nextCharOffset stops, from 0 to the end.
std::vector<std::size_t> characterStarts(TextEncoding encoding, std::string_view text) {
    std::vector<std::size_t> starts;
    // Ends only if nextCharOffset moves forward each time. The text length is added afterwards, so
    // neighbouring entries enclose exactly one character.
    for (std::size_t at = 0; at < text.size(); at = encoding.nextCharOffset(text, at))
        starts.push_back(at);
    starts.push_back(text.size());
    return starts;
}

} // namespace

TEST(Utf8RulesTest, CharactersAndStrayBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::size_t> starts;
    };
    // Malformed input is expected to advance one byte at a time. In the line end case CR and LF
    // are two stops, as the encoding does not join them; TextControl's own NextCharOffset does.
    const std::vector<Case> cases{
        {"one to four bytes", utf8(u8"aé日𠮷"), {0, 1, 3, 6, 10}},
        {"a combining mark is a character of its own", utf8(u8"e\u0301x"), {0, 1, 3, 4}},
        {"half-width katakana", utf8(u8"ｱｲ"), {0, 3, 6}},
        {"stray continuation byte",
         "a\x80"
         "b",
         {0, 1, 2, 3}},
        {"sequence cut short by a line end", "\xE3\x81\r\n", {0, 1, 2, 3, 4}},
        {"overlong form", "\xC0\xAF", {0, 1, 2}},
        {"surrogate", "\xED\xA0\x80", {0, 1, 2, 3}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {0, 1, 2, 3, 4}},
        {"cut at the end of the text", "a\xF0\x9F\x98", {0, 1, 2, 3, 4}},
    };
    const TextEncoding encoding = TextEncoding::Utf8();
    for (const Case& c : cases) {
        EXPECT_EQ(characterStarts(encoding, c.text), c.starts) << c.name;
        // From each byte of a character charStart has to find its first byte, and stepping back
        // from the next start must arrive there too, so the three functions agree.
        for (std::size_t i = 0; i + 1 < c.starts.size(); ++i) {
            for (std::size_t at = c.starts[i]; at < c.starts[i + 1]; ++at)
                EXPECT_EQ(encoding.charStart(c.text, at), c.starts[i]) << c.name << " at " << at;
            EXPECT_EQ(encoding.previousCharOffset(c.text, c.starts[i + 1]), c.starts[i]) << c.name;
        }
    }
}

TEST(TextEncodingTest, UnicodeFormsOfBothEncodings) {
    const TextEncoding sjis = TextEncoding::ShiftJis();
    const TextEncoding u8 = TextEncoding::Utf8();
    EXPECT_EQ(u8.decodeText(utf8(u8"a𠮷b")), u"a𠮷b");
    EXPECT_EQ(sjis.decodeText("a\x82\xa0"), u"aあ");
    // A byte that is no character shows as one replacement per byte.
    EXPECT_EQ(u8.decodeText("\xE3\x81"), u"\uFFFD\uFFFD");

    tsk::DecodedText decoded = u8.decode(utf8(u8"a😀b"));
    // The emoji takes bytes 1 to 4 but two UTF-16 units. The second unit is given offset 2, so b
    // follows at 5 and the end at 6.
    EXPECT_EQ(decoded.byteOffsets, (std::vector<std::size_t>{0, 1, 2, 5, 6}));
    EXPECT_EQ(decoded.charIndexOfByte(1), 1u);

    EXPECT_EQ(u8.encode(u"日本😀").bytes, utf8(u8"日本😀"));
    EXPECT_TRUE(u8.encode(u"日本😀").ok());
    // A lone surrogate has no UTF-8 form, so its index in the UTF-16 text is reported. The literal
    // is split because b would otherwise be read as part of the hex number.
    EXPECT_EQ(u8.encode(u"a\xD800"
                        "b")
                  .unmappable,
              std::vector<std::size_t>{1});
    // Shift-JIS cannot hold this kanji. The surrogate pair is reported once, at its first unit,
    // not once for each half.
    EXPECT_EQ(sjis.encode(u"a𠮷").unmappable, std::vector<std::size_t>{1});
    EXPECT_EQ(u8.encodeChar(U'𠮷'), utf8(u8"𠮷"));
    EXPECT_EQ(sjis.encodeChar(U'𠮷'), std::nullopt);
    EXPECT_EQ(sjis.encodeChar(U'あ'), "\x82\xa0");

    EXPECT_EQ(u8.toUtf8("a\xFF"), utf8(u8"a\uFFFD"));
    EXPECT_EQ(sjis.toUtf8("\x82\xa0"), utf8(u8"あ"));
    EXPECT_EQ(u8.fromUtf8(utf8(u8"𠮷")).bytes, utf8(u8"𠮷"));
    // The range is given as start and end bytes; when it holds no complete character, as in the
    // next check, the answer is the replacement character.
    EXPECT_EQ(u8.charAt(utf8(u8"𠮷"), 0, 4), U'𠮷');
    EXPECT_EQ(u8.charAt("\xE3\x81", 0, 1), U'\uFFFD');
}

TEST(TextEncodingTest, ColumnsOfACharacter) {
    struct Case {
        std::u8string_view character;
        int columns;
    };
    const std::vector<Case> cases{{u8"a", 1},  {u8"é", 1},  {u8"ｱ", 1},  {u8"①", 1},
                                  {u8"あ", 2}, {u8"漢", 2}, {u8"　", 2}, {u8"Ａ", 2},
                                  {u8"𠮷", 2}, {u8"😀", 2},  {u8"한", 2}, {u8"\u0301", 1}};
    const TextEncoding u8 = TextEncoding::Utf8();
    for (const Case& c : cases) {
        const std::string bytes = utf8(c.character);
        EXPECT_EQ(u8.columns(bytes, 0, bytes.size()), c.columns) << bytes;
    }
    // The circled digit takes two columns in CP932 but one in the UTF-8 table above, so a width
    // depends on the encoding as well as the character.
    EXPECT_EQ(TextEncoding::ShiftJis().columns("\x87\x40", 0, 2), 2); // ① in CP932
    EXPECT_EQ(TextEncoding::ShiftJis().columns("\xb1", 0, 1), 1);
}

namespace {

// The same text in each encoding: the bytes, and each character's length.
struct EncodedCase {
    TextEncoding encoding;
    std::string text;
};

// "aあ表\r\nｱb" in both encodings: one character per column pair.
std::vector<EncodedCase> bothEncodings() {
    // Stops in Shift-JIS are 0, 1, 3, 5, 7, 8, 9 and in UTF-8 0, 1, 4, 7, 9, 12, 13: seven each,
    // with the line end as one step.
    return {{TextEncoding::ShiftJis(), "a\x82\xa0\x95\x5c\r\n\xb1"
                                       "b"},
            {TextEncoding::Utf8(), utf8(u8"aあ表\r\nｱb")}};
}

class EncodedControl {
public:
    explicit EncodedControl(const EncodedCase& c) : control(metrics) {
        control.SetClientSize(400, 40);
        // Set before the text, so the bytes are read under the right rules from the start.
        control.SetEncoding(c.encoding);
        control.SetWindowText(c.text);
    }
    tsk::test::FixedTextMetrics metrics;
    TextControl control;
};

// Uses the control's own stepping, so CR and LF count as one stop, unlike in characterStarts.
std::vector<int> caretStops(const TextControl& control) {
    std::vector<int> stops{0};
    while (stops.back() < control.GetWindowTextLength())
        stops.push_back(control.NextCharOffset(stops.back()));
    return stops;
}

} // namespace

TEST(EncodedTextControlTest, CaretStepsXAndHitsAreTheSameInBothEncodings) {
    std::vector<std::vector<int>> columns;
    for (const EncodedCase& c : bothEncodings()) {
        EncodedControl view(c);
        const TextControl& control = view.control;
        std::vector<int> stops = caretStops(control);
        ASSERT_EQ(stops.size(), 7u) << c.encoding.name();
        std::vector<int> back{stops.back()};
        while (back.back() > 0)
            back.push_back(control.PreviousCharOffset(back.back()));
        EXPECT_EQ(std::vector<int>(back.rbegin(), back.rend()), stops) << c.encoding.name();
        std::vector<int> x;
        for (int stop : stops) {
            x.push_back(control.PosFromChar(stop)->x);
            // The x of a stop, taken as a hit, has to lead back to that same stop, the one before
            // the line end included.
            EXPECT_EQ(control.CharFromPos(x.back(), control.PosFromChar(stop)->y).offset, stop)
                << c.encoding.name() << " at " << stop;
        }
        columns.push_back(x);
    }
    // Offsets cannot be compared across encodings, so the x values stand in for them.
    EXPECT_EQ(columns[0], columns[1]);
}

TEST(EncodedTextControlTest, OffsetsInsideACharacterSnapToItsStart) {
    EncodedControl view({TextEncoding::Utf8(), utf8(u8"a𠮷b")});
    // The kanji takes bytes 1 to 4, so 3 and 4 both fall back to 1, and the selection becomes
    // empty. Offset 5 is the start of b and stays.
    view.control.SetSel(3, 4);
    EXPECT_EQ(view.control.GetSel(), (tsk::TextSelection{1, 1}));
    view.control.SetSel(5, 5);
    EXPECT_EQ(view.control.GetSel(), (tsk::TextSelection{5, 5}));
}

TEST(EncodedTextControlTest, DisplayRowShowsCharactersAboveTheFirstPlaneAsPairs) {
    EncodedControl view({TextEncoding::Utf8(), utf8(u8"a𠮷é\xFF")});
    tsk::DisplayRow row = view.control.GetDisplayRow(0);
    EXPECT_EQ(row.text, u"a𠮷é\uFFFD");
    // The low half carries byte offset 2 but the x of the high half. ColumnsOfACharacter expects
    // one column for é, while the metrics here give it two, so the two measures are not
    // interchangeable.
    EXPECT_EQ(row.byteOffsets, (std::vector<int>{0, 1, 2, 5, 7, 8}));
    // Both halves of the pair at the character's place; 𠮷 and é two columns.
    EXPECT_EQ(row.x, (std::vector<int>{0, 1, 1, 3, 5, 7}));
}

TEST(EncodedTextControlTest, WrapsAtTheSameCharactersInBothEncodings) {
    const std::vector<EncodedCase> cases{
        {TextEncoding::ShiftJis(), "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8 ab"},
        {TextEncoding::Utf8(), utf8(u8"あいうえお ab")}};
    std::vector<std::vector<int>> rowCharacters;
    for (const EncodedCase& c : cases) {
        EncodedControl view(c);
        view.control.SetWordWrap(true);
        view.control.SetClientSize(7, 40);
        std::vector<int> counts;
        for (int line = 0; line < view.control.GetLineCount(); ++line) {
            tsk::DisplayRow row = view.control.GetDisplayRow(line);
            counts.push_back(int(row.text.size()));
        }
        rowCharacters.push_back(counts);
    }
    // Three kana take 6 of the 7 columns and a fourth would need 8. The second row holds two kana,
    // a blank and ab, which is 7 columns exactly.
    EXPECT_EQ(rowCharacters[0], (std::vector<int>{3, 5}));
    EXPECT_EQ(rowCharacters[0], rowCharacters[1]);
}

TEST(EncodedTextControlTest, SwitchingTheEncodingKeepsTheBytesAndLaysThemOutAnew) {
    const std::string text = utf8(u8"日本\r\n語");
    EncodedControl view({TextEncoding::ShiftJis(), text});
    int changes = 0;
    view.control.AddChangeListener([&](const tsk::TextChange&) { ++changes; });
    // Offset 3 begins a character under both encodings, so the switch has no reason to move the
    // caret.
    view.control.SetSel(3, 3);
    view.control.SetEncoding(TextEncoding::Utf8());
    EXPECT_EQ(view.control.Text(), text);
    // The bytes do not change, so listeners hear nothing even though the layout does.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(view.control.GetSel().start, 3);
    EXPECT_EQ(caretStops(view.control), (std::vector<int>{0, 3, 6, 8, 11}));
}

TEST(EncodedTexColouringTest, UserStringsAndCommandsInUtf8Text) {
    tsk::ColorSet colours;
    colours.characters.fill(tsk::ColorRef(1));
    // The user string is CP932 while the text is UTF-8, so a match requires converting it rather
    // than comparing bytes.
    colours.userStrings[0] = "\x95\x5c"; // 表, kept in CP932
    colours.userColors.fill(tsk::ColorRef(7));
    const std::string text = utf8(u8"\\表{表}%𠮷");
    tsk::TexColouring colouring(text, 0, int(text.size()), true, TextEncoding::Utf8());
    colouring.paintAll(colours);
    std::string markers;
    // One marker per byte, so a three-byte kanji gives three. The colours 1 and 7 are chosen to
    // print as single digits.
    for (tsk::ColorRef colour : colouring.colours())
        markers += colour == tsk::TexColouring::kUncoloured ? '.' : char('0' + colour);
    // The command runs over 表 up to the brace, the user string is painted
    // over both 表, and the comment takes the rest.
    EXPECT_EQ(markers, "1"
                       "777"
                       "1"
                       "777"
                       "1"
                       "11111");
}
