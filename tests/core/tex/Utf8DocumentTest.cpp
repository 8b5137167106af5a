/*
 * Drives a document, its encoding converter and a recording view through opening, typing, saving
 * and changing encoding, then compares the bytes on disk with the text in the view. UTF-8 files
 * are expected to reach the view as UTF-8 without their BOM, other files as Shift_JIS. Tests type
 * by assigning the view's text directly, so the modified flag has to be set before a save that
 * should write it. Replies to prompts are queued before the call that asks, and the collected
 * messages show whether something was asked.
 */
#include "EncodingTestFixture.h"
#include "tex/NkfOptions.h"
#include "tex/TexTemplates.h"

#include <gtest/gtest.h>

using namespace tsk;
using namespace tsk::test;

namespace {

// A view that also keeps the encoding it was handed, and the one it held when
// its text was last replaced.
class EncodingView : public FakeView {
public:
    TextEncoding encoding;
    TextEncoding encodingAtLoad;

    void setTextEncoding(TextEncoding newEncoding) override { encoding = newEncoding; }
    // Keeps the encoding held just before the text arrives. A document that handed over the text
    // first and the encoding afterwards would leave the old encoding here, and the encodingAtLoad
    // checks would fail.
    void setDocumentText(std::string newText) override {
        encodingAtLoad = encoding;
        FakeView::setDocumentText(std::move(newText));
    }
};

// The real nkf is there, and UTF-8 files are held as UTF-8.
class Utf8DocumentTest : public EncodingTest {
protected:
    EncodingView utf8View;

    // Swaps the fixture's view for this one, so the tests have to read and type in utf8View; the
    // fixture's own view is no longer attached to the document.
    Utf8DocumentTest() : EncodingTest(true) {
        document.RemoveView(&view);
        document.AddView(&utf8View);
    }

    // Throws on an unknown key, so a renamed row stops the test instead of saving with wrong
    // options. The reference points into kNkfRewrites itself.
    const NkfRewrite& rewriteRow(std::string_view key) {
        for (const NkfRewrite& row : kNkfRewrites) {
            if (row.key == key)
                return row;
        }
        throw std::invalid_argument("no such row");
    }

    // Saves the file and reads it back.
    std::string saved(const std::string& name) {
        // Assigning the view's text tells the document nothing, so the flag is set by hand. A
        // failed save is reported, but the file is still read and returned.
        document.SetModifiedFlag();
        EXPECT_TRUE(document.Save()) << name;
        return dir.read(name);
    }
};

const std::string kYoshi = "\xf0\xa0\xae\xb7";                     // 𠮷, four bytes
const std::string kGrinning = "\xf0\x9f\x98\x80";                  // 😀
// Both marks are code points of their own. Composing them would change the bytes: é would shrink
// from three bytes to two.
const std::string kCombined = "e\xcc\x81\xe3\x81\x8b\xe3\x82\x99"; // é and か with marks
const std::string kHalfKana = "\xef\xbd\xb1\xef\xbd\xb2";          // ｱｲ
const std::string kKan = "\xe6\xbc\xa2";                           // 漢
const std::string kBom = "\xef\xbb\xbf";

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct Utf8Case {
    const char* name;
    std::string bytes; // with "<>" where a character is typed
    // Holds "<>" at the same place among the characters as bytes does, so one typed string can be
    // put into both and the results compared.
    std::string text;  // the editor's text
};

// Where a file has one kind of line end, the view gets CR LF and the save has to restore the
// file's own kind: "\r<>\r" is shown as "\r\n<>\r\n" and saved with CR again. Mixed line ends are
// expected in the view unchanged, since no single kind could restore them.
std::vector<Utf8Case> utf8Cases() {
    const std::string line = "\\section{" + kUtf8 + "} " + kYoshi + kGrinning;
    // Three bytes in UTF-8, so the long line has 5000 + 2 + 4998 = 10,000 characters but 29,996
    // bytes.
    const std::string a = "\xe3\x81\x82";
    return {
        {"LF", line + "\n<>" + kUtf8 + "\n", line + "\r\n<>" + kUtf8 + "\r\n"},
        {"CR LF", line + "\r\n<>" + kUtf8 + "\r\n", line + "\r\n<>" + kUtf8 + "\r\n"},
        {"BOM, LF", kBom + line + "\n<>\n", line + "\r\n<>\r\n"},
        {"BOM, CR LF", kBom + line + "\r\n<>\r\n", line + "\r\n<>\r\n"},
        {"CR", line + "\r<>\r", line + "\r\n<>\r\n"},
        {"no line end", kYoshi + "<>" + kGrinning, kYoshi + "<>" + kGrinning},
        {"combining marks", kCombined + "<>" + kCombined + "\n",
         kCombined + "<>" + kCombined + "\r\n"},
        {"half-width katakana", kHalfKana + "\n<>" + kHalfKana + "\n",
         kHalfKana + "\r\n<>" + kHalfKana + "\r\n"},
        {"a line of 10,000 characters", repeated(a, 5000) + "<>" + repeated(a, 4998) + "\n",
         repeated(a, 5000) + "<>" + repeated(a, 4998) + "\r\n"},
        {"mixed line ends", kUtf8 + "\r\n<>\n" + kUtf8 + "\n", kUtf8 + "\r\n<>\n" + kUtf8 + "\n"},
        {"BOM and ASCII only", kBom + "\\relax\n<>\n", "\\relax\r\n<>\r\n"},
    };
}

// Inserts between the two signs: "a<>b" with "x" typed becomes "a<x>b". The text must contain
// "<>"; if it did not, npos + 1 would wrap to 0 and the insertion would land at the front.
std::string withTyped(std::string text, const std::string& typed) {
    text.insert(text.find("<>") + 1, typed);
    return text;
}

} // namespace

