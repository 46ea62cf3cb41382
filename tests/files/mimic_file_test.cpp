/*
 * Checks how records are collected, saved while recording is on, and replayed from a file. The
 * records live in a MimicInput, and each save writes all of them anew, one printed value per line.
 * Adding a record keeps it in memory first, so a failed write shows a message but loses nothing,
 * and the next good write catches up. Reading goes the other way and stops at the first value it
 * can't parse.
 */
#include "files/mimic_file.hpp"

#include <gtest/gtest.h>

#include "core/print_notation.hpp"
#include "file_test_support.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Has to be spelled as the printer spells it, without blanks, because file text is compared with
// it directly. The codes 104,105 are "hi".
const char* kHiRecord = "{{{104,105},{},{},{{},{},{}},1},{{},{},{},{{},{},{}},0}}";

// The parse status is dropped, so pass only well-formed notation.
Value v(std::string_view notation) { return parseValue(notation).value; }

struct Fixture {
  RecorderLog log;
  ManualClock clock;
  RecordingMessageSink sink;
  MessageBoxState messages;
  // The Recorder is a temporary, but what it reports lands in the fixture's log and sink, where
  // the tests read it after the call.
  Recorder recorder() { return Recorder{log, clock, sink, messages}; }
};

}  // namespace

TEST(MimicFile, OneRecordPerLineInPrintNotation) {
  EXPECT_EQ(formatMimicFile(Value::list()), "");
  // The last record gets its CR LF too, and a record may be a plain number.
  EXPECT_EQ(formatMimicFile(Value::list({v(kHiRecord), Value(7)})), std::string(kHiRecord) + "\r\n7\r\n");
}

TEST(MimicFile, ReaderStopsAtTheFirstDamagedValue) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  } cases[] = {
      {"empty", "", "{}"},
      {"CR LF lines", "{1}\r\n{2,3}\r\n", "{{1},{2,3}}"},
      {"any white space between values", "{1} 2\t{3}\n\n4", "{{1},2,{3},4}"},
      {"a value may span lines", "{1,\r\n2}\r\n", "{{1,2}}"},
      {"damaged value ends the reading", "{1}\n{2}\n{3,x}\n{4}\n", "{{1},{2}}"},
      {"incomplete last value", "{1}\n{2,", "{{1}}"},
      {"byte 26 ends the file", "{1}\n\x1a{2}\n", "{{1}}"},
      {"values of any shape are read", "5\n{1,2,3}\n", "{5,{1,2,3}}"},
  };
  // Whatever follows a damaged value is lost, even if it is well formed: {4} after {3,x} is not
  // read.
  for (const Case& c : cases) EXPECT_EQ(valueToText(parseMimicText(c.text)), c.expected) << c.what;

  const Value damaged = readMimicFile(fixture("damaged.qnm"));
  EXPECT_EQ(damaged, Value::list({v(kHiRecord), Value(7)}));
  ScratchDir dir;
  // A missing file gives the same empty list as an empty one.
  EXPECT_EQ(readMimicFile(dir.file("none.qnm")), Value::list());
}

