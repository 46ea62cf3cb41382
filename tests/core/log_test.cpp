/*
 * Holds the recorder's log to texts worked out by hand, with a manual clock standing at a set time
 * so that whole log texts can be compared. A line is a stamp followed by the action text, and new
 * lines go in front of old ones. The log builds its text when asked and keeps newer lines pending,
 * so some tests call text() between two additions to have both parts in play before a cut or a
 * clear. The message box test follows its calls into the log, the sink and the state that keeps
 * the answer.
 */
#include "core/log.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/print_notation.hpp"

namespace quenlor {
namespace {

TEST(TimeStamp, FieldsWithoutLeadingZerosAndFiveBlanks) {
  struct Case {
    DateTime at;
    std::string expected;
  };
  const Case cases[] = {
      {{2004, 5, 1, 12, 30, 15}, "{2004,5,1,12,30,15}     "},
      {{2005, 1, 3, 9, 5, 7}, "{2005,1,3,9,5,7}     "},
      {{1999, 12, 31, 0, 0, 0}, "{1999,12,31,0,0,0}     "},
      {{2031, 10, 10, 23, 59, 59}, "{2031,10,10,23,59,59}     "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatTimeStamp(c.at), c.expected);
    ManualClock clock(c.at);
    EXPECT_EQ(getTimeStamp(clock), c.expected);
  }
  // The stamp's braces are the print notation of the memory units' date list.
  DateTime at{2005, 1, 3, 9, 5, 7};
  EXPECT_EQ(valueToText(dateList(at)) + "     ", formatTimeStamp(at));
}

TEST(TimeStamp, SystemClockGivesAFourDigitYearAndValidFields) {
  SystemClock clock;
  DateTime now = clock.now();
  // A year counted from 1900, such as 105 for 2005, or one cut to two digits falls below this
  // bound.
  EXPECT_GE(now.year, 2000);
  EXPECT_LE(now.year, 9999);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_LE(clock.milliseconds(), clock.milliseconds());
}

TEST(RecorderLog, NewestLineFirst) {
  ManualClock clock({2005, 1, 3, 9, 5, 7});
  RecorderLog log;
  EXPECT_EQ(log.text(), "");
  log.record(clock, "Load Agent\n");
  log.record(clock, "Save Agent\n");  // same second: equal stamps, later one on top
  EXPECT_EQ(log.text(),
            "Time: {2005,1,3,9,5,7}     Save Agent\n"
            "Time: {2005,1,3,9,5,7}     Load Agent\n");
  clock.set({2005, 1, 3, 9, 5, 8});
  log.record(clock, "Refresh All\n");
  log.record(clock, "Message Box\n");
  EXPECT_EQ(log.text(),
            "Time: {2005,1,3,9,5,8}     Message Box\n"
            "Time: {2005,1,3,9,5,8}     Refresh All\n"
            "Time: {2005,1,3,9,5,7}     Save Agent\n"
            "Time: {2005,1,3,9,5,7}     Load Agent\n");
  EXPECT_EQ(log.length(), log.text().size());
  // The action text is kept as given, a line without a line feed included.
  log.addLine("raw");
  // Nothing is put between entries, so "raw" runs straight into the "T" of the "Time:" that was in
  // front before.
  EXPECT_EQ(log.text().substr(0, 4), "rawT");
}

// The line of a moment when memory may have run out goes into room kept
// ahead: the same line record() writes, cut to the room when longer (still
// ending its line), one line per room, none without one.
TEST(RecorderLog, ALineRecordedInTheRoomKeptAhead) {
  ManualClock clock({2005, 1, 3, 9, 5, 7});
  RecorderLog log;
  EXPECT_FALSE(log.recordInRoom(clock, "Script stopped: out of memory\n"));
  EXPECT_EQ(log.text(), "");
  log.keepRoom();
  // An ordinary record() leaves the kept room unused, so the next line still finds it.
  log.record(clock, "Load Agent\n");
  ASSERT_TRUE(log.recordInRoom(clock, "Script stopped: out of memory\n"));
  EXPECT_FALSE(log.recordInRoom(clock, "used up\n"));
  log.keepRoom();
  // The stamp takes 27 characters, so 400 more are cut only while kRoomChars is below 427. If the
  // room grows, this text has to grow with it, or the checks below no longer see a cut.
  const std::string longText(400, 'x');
  ASSERT_TRUE(log.recordInRoom(clock, longText + "\n"));
  log.keepRoom();
  ASSERT_TRUE(log.recordInRoom(clock, longText));
  const std::string stamp = "Time: {2005,1,3,9,5,7}     ";
  const std::size_t cut = RecorderLog::kRoomChars - stamp.size();
  // A text that ended in a line feed gives up one more character to keep it, hence cut - 1; the
  // one without a line feed fills the room to its end.
  EXPECT_EQ(log.text(), stamp + longText.substr(0, cut) + stamp + longText.substr(0, cut - 1) + "\n" + stamp +
                            "Script stopped: out of memory\n" + stamp + "Load Agent\n");
  EXPECT_EQ(log.length(), log.text().size());
  // The widest stamp fits its buffer.
  char room[kTimeStampRoom];
  // The smallest int is written as a subtraction because 2147483648 does not fit an int.
  const DateTime widest{-2147483647 - 1, -2147483647 - 1, -2147483647 - 1,
                        -2147483647 - 1, -2147483647 - 1, -2147483647 - 1};
  EXPECT_EQ(std::string(room, formatTimeStamp(widest, room)), formatTimeStamp(widest));
  // Six fields of 11 characters, five commas, two braces and five blanks make 78, the least that
  // kTimeStampRoom may be.
  EXPECT_EQ(formatTimeStamp(widest).size(), 6 * 11 + 5 + 2 + 5u);
}

TEST(RecorderLog, KeepFirstDropsTheOldestCharacters) {
  ManualClock clock({2005, 1, 3, 9, 5, 7});
  RecorderLog log;
  log.record(clock, "Old\n");
  (void)log.text();  // part of the log already built, part still pending
  log.record(clock, "New\n");
  const std::string full = log.text();
  log.record(clock, "Newest\n");
  // The Newest line has 34 characters and the rest 13, so the cut at 47 falls inside the line
  // before it, in text already built, while Newest is still pending.
  const std::size_t keep = std::string("Time: {2005,1,3,9,5,7}     Newest\nTime: {2005,1").size();
  log.keepFirst(keep);
  EXPECT_EQ(log.text(), "Time: {2005,1,3,9,5,7}     Newest\nTime: {2005,1");
  EXPECT_EQ(log.length(), keep);
  log.keepFirst(1000);  // longer than the log: nothing changes
  EXPECT_EQ(log.length(), keep);
  log.record(clock, "After\n");
  EXPECT_EQ(log.text(), "Time: {2005,1,3,9,5,7}     After\nTime: {2005,1,3,9,5,7}     Newest\nTime: {2005,1");
  EXPECT_EQ(full.size(), 2 * std::string("Time: {2005,1,3,9,5,7}     Old\n").size());
}

TEST(RecorderLog, ClearEmptiesAndLoggingStartsAfresh) {
  ManualClock clock;
  RecorderLog log;
  log.record(clock, "A\n");
  (void)log.text();
  log.record(clock, "B\n");
  // B is still pending at this point, so both parts of the log have to go.
  log.clear();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(log.text(), "");
  log.record(clock, "C\n");
  EXPECT_EQ(log.text(), "Time: {2004,5,1,12,30,15}     C\n");
}

TEST(LogMessageBox, ShownOnlyWhileMessagesOnButAlwaysLogged) {
  ManualClock clock({2005, 1, 3, 9, 5, 7});
  RecorderLog log;
  RecordingMessageSink sink(7);
  MessageBoxState state;
  EXPECT_EQ(state.messagesOn, 1);

  // The call itself returns 0; the sink's answer, 7, is found in state.lastAnswer.
  EXPECT_EQ(logMessageBox(log, clock, sink, state, "You must select a Logic to Remove.", "No Logic Selected"), 0);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].message, "You must select a Logic to Remove.");
  EXPECT_EQ(sink.shown[0].title, "No Logic Selected");
  EXPECT_EQ(sink.shown[0].icon, MessageIcon::Stop);
  EXPECT_TRUE(sink.shown[0].foreground);
  EXPECT_EQ(state.lastAnswer, 7);
  EXPECT_EQ(log.text(), "Time: {2005,1,3,9,5,7}     Message Box\n");