// Opened without nkf's help and without loss, saved byte for byte; an edit
// adds exactly its own bytes to the file.
TEST_F(Utf8DocumentTest, Utf8FilesKeepEveryByteThroughOpenEditAndSave) {
    int number = 0;
    for (const Utf8Case& c : utf8Cases()) {
        // A fresh name for each case, so that no case finds the file of the one before.
        const std::string name = "u" + std::to_string(++number) + ".tex";
        open(name, c.bytes);
        EXPECT_TRUE(document.textEncoding().isUtf8()) << c.name;
        EXPECT_TRUE(utf8View.encodingAtLoad.isUtf8()) << c.name;
        EXPECT_EQ(utf8View.text, c.text) << c.name;
        EXPECT_EQ(tags.current, "UTF-8") << c.name;
        // The BOM is missing from the view's text and the tag is the same with or without it, so
        // the indicator is where it shows.
        EXPECT_EQ(converter.indicatorText(), c.bytes.starts_with(kBom) ? "UTF-8 BOM" : "UTF-8")
            << c.name;
        EXPECT_EQ(saved(name), c.bytes) << c.name;

        // The view still holds the text after the first save, so this second save differs from the
        // first by the three bytes of kKan.
        utf8View.text = withTyped(utf8View.text, kKan);
        EXPECT_EQ(saved(name), withTyped(c.bytes, kKan)) << c.name;
        // Saving must not write the file's line ends or BOM back into the view.
        EXPECT_EQ(utf8View.text, withTyped(c.text, kKan)) << c.name;
    }
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{});
}

// What nkf reads besides UTF-8 goes on as before: into Shift_JIS, and back
// in its own encoding, byte for byte after an edit that was undone.
TEST_F(Utf8DocumentTest, FilesInEveryOtherEncodingAreConvertedAsBefore) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The UTF-16 BE bytes need their length of 12 spelled out, since a plain C string would end at
    // the first zero byte, after 8. Plain ASCII counts as not UTF-8 here, whereas ASCII behind a
    // BOM is held as UTF-8 in the test above.
    const Case cases[] = {
        {"Shift_JIS", kSjis + kSjisKana + "\r\n"},
        {"EUC-JP", kEuc + "\n" + kEuc + "\n"},
        {"ISO-2022-JP", "\x1b$BF|K\\8l\x1b(B\n"},
        {"UTF-16 LE", kUtf16Le},
        {"UTF-16 BE", std::string("\xfe\xff\x65\xe5\x67\x2c\x8a\x9e\x00\x0d\x00\x0a", 12)},
        {"ASCII only", "\\documentclass{jarticle}\n"},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string name = "o" + std::to_string(++number) + ".tex";
        open(name, c.bytes);
        EXPECT_FALSE(document.textEncoding().isUtf8()) << c.name;
        const std::string before = utf8View.text;
        // The text ends up as it was, but the document is then marked modified, so the save has to
        // produce the original bytes from the Shift_JIS text.
        utf8View.text = "x" + before;
        utf8View.text = before;
        EXPECT_EQ(saved(name), c.bytes) << c.name << " (" << tags.current << ")";
    }
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{});
}

TEST_F(Utf8DocumentTest, WithUtf8NativeOffAUtf8FileIsConvertedToShiftJis) {
    settings.WriteProfileInt("Settings", "Utf8Native", 0);
    open("u.tex", kUtf8 + "\n");
    EXPECT_FALSE(document.textEncoding().isUtf8());
    EXPECT_EQ(utf8View.text, kSjis + "\r\n");
    // The indicator names the encoding of the file, not the Shift_JIS that the view now holds.
    EXPECT_EQ(converter.indicatorText(), "UTF-8");
    EXPECT_EQ(saved("u.tex"), kUtf8 + "\n");
}