TEST(MimicFile, RecordingRewritesTheWholeInput) {
  ScratchDir dir;
  Fixture f;
  MimicInput mimic;
  EXPECT_EQ(mimic.path, "Default.qnm");
  // The record is still kept in memory, which is why the file of "course" below starts with 1.
  ASSERT_TRUE(addMimicRecord(mimic, Value(1), f.recorder()));  // not recording: nothing written

  // Names as chosen in the dialog.
  struct Case {
    std::string chosen, file;
  } names[] = {{"teach", "teach.qnm"}, {"notes.qnm.bak", "notes.qnm.bak"}, {"TEACH.QNM", "TEACH.QNM.qnm"}};
  // ".qnm" is added unless the name already contains it, at the end or not. The test is
  // case-sensitive, so TEACH.QNM gets a second ending.
  for (const Case& c : names) {
    MimicInput m;
    ASSERT_TRUE(startMimicRecording(m, dir.file(c.chosen), f.recorder()));
    EXPECT_EQ(m.path, dir.file(c.file));
    EXPECT_TRUE(m.recording);
    EXPECT_EQ(slurp(dir.file(c.file)), "");  // no records yet: an empty file
  }

  // Switching on writes the records already held at once, without waiting for the next one.
  ASSERT_TRUE(startMimicRecording(mimic, dir.file("course"), f.recorder()));
  EXPECT_EQ(slurp(mimic.path), "1\r\n");
  ASSERT_TRUE(addMimicRecord(mimic, Value(2), f.recorder()));
  EXPECT_EQ(slurp(mimic.path), "1\r\n2\r\n");

  // Clearing empties the memory only. The old file stays until the next record rewrites it, then
  // with 3 alone.
  clearMimicInput(mimic);
  EXPECT_TRUE(mimic.recording);
  EXPECT_EQ(slurp(mimic.path), "1\r\n2\r\n");
  ASSERT_TRUE(addMimicRecord(mimic, Value(3), f.recorder()));
  EXPECT_EQ(slurp(mimic.path), "3\r\n");

  stopMimicRecording(mimic);
  ASSERT_TRUE(addMimicRecord(mimic, Value(4), f.recorder()));
  EXPECT_EQ(slurp(mimic.path), "3\r\n");
  // Record 4 came after the stop, so it is in memory but not in the file.
  EXPECT_EQ(mimic.records, Value::list({3, 4}));
  EXPECT_TRUE(f.sink.shown.empty());

  MimicInput untouched;
  // An empty name is refused without a message, unlike a failed write.
  EXPECT_FALSE(startMimicRecording(untouched, "", f.recorder()));
  EXPECT_FALSE(untouched.recording);
  EXPECT_TRUE(f.sink.shown.empty());
}

TEST(MimicFile, WriteFailuresAreReportedAndNothingIsLost) {
  ScratchDir dir;
  Fixture f;
  MimicInput mimic;
  mimic.records = Value::list({1});
  // Switching on into a folder that does not exist: stays off, path kept.
  EXPECT_FALSE(startMimicRecording(mimic, dir.file("no/such/folder/x"), f.recorder()));
  EXPECT_FALSE(mimic.recording);
  EXPECT_EQ(mimic.path, "Default.qnm");
  ASSERT_EQ(f.sink.shown.size(), 1u);
  EXPECT_EQ(f.sink.shown[0].title, "Can't Save Mimic Input");

  // Recording into a folder that then disappears: the record is kept and
  // recording stays on; the next successful write has everything.
  std::filesystem::create_directory(dir.file("sub"));
  ASSERT_TRUE(startMimicRecording(mimic, dir.file("sub/m"), f.recorder()));
  std::filesystem::remove_all(dir.file("sub"));
  // The false result tells of the write only; record 2 has been added all the same.
  EXPECT_FALSE(addMimicRecord(mimic, Value(2), f.recorder()));
  EXPECT_TRUE(mimic.recording);
  EXPECT_EQ(mimic.records, Value::list({1, 2}));
  EXPECT_EQ(f.sink.shown.size(), 2u);
  EXPECT_NE(f.log.text().find("Message Box"), std::string::npos);
  std::filesystem::create_directory(dir.file("sub"));
  // Record 2 reaches the file here because the whole list is written, not just the new record.
  ASSERT_TRUE(addMimicRecord(mimic, Value(3), f.recorder()));
  EXPECT_EQ(slurp(dir.file("sub/m.qnm")), "1\r\n2\r\n3\r\n");
}

TEST(MimicFile, ReplayPassesEveryRecordInOrder) {
  ScratchDir dir;
  spit(dir.file("a.qnm"), std::string(kHiRecord) + "\r\n5\r\n{1,2,3}\r\n");
  std::vector<Value> learned;
  auto learn = [&](const Value& r) { learned.push_back(r); };
  EXPECT_EQ(replayMimicFile(dir.file("a.qnm"), learn), 3u);
  // The second replay must pass the same three records again, so learned[3] is the first record
  // once more.
  EXPECT_EQ(replayMimicFile(dir.file("a.qnm"), learn), 3u);
  ASSERT_EQ(learned.size(), 6u);
  EXPECT_EQ(learned[0], v(kHiRecord));
  EXPECT_EQ(learned[1], Value(5));
  EXPECT_EQ(learned[3], v(kHiRecord));
  // A missing file counts as no records, and the callback is not called.
  EXPECT_EQ(replayMimicFile(dir.file("none.qnm"), learn), 0u);
  EXPECT_EQ(learned.size(), 6u);
}
