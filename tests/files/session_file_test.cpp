/*
 * Checks which file name a session gets and which bytes are saved, writing into a scratch folder.
 * The saves share one recorder and sink, so each message count depends on the saves before it.
 */
#include "files/session_file.hpp"

#include <gtest/gtest.h>

#include "file_test_support.hpp"

using namespace quenlor;
using namespace quenlor::testing;

TEST(SessionFile, NameRuleAndContent) {
  // clang-format off
  struct Case {
    // A lower-case .txt counts even mid-name, so a.txt.old stays as it is, while chat.TXT gains
    // .qsn.
    std::string chosen, file;
  } names[] = {{"chat", "chat.qsn"},          {"chat.txt", "chat.txt"}, {"chat.qsn", "chat.qsn"},
               {"chat.TXT", "chat.TXT.qsn"},  {"a.txt.old", "a.txt.old"}};
  for (const Case& c : names) EXPECT_EQ(sessionFileName(c.chosen), c.file) << c.chosen;
  // clang-format on

  ScratchDir dir;
  RecorderLog log;
  ManualClock clock;
  RecordingMessageSink sink;
  MessageBoxState messages;
  Recorder recorder{log, clock, sink, messages};
  const std::string transcript = "Agent: hello\n\nUser: hi\n\n";
  ASSERT_TRUE(saveSession(dir.file("chat"), transcript, recorder));
  EXPECT_EQ(slurp(dir.file("chat.qsn")), "Agent: hello\r\n\r\nUser: hi\r\n\r\n");
  // Line ends already stored as CR LF are not doubled.
  ASSERT_TRUE(saveSession(dir.file("crlf.txt"), "a\r\nb\n", recorder));
  EXPECT_EQ(slurp(dir.file("crlf.txt")), "a\r\nb\r\n");
  ASSERT_TRUE(saveSession(dir.file("empty.qsn"), "", recorder));
  EXPECT_EQ(slurp(dir.file("empty.qsn")), "");
  EXPECT_TRUE(sink.shown.empty());

  // An empty path fails silently, unlike the next failure, which shows a message.
  EXPECT_FALSE(saveSession("", transcript, recorder));
  EXPECT_TRUE(sink.shown.empty());
  // chat.qsn is a plain file, so nothing can be created beneath it.
  EXPECT_FALSE(saveSession(dir.file("chat.qsn") + "/inner", transcript, recorder));
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].title, "Can't Save Session");
  EXPECT_EQ(slurp(dir.file("chat.qsn")), "Agent: hello\r\n\r\nUser: hi\r\n\r\n");
}