  EXPECT_EQ(toggleMessagesOn(log, clock, state), 0);
  RecordingMessageSink silent(3);
  EXPECT_EQ(logMessageBox(log, clock, silent, state, "Could not set Timer.", "Can't Set Timer"), 0);
  EXPECT_TRUE(silent.shown.empty());
  EXPECT_EQ(state.lastAnswer, 7);  // no box, so the last answer stays
  EXPECT_EQ(log.text(),
            "Time: {2005,1,3,9,5,7}     Message Box\n"
            "Time: {2005,1,3,9,5,7}     Toggle Warnings\n"
            "Time: {2005,1,3,9,5,7}     Message Box\n");

  EXPECT_EQ(toggleMessagesOn(log, clock, state), 1);
  // The Recorder works on the objects given to it: the box reaches silent, and its answer 3
  // replaces the 7 kept while messages were off.
  Recorder recorder{log, clock, silent, state};
  recorder.logMessageBox("again", "t");
  EXPECT_EQ(silent.shown.size(), 1u);
  EXPECT_EQ(state.lastAnswer, 3);
}

TEST(RecorderLogView, NewestTextIsTheFrontOfTheLogAndTheGenerationMarksCuts) {
  RecorderLog log;
  log.addLine("one\n");
  log.addLine("two\n");
  (void)log.text();  // merged
  log.addLine("three\n");
  const std::uint64_t g = log.generation();
  // The log reads three, two, one in lines of 6, 4 and 4 characters: 3 stops inside a line, 6 and
  // 10 at line ends, 14 takes it whole and 100 asks for more than there is.
  for (std::size_t n : {0u, 3u, 6u, 10u, 14u, 100u}) {
    EXPECT_EQ(log.newestText(n), log.text().substr(0, n)) << n;
  }
  EXPECT_EQ(log.generation(), g) << "adding lines keeps the generation";
  log.keepFirst(6);
  EXPECT_NE(log.generation(), g);
  const std::uint64_t cut = log.generation();
  log.clear();
  EXPECT_NE(log.generation(), cut);
  EXPECT_EQ(log.newestText(5), "");
}

}  // namespace
}  // namespace quenlor
