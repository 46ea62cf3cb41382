// The RTF reader against small files, the writer by round trips, and the
// rich-edit box streaming both ways.

#include "toolkit/rich_text.hpp"
#include "toolkit/testdriver/clipboard.hpp"

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

// The defaults describe unformatted text: an empty font and a size of 0 mean that the text names
// none of its own. Sizes are in half points, so 20 is ten point.
TextSpan span(std::string text, bool bold = false, bool italic = false, bool underline = false, std::string font = "",
              int halfPoints = 0) {
  return TextSpan{std::move(text), bold, italic, underline, std::move(font), halfPoints};
}

struct FixtureCase {
  const char* file;
  std::vector<TextSpan> spans;
};

class RtfFixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RtfFixtures, ReadAsExpected) {
  const FixtureCase& c = GetParam();
  std::string rtf = readFile(std::string(QUENLOR_FIXTURES) + "/rtf/" + c.file);
  ASSERT_FALSE(rtf.empty()) << c.file;
  RichTextDoc doc = readRtf(rtf);
  // Spans are compared one by one, so the reader must also join neighbouring text of the same
  // format: both lines of paragraphs.rtf form one span.
  EXPECT_EQ(doc.spans, c.spans);
  // Whatever came in goes out and back unchanged.
  EXPECT_EQ(readRtf(writeRtf(doc)), doc);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, RtfFixtures,
    ::testing::Values(FixtureCase{"paragraphs.rtf", {span("Hello, world.\nSecond line\n")}},
                      FixtureCase{
                          "styles.rtf",
                          {span("Plain "), span("bold", true), span(" and "), span("italic", false, true), span(", "),
                           span("under", false, false, true), span(", "), span("both", true, true), span(" done.")}},
                      FixtureCase{"fonts.rtf",
                                  {span("Arial ten", false, false, false, "Arial", 20),
                                   span(" Courier twelve", false, false, false, "Courier New", 24), span(" default")}},
                      FixtureCase{"escapes.rtf", {span("caf\xE9 \xE9 EU d\xFC {brace} back\\slash\xA0nbsp")}},
                      FixtureCase{"skipped.rtf", {span("Visible link end")}},
                      FixtureCase{"breaks.rtf", {span("a\tbc\nd\ne\n")}},
                      FixtureCase{"truncated.rtf", {span("unclosed "), span("group", true)}},
                      FixtureCase{"extra_braces.rtf", {span("text")}},
                      FixtureCase{"not_rtf.rtf", {span("just text, no rtf header\nsecond")}}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
      std::string name = info.param.file;
      // Test names may not contain a dot, so the extension is cut off: extra_braces.rtf runs as
      // extra_braces.
      return name.substr(0, name.find('.'));
    });

TEST(RtfWriter, EscapesWhatRtfReservesAndReadsBackEveryByte) {
  std::string all;
  // Zero is left out; the other 255 byte values all go in, line breaks and control characters
  // included.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  RichTextDoc doc;
  doc.append(span(""), all);
  std::string rtf = writeRtf(doc);
  EXPECT_EQ(readRtf(rtf), doc);
  EXPECT_NE(rtf.find("\\{"), std::string::npos);
  EXPECT_NE(rtf.find("\\'e9"), std::string::npos);
  EXPECT_NE(rtf.find("\\par"), std::string::npos);
  EXPECT_NE(rtf.find("\\tab"), std::string::npos);
  // The output must be 7-bit text. A byte of 128 or more fails here whether char is signed, where
  // it is negative, or unsigned, where it is above 126. The inner cast prints it as a positive
  // number.
  for (char c : rtf) EXPECT_TRUE(c >= 9 && c < 127) << static_cast<int>(static_cast<unsigned char>(c));
}

TEST(RtfWriter, FormatChangesRoundTrip) {
  // Each inner list is one document, the first one empty. The digits case guards the gap after a
  // control word: 123 written straight after \b would be read as its parameter.
  const std::vector<std::vector<TextSpan>> docs = {
      {},
      {span("one line")},
      {span("bold", true), span(" then plain\n"), span("italic under", false, true, true)},
      {span("\nstarts with a paragraph", true)},
      {span("Arial", false, false, false, "Arial", 16), span(" own font "),
       span("Mono", true, false, false, "Courier New")},
      {span("big", false, false, false, "", 48), span("small", false, false, false, "", 12), span("default")},
      {span("digits after words\\b0 stay text"), span("123", true)},
      // Face names with what the font table would otherwise take as syntax.
      {span("tab", false, false, false, "Odd\tFace"), span("break", false, false, false, "Two\nLines")},
      {span("semi", false, false, false, "A;B"), span("blanks", false, false, false, " padded  ")},
      {span("escapes", false, false, false, "{\\}\xE9\r")},
  };
  for (const auto& spans : docs) {
    RichTextDoc doc{spans};
    EXPECT_EQ(readRtf(writeRtf(doc)), doc) << writeRtf(doc);
  }
}