TEST_F(Utf8DocumentTest, ReopeningFindsTheEncodingAgain) {
    // The -s asks nkf for Shift_JIS output, yet with Utf8Native on the first reopening below must
    // still end in UTF-8.
    const std::string reopenUtf8 = " -W8 -sx -Lw -c -O ";
    open("u.tex", kBom + kUtf8 + "\n");
    // This "x" is not in the file, so its absence after reopening shows that the text was read
    // again.
    utf8View.text += "x";
    document.SetModifiedFlag();
    // Reopened as UTF-8, the changes not saved: read as it is again.
    prompter.answers.push_back(Answer::No);
    converter.ReopenAs(reopenUtf8);
    EXPECT_TRUE(document.textEncoding().isUtf8());
    EXPECT_EQ(utf8View.text, kUtf8 + "\r\n");
    // With Utf8Native off: converted into Shift_JIS by nkf.
    settings.WriteProfileInt("Settings", "Utf8Native", 0);
    converter.ReopenAs(reopenUtf8);
    EXPECT_FALSE(document.textEncoding().isUtf8());
    // Shows that the new encoding reached the view before the converted text did.
    EXPECT_FALSE(utf8View.encodingAtLoad.isUtf8());
    EXPECT_EQ(utf8View.text, kSjis + "\r\n");
    // The automatic guess takes it as UTF-8 again.
    settings.WriteProfileInt("Settings", "Utf8Native", 1);
    converter.AutoConvert(true);
    EXPECT_TRUE(document.textEncoding().isUtf8());
    EXPECT_EQ(utf8View.text, kUtf8 + "\r\n");
    EXPECT_EQ(converter.indicatorText(), "UTF-8 BOM");

    // Another program made it Shift_JIS.
    dir.write("u.tex", kSjis + "\r\n");
    // The file changed behind the document, so it is opened again before AutoConvert looks for the
    // encoding.
    ASSERT_TRUE(document.OnOpenDocument(dir.file("u.tex")));
    converter.AutoConvert(false);
    EXPECT_FALSE(document.textEncoding().isUtf8());
    EXPECT_EQ(utf8View.text, kSjis + "\r\n");
    EXPECT_EQ(tags.current, "Shift_JIS");
}

TEST_F(Utf8DocumentTest, SaveAsKeepsTheEncodingAndTheFileForm) {
    open("u.tex", kBom + kUtf8 + "\n");
    prompter.fileChoices.push_back(dir.file("v.tex"));
    ASSERT_TRUE(document.SaveAs());
    // Neither the BOM nor the LF is in the view's text, so both must be carried over from the
    // opened file.
    EXPECT_EQ(dir.read("v.tex"), kBom + kUtf8 + "\n");
    EXPECT_TRUE(document.textEncoding().isUtf8());
}

// The Shift_JIS save converts the document, asking first when characters
// would be lost; the UTF-8 item brings it back without nkf.
TEST_F(Utf8DocumentTest, ConversionsBetweenUtf8AndShiftJis) {
    // The emoji has no Shift_JIS form and is lost. The half-width katakana survive as full-width
    // ones, so the warning below counts one character, not three.
    const std::string bytes = kUtf8 + kGrinning + kHalfKana + "\n";
    open("u.tex", bytes);
    const NkfRewrite& sjis = rewriteRow("Sjis");

    prompter.answers.push_back(Answer::No);
    converter.SaveWithEncoding(sjis.options, sjis.tag);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("1 文字"), std::string::npos);
    EXPECT_NE(prompter.messages[0].text.find(kGrinning), std::string::npos);
    // Answering No has to leave both the file and the document's encoding alone.
    EXPECT_EQ(dir.read("u.tex"), bytes);
    EXPECT_TRUE(document.textEncoding().isUtf8());

    prompter.answers.push_back(Answer::Yes);
    converter.SaveWithEncoding(sjis.options, sjis.tag);
    // The emoji is gone, the two half-width katakana have become two-byte full-width ones, and LF
    // has become CR LF. The view must show this same text, not the one from before the save.
    const std::string sjisText = kSjis + "\x83\x41\x83\x43\r\n";
    EXPECT_EQ(dir.read("u.tex"), sjisText);
    EXPECT_FALSE(document.textEncoding().isUtf8());
    EXPECT_EQ(utf8View.text, sjisText);
    EXPECT_EQ(tags.current, "Shift_JIS");
    EXPECT_FALSE(document.IsModified());

    ASSERT_TRUE(converter.ConvertToUtf8());
    // Going back does not undo the loss: the katakana stay full-width and the emoji stays away.
    // The CR LF of the Shift_JIS file is kept too.
    const std::string utf8Text = kUtf8 + "\xe3\x82\xa2\xe3\x82\xa4";
    EXPECT_EQ(dir.read("u.tex"), utf8Text + "\r\n");
    EXPECT_TRUE(document.textEncoding().isUtf8());
    EXPECT_EQ(utf8View.text, utf8Text + "\r\n");
    EXPECT_EQ(converter.indicatorText(), "UTF-8");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(utf8View.hints.back(), hint::kSaved);
    // The document is UTF-8 already, so there is nothing to convert. The two messages are the
    // questions of the two Shift_JIS saves; neither call of ConvertToUtf8 adds one.
    EXPECT_FALSE(converter.ConvertToUtf8());
    EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST_F(Utf8DocumentTest, TextThatIsNoShiftJisIsNotConvertedToUtf8) {
    open("s.tex", kSjis + "\r\n");
    // 0x81 begins a two-byte character, but CR cannot be its second byte. The conversion must give
    // up with a message and leave the file as it was.
    utf8View.text = kSjis + "\x81\r\n";
    EXPECT_FALSE(converter.ConvertToUtf8());
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(dir.read("s.tex"), kSjis + "\r\n");
    EXPECT_FALSE(document.textEncoding().isUtf8());
}