TEST(RtfReader, UnicodeEscapesCountTheirFallbackAndStopAtTheGroupEnd) {
  // \uc0: no fallback; a group ending right after \u does not swallow what follows.
  EXPECT_EQ(readRtf("{\\rtf1 \\uc0\\u233 x}").plainText(), "\xE9x");
  EXPECT_EQ(readRtf("{\\rtf1 {\\u233}x}").plainText(), "\xE9x");
  // RTF writes numbers above 32767 as negative ones, so -3 is 65536 - 3 = 65533, which has no
  // Latin-1 byte.
  EXPECT_EQ(readRtf("{\\rtf1 \\u-3 x}").plainText(), "x");  // beyond Latin-1, no fallback given
  // The four characters \'3f count as one fallback character and are skipped together.
  EXPECT_EQ(readRtf("{\\rtf1 \\u233\\'3fz}").plainText(), "\xE9z");
  EXPECT_EQ(readRtf("{\\rtf1 a\\'zz b}").plainText(), "azz b");  // a broken escape is dropped
}

TEST(RtfReader, FontsAreMatchedByFaceAndGroupsRestoreThem) {
  // Two numbers for one face merge; a group's font ends with the group.
  RichTextDoc doc = readRtf(
      "{\\rtf1\\deff0{\\fonttbl{\\f0 Base;}{\\f1 Same;}{\\f2 Same;}{\\f3\\fnil  Spaced Out ;}}"
      "\\f1 a\\f2 b{\\f3 c}d\\f0 e\\f9 f}");
  // \f1 and \f2 name the same face, so a and b join. After the inner group d returns to \f2. \f0
  // is the default font and is reported as no font, and \f9 is not in the table and falls back to
  // the same, so e and f join too.
  EXPECT_EQ(doc.spans, (std::vector<TextSpan>{span("ab", false, false, false, "Same"),
                                              span("c", false, false, false, "Spaced Out"),
                                              span("d", false, false, false, "Same"), span("ef")}));
}

TEST(RtfReader, DeepNestingAndHugeNumbersDoNotHurt) {
  std::string rtf = "{\\rtf1 ";
  // Only the innermost of these groups is closed, at the end of the text. A reader that called
  // itself for each group could run out of stack at this depth.
  for (int i = 0; i < 20000; ++i) rtf += "{\\b ";
  rtf += "deep";
  // Both numbers are too big for 32 bits, the first for 64 as well; the text after each must still
  // come through.
  rtf += "\\fs99999999999999999999 x\\uc99999999999 y}";
  RichTextDoc doc = readRtf(rtf);
  EXPECT_EQ(doc.plainText(), "deepxy");
  EXPECT_TRUE(doc.spans.front().bold);
}

using RichEditBox = ToolkitTest;

TEST_F(RichEditBox, StreamsRtfInAndOutKeepingTheFormatting) {
  Id w = window("Rich");
  Id box = createEx(Kind::RichEdit, "", w, 10, 10, 280, 150);
  std::string rtf = readFile(std::string(QUENLOR_FIXTURES) + "/rtf/styles.rtf");
  streamInRichText(box, rtf, RichText);
  EXPECT_EQ(streamOutRichText(box, PlainText), "Plain bold and italic, under, both done.");
  // Documents are compared instead of the raw RTF, as the same formatting can be written in more
  // than one way.
  EXPECT_EQ(readRtf(streamOutRichText(box, RichText)), readRtf(rtf));
  std::string fonts = readFile(std::string(QUENLOR_FIXTURES) + "/rtf/fonts.rtf");
  streamInRichText(box, fonts, RichText);
  // Streaming in replaces the earlier content, so nothing of styles.rtf may be left.
  EXPECT_EQ(readRtf(streamOutRichText(box, RichText)), readRtf(fonts));
}

TEST_F(RichEditBox, PlainStreamsReplaceTheTextAndAnEmptyStreamChangesNothing) {
  Id w = window("Rich");
  // Read-only does not bar the program: streaming in and setText still change the box.
  Id box = createEx(Kind::RichEdit, "", w, 10, 10, 280, 150, style::kReadOnly);
  EventLog log;
  log.watch(box, Event::Change);
  streamInRichText(box, "User: hi\nAgent: hello\n\n", PlainText);
  EXPECT_EQ(streamOutRichText(box, PlainText), "User: hi\nAgent: hello\n\n");
  EXPECT_EQ(getText(box), "User: hi\nAgent: hello\n\n");
  streamInRichText(box, "", PlainText);
  streamInRichText(box, "", RichText);
  EXPECT_EQ(getText(box), "User: hi\nAgent: hello\n\n");
  streamInRichText(box, "caf\xE9\tend", PlainText);
  EXPECT_EQ(getText(box), "caf\xE9\tend");
  // Unlike an empty stream, setting an empty text does clear the box.
  setText(box, "");
  EXPECT_EQ(getText(box), "");
  // Change is not raised for text the program puts in itself, by stream or by setText.
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(streamOutRichText(w, PlainText), "");  // not a rich edit
}

TEST_F(RichEditBox, CutCopyPasteAndUndoWorkOnEditsAndRichEdits) {
  Id w = window("Clipboard");
  Id edit = createEx(Kind::EditText, "", w, 10, 10, 200, 22);
  Id pad = createEx(Kind::RichEdit, "", w, 10, 40, 200, 100);
  td::typeText(edit, "hello");
  td::keyDown(edit, kKeyHome, kShiftMask);  // select what was typed
  copyText(edit);
  pasteText(pad);
  EXPECT_EQ(getText(pad), "hello");
  // Copying left the selection in place, so the cut removes the whole word.
  cutText(edit);
  EXPECT_EQ(getText(edit), "");
  undoText(edit);
  EXPECT_EQ(getText(edit), "hello");
  // The clipboard still holds the cut text, and the caret stands after the first paste, so this
  // one is appended.
  pasteText(pad);
  EXPECT_EQ(getText(pad), "hellohello");
  undoText(pad);
  EXPECT_EQ(getText(pad), "hello");
}

// Every way a user pastes into a text box. The middle button pastes the
// primary selection where the desktop keeps one (X); elsewhere it pastes
// nothing.
enum class PasteBy { Menu, ControlV, ShiftInsert, MiddleButton };

void pasteBy(Id box, PasteBy how) {
  switch (how) {
    case PasteBy::Menu: pasteText(box); break;
    case PasteBy::ControlV: td::keyDown(box, 'V', kControlMask); break;
    case PasteBy::ShiftInsert: td::keyDown(box, kKeyInsert, kShiftMask); break;
    case PasteBy::MiddleButton:
      td::mouse(box, kMiddleDown, 5, 5);
      td::mouse(box, kMiddleUp, 5, 5);
      break;
  }
}

TEST_F(RichEditBox, APasteWithAnEmptyClipboardChangesNothingAndTextIsPastedAsBefore) {
  Id w = window("Paste", 60, 60, 320, 400);
  const std::vector<std::pair<Kind, const char*>> kinds = {
      {Kind::EditText, "edit"}, {Kind::MleText, "multi-line edit"}, {Kind::RichEdit, "rich edit"}};
  const std::vector<std::pair<PasteBy, const char*>> ways = {{PasteBy::Menu, "Edit > Paste"},
                                                             {PasteBy::ControlV, "Ctrl+V"},
                                                             {PasteBy::ShiftInsert, "Shift+Insert"},
                                                             {PasteBy::MiddleButton, "middle button"}};
  int y = 10;
  for (auto [kind, kindName] : kinds) {
    Id box = createEx(kind, "", w, 10, y, 280, kind == Kind::EditText ? 22 : 60);
    // Boxes sit 80 apart and are at most 60 high, so the last ends at 230, above the two added at
    // 250 and 300.
    y += 80;
    td::typeText(box, "keep");
    for (auto [how, wayName] : ways) {
      SCOPED_TRACE(std::string(kindName) + ", " + wayName);
      td::keyDown(box, kKeyHome, kShiftMask);  // "keep" selected: an empty paste leaves it there
      td::emptyClipboard();
      pasteBy(box, how);
      EXPECT_EQ(getText(box), "keep");
      // End drops the selection and puts the caret last, so the next Shift+Home selects the whole
      // word again.
      td::keyDown(box, kKeyEnd);
    }
    // With text on the clipboard each paste replaces the selection, and undo
    // takes it back.
    for (PasteBy how : {PasteBy::Menu, PasteBy::ControlV, PasteBy::ShiftInsert}) {
      SCOPED_TRACE(kindName);
      td::keyDown(box, kKeyHome, kShiftMask);
      td::setClipboard("pasted");
      pasteBy(box, how);
      EXPECT_EQ(getText(box), "pasted");
      undoText(box);
      // Replacing the selection counts as one step, so a single undo brings the old word back.
      EXPECT_EQ(getText(box), "keep");
      td::keyDown(box, kKeyEnd);
    }
  }
  // A rich edit takes the formatted form of what was copied; the other edits
  // its text.
  Id rich = createEx(Kind::RichEdit, "", w, 10, 250, 280, 40);
  Id plain = createEx(Kind::MleText, "", w, 10, 300, 280, 40);
  td::setClipboard("bold", "<b>bold</b>");
  pasteText(rich);
  pasteText(plain);
  // The expected span has no font or size, so pasting must bring in the bold alone.
  EXPECT_EQ(readRtf(streamOutRichText(rich, RichText)).spans, std::vector<TextSpan>{span("bold", true)});
  EXPECT_EQ(getText(plain), "bold");
}

}  // namespace
}  // namespace quenlor::toolkit::testing