// The other encoding saves of a UTF-8 document: the UTF-8 one keeps the
// document as it is with LF line ends, EUC-JP makes it a converted one.
TEST_F(Utf8DocumentTest, OtherEncodingSavesOfAUtf8Document) {
    open("u.tex", kUtf8 + "\r\n");
    const NkfRewrite& utf8 = rewriteRow("Utf8");
    converter.SaveWithEncoding(utf8.options, utf8.tag);
    EXPECT_EQ(dir.read("u.tex"), kUtf8 + "\n");
    EXPECT_TRUE(document.textEncoding().isUtf8());

    const NkfRewrite& euc = rewriteRow("Euc");
    converter.SaveWithEncoding(euc.options, euc.tag);
    EXPECT_EQ(dir.read("u.tex"), kEuc + "\n");
    EXPECT_FALSE(document.textEncoding().isUtf8());
    // After the EUC-JP save three forms are in play: the file is EUC-JP with LF, the view holds
    // Shift_JIS with CR LF, and a plain save has to translate between them.
    EXPECT_EQ(utf8View.text, kSjis + "\r\n");
    EXPECT_EQ(tags.current, "EUC-JP");
    utf8View.text = kSjis + kSjis + "\r\n";
    EXPECT_EQ(saved("u.tex"), kEuc + kEuc + "\n");
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{});
}

TEST_F(Utf8DocumentTest, NewDocumentsTakeTheSettingsEncodingAndTemplate) {
    document.OnNewDocument();
    EXPECT_FALSE(document.textEncoding().isUtf8());
    EXPECT_EQ(TexTemplates::document(false, document.textEncoding()).text,
              TexTemplates::document(false).text);

    settings.WriteProfileString("Settings", "NewEncoding", "UTF-8");
    document.OnNewDocument();
    EXPECT_TRUE(document.textEncoding().isUtf8());
    const TexTemplate& utf8 = TexTemplates::document(false, document.textEncoding());
    // The two templates differ in bytes, so each is decoded with its own encoding before they are
    // compared.
    EXPECT_EQ(TextEncoding::Utf8().toUtf8(utf8.text),
              TextEncoding::ShiftJis().toUtf8(TexTemplates::document(false).text));
    EXPECT_EQ(utf8.caretOffset, TexTemplates::document(false).caretOffset);
    // Compares addresses: for true, both calls must return the very same template object.
    EXPECT_EQ(&TexTemplates::document(true, TextEncoding::Utf8()), &TexTemplates::document(true));

    // NewEncoding still says UTF-8 here, so an encoding passed in has to win over the setting.
    document.OnNewDocument(TextEncoding::ShiftJis());
    EXPECT_FALSE(document.textEncoding().isUtf8());
    document.OnNewDocument(TextEncoding::Utf8());
    utf8View.text = std::string(utf8.text) + kYoshi + "\r\n";
    // A new document has no path yet, so Save asks for one and the choice must be waiting.
    prompter.fileChoices.push_back(dir.file("new.tex"));
    ASSERT_TRUE(document.Save());
    std::string expected = std::string(utf8.text) + kYoshi + "\r\n";
    // Turns CR LF into LF by dropping the CR, as a new UTF-8 document is saved with LF. After the
    // erase, position at holds the LF, so the search can go on from there.
    for (std::size_t at = expected.find("\r\n"); at != std::string::npos;
         at = expected.find("\r\n", at))
        expected.erase(at, 1);
    EXPECT_EQ(dir.read("new.tex"), expected);
}
