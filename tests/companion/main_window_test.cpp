// The main window's file commands and its "&Next".

#include "companion/main_window/main_window.hpp"
#include "companion/main_window/agent_files.hpp"
#include "companion_fixture.hpp"
#include "core/print_notation.hpp"
#include "files/agent_file.hpp"

namespace quenlor::companion::testing {
namespace {

// Builds Vocabulary-style rows of a word and 1e-250. Tests compare loaded tables with these rows
// for equality, so the tiny number has to survive being written as text and read back.
Value words(std::initializer_list<const char*> texts) {
  std::vector<Value> out;
  for (const char* t : texts) out.push_back(Value::list({Value::text(t), 1e-250}));
  return Value::list(std::move(out));
}

// An agent with entries in several tables and values the file does not hold.
void fill(Agent& a) {
  // Vocabulary and CSets are replaced by a load, while TickRate, Environment and ActiveSignals
  // keep the values given here. The load test relies on both kinds being filled.
  a[TableId::Vocabulary] = words({"cake", "pie"});
  a[TableId::CSets] = Value::list({Value::list({Value::text("Set1"), Value::list()})});
  a[TableId::RecursiveWords] = Value::list({Value::text("again")});
  a[TableId::LongTermMemory] = Value::list({9, Value::list()});
  a[TableId::TickRate] = Value::list({4, 250});
  a[TableId::Environment] = Value::list({Value::list({Value::text("room"), 1})});
  a[TableId::ActiveSignals] = Value::list({Value::text("bell")});
  // Differs from the 20 that a new Agent writes to its file, so a test can tell a kept value from
  // a loaded one.
  a.stmr = Value(35);
}

TEST(CompanionAgentFiles, ExtensionRule) {
  struct Case {
    const char* chosen;
    const char* used;
  } cases[] = {
      {"/d/agent", "/d/agent.qnx"},
      {"/d/agent.qnx", "/d/agent.qnx"},
      {"/d/agent.qnx.bak", "/d/agent.qnx.bak"},
      {"/d/my.qnxfolder/agent", "/d/my.qnxfolder/agent"},
      {"/d/agent.QNX", "/d/agent.QNX.qnx"},
      {"/d/agent.txt", "/d/agent.txt.qnx"},
  };
  // The extension is left off when ".qnx" occurs anywhere in the path, in exactly that case. A
  // folder called "my.qnxfolder" is enough to stop it, while "agent.QNX" still becomes
  // "agent.QNX.qnx".
  for (const Case& c : cases) EXPECT_EQ(withAgentExtension(c.chosen), c.used) << c.chosen;
}

TEST(CompanionAgentFiles, TheDialogsOfferTheirFiltersFromTheCurrentPath) {
  ScratchFolder dir;
  StartedCompanion s;
  std::string start = s.c->currentAgentPath;
  // An empty file name stands for a cancelled dialog. One answer is queued for each of the three
  // clicks below.
  s.prompter.answerFile("");
  s.prompter.answerFile("");
  s.prompter.answerFile("");
  // The order of the clicks fixes the order of the records: New Agent is r[0], Load Agent r[1] and
  // Save Agent r[2].
  s.click("PushButton55");
  s.click("PushButton772");
  s.click("PushButton47");
  const auto& r = s.prompter.records();
  // Stops the test here if a dialog is missing, since the lines below index all three records.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_TRUE(r[0].file.save);
  EXPECT_EQ(r[0].file.filters, newAgentFilters());
  EXPECT_FALSE(r[1].file.save);
  EXPECT_EQ(r[1].file.filters,
            (std::vector<toolkit::FileFilter>{{"Quenlor Files [*.qnx]", "*.qnx"}, {"All Files", "*.*"}}));
  EXPECT_TRUE(r[2].file.save);
  EXPECT_EQ(r[2].file.filters, (std::vector<toolkit::FileFilter>{{"*.qnx", "*.qnx"}, {"*.*", "*.*"}}));
  for (const auto& rec : r) {
    // All three dialogs start from the same name because cancelling the earlier ones left the
    // current path alone.
    EXPECT_EQ(rec.file.initialName, start);
    EXPECT_EQ(rec.file.owner, s.id("Window1"));
  }
  // Cancelled dialogs change nothing.
  EXPECT_EQ(s.c->currentAgentPath, start);
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CompanionAgentFiles, NewAgentEmptiesAndWritesCancelledKeepsTheWork) {
  ScratchFolder dir;
  StartedCompanion s;
  fill(s.agent());

  s.prompter.answerFile("");
  s.click("PushButton55");
  EXPECT_EQ(s.table(TableId::Vocabulary), words({"cake", "pie"}));

  s.prompter.answerFile(dir.path("fresh"));
  s.click("PushButton55");
  EXPECT_EQ(s.c->currentAgentPath, dir.path("fresh.qnx"));
  Agent empty;
  // Every table is compared, including those a load would keep, such as TickRate: New Agent
  // empties more than Load Agent replaces.
  for (const TableInfo& info : tableInfos()) EXPECT_EQ(s.table(info.id), empty[info.id]) << info.name;
  EXPECT_EQ(s.agent().stmr, Value(35)) << "STMR keeps its value";
  // The file must match a new agent in everything but STMR, which is carried over as 35 and so has
  // to be set here too.
  Agent expected;
  expected.stmr = Value(35);
  EXPECT_EQ(readFile(dir.path("fresh.qnx")), formatAgentFile(expected));
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CompanionAgentFiles, LoadAgentKeepsWhatTheFileDoesNotHold) {
  ScratchFolder dir;
  Agent onDisk;
  onDisk[TableId::Vocabulary] = words({"tea"});
  ASSERT_TRUE(writeAgentFile(onDisk, dir.path("a.qnx")));

  StartedCompanion s;
  fill(s.agent());
  s.prompter.answerFile(dir.path("a.qnx"));
  s.click("PushButton772");
  EXPECT_EQ(s.c->currentAgentPath, dir.path("a.qnx"));
  EXPECT_EQ(s.table(TableId::Vocabulary), words({"tea"}));
  // The file's CSets block is empty, and that counts as content: the set put in by fill is
  // removed.
  EXPECT_EQ(s.table(TableId::CSets), Value::list());
  EXPECT_EQ(s.table(TableId::TickRate), Value::list({4, 250}));
  EXPECT_EQ(s.table(TableId::Environment), Value::list({Value::list({Value::text("room"), 1})}));
  EXPECT_EQ(s.table(TableId::ActiveSignals), Value::list({Value::text("bell")}));
  EXPECT_EQ(s.agent().stmr, Value(20)) << "the file's STMR";

  // A chosen name is used as it is: no extension appended.
  s.prompter.answerFile(dir.path("missing"));
  s.click("PushButton772");
  // The current path moves to the chosen name even though nothing could be loaded from it.
  EXPECT_EQ(s.c->currentAgentPath, dir.path("missing"));
  EXPECT_EQ(s.table(TableId::Vocabulary), words({"tea"})) << "an unreadable file changes nothing";
  // The count runs over the whole test, so the one box belongs to the missing file and the first
  // load showed none.
  EXPECT_EQ(s.prompter.messageCount(), 1u);
}

// A file with lines that are not values loads as far as it reads; one box
// names the file and the lines lost per block, so that Save Agent does not
// quietly write the gaps. A whole file shows nothing.
TEST(CompanionAgentFiles, LoadAgentSaysWhichLinesOfADamagedFileWereSkipped) {
  ScratchFolder dir;
  Agent onDisk;
  onDisk[TableId::Vocabulary] = words({"tea", "jam"});
  onDisk[TableId::Syntax] = Value::list({Value::text("N")});
  const std::string whole = formatAgentFile(onDisk);
  std::string damaged = whole;
  // A Vocabulary line cut off mid-value, and a Syntax line that is a word.
  const std::string jam = valueToText(words({"jam"})[0]);
  const std::size_t at = damaged.find(jam);
  ASSERT_NE(at, std::string::npos);
  // Only the value is cut in half; its line break stays, so the lines after it are still intact.
  damaged.replace(at, jam.size(), jam.substr(0, jam.size() / 2));
  // The searched text is 16 characters long: 2 for the first line break, 6 for the name and 8 for
  // the four breaks after it. Adding 16 gives the start of the block's first value, and the bad
  // line goes in front of "N".
  const std::size_t syntax = damaged.find("\r\nSyntax\r\n\r\n\r\n\r\n") + 16;
  damaged.insert(syntax, "garbled\r\n");
  ASSERT_TRUE(writeFileSafely(dir.path("whole.qnx"), whole));
  ASSERT_TRUE(writeFileSafely(dir.path("damaged.qnx"), damaged));

  StartedCompanion s;
  // The undamaged file goes first, so that the single box counted later can only come from the
  // damaged one.
  s.prompter.answerFile(dir.path("whole.qnx"));
  s.click("PushButton772");
  EXPECT_EQ(s.prompter.messageCount(), 0u);

  s.prompter.answerFile(dir.path("damaged.qnx"));
  s.click("PushButton772");
  EXPECT_EQ(s.c->currentAgentPath, dir.path("damaged.qnx"));
  // Only the broken row is lost: "tea" from the same block is still loaded, and in Syntax the good
  // value after the bad line is kept.
  EXPECT_EQ(s.table(TableId::Vocabulary), words({"tea"}));
  EXPECT_EQ(s.table(TableId::Syntax), onDisk[TableId::Syntax]);
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  const toolkit::MessageRequest box = s.prompter.lastMessage();
  EXPECT_EQ(box.title, "Agent File Damaged");
  EXPECT_NE(box.text.find(dir.path("damaged.qnx")), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("1 in Vocabulary, 1 in Syntax"), std::string::npos) << box.text;
}

TEST(CompanionAgentFiles, AFileThatCannotBeWrittenIsSaidSoAndLeftAsItWas) {
  ScratchFolder dir;
  StartedCompanion s;
  fill(s.agent());
  std::string blocked = dir.path("blocked.qnx");
  fs::create_directory(blocked);  // a folder where the file should go

  s.prompter.answerFile(blocked);
  s.prompter.answerMessage(toolkit::kAnswerOk);  // replace what is there
  s.click("PushButton47");
  // Two boxes: the question about replacing, as something with that name exists, and then the
  // report that writing failed.
  ASSERT_EQ(s.prompter.messageCount(), 2u);
  EXPECT_EQ(s.prompter.lastMessage().title, "Vemarok");
  EXPECT_EQ(s.prompter.lastMessage().style, 0);
  EXPECT_NE(s.prompter.lastMessage().text.find(blocked), std::string::npos);
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_EQ(s.table(TableId::Vocabulary), words({"cake", "pie"}));

  // New Agent into a read-only folder: the old file stays whole.
  std::string keep = dir.path("ro/keep.qnx");
  fs::create_directory(dir.path("ro"));
  // The file has to be written while the folder still allows it; the permissions are taken away
  // afterwards.
  ASSERT_TRUE(writeAgentFile(s.agent(), keep));
  std::string before = readFile(keep);
  // Read and execute let the folder be listed and entered, but without write permission no file in
  // it can be created, renamed or removed.
  fs::permissions(dir.path("ro"), fs::perms::owner_read | fs::perms::owner_exec);
  s.prompter.answerFile(keep);
  s.prompter.answerMessage(toolkit::kAnswerOk);
  s.click("PushButton55");
  // Given back before the checks, so that a failing one cannot leave behind a folder whose
  // contents can't be deleted.
  fs::permissions(dir.path("ro"), fs::perms::owner_all);
  if (::geteuid() != 0) {  // root writes anyway
    // The prompter was not cleared, so this is the two boxes from above plus a question and a
    // failure report for this file.
    EXPECT_EQ(s.prompter.messageCount(), 4u);
    EXPECT_EQ(readFile(keep), before);
  }
}

// Save Agent and New Agent write the name with ".qnx" added unless it holds
// it (with case): the question before replacing is about that file.
TEST(CompanionAgentFiles, TheQuestionBeforeReplacingNamesTheFileWritten) {
  // Each button gets its own folder and companion, so files written for the first can't affect the
  // second.
  for (const char* button : {"PushButton47", "PushButton55"}) {
    SCOPED_TRACE(button);
    ScratchFolder dir;
    StartedCompanion s;
    // ".QNX" in capitals does not count as the extension, so the typed name and the written one
    // differ. Both are needed to see which of them the question is about.
    const std::string typed = dir.path("F.QNX"), target = dir.path("F.QNX.qnx");
    ASSERT_TRUE(writeFileSafely(typed, "old"));
    s.prompter.answerFile(typed);
    s.click(button);
    EXPECT_EQ(s.prompter.messageCount(), 0u) << "F.QNX there, F.QNX.qnx not: nothing to ask";
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(readFile(typed), "old");

    // Overwrites what the first click saved with a known text, so that a later write can be
    // recognised.
    ASSERT_TRUE(writeFileSafely(target, "old"));
    // Drops the earlier records, so the count below covers this click alone.
    s.prompter.clear();
    s.prompter.answerFile(typed);
    s.prompter.answerMessage(toolkit::kAnswerCancel);
    s.click(button);
    ASSERT_EQ(s.prompter.messageCount(), 1u);
    EXPECT_EQ(s.prompter.lastMessage().text, "F.QNX.qnx already exists.\nDo you want to replace it?");
    EXPECT_EQ(readFile(target), "old") << "Cancel writes nothing";
    // The answers given before were used up by the cancelled attempt, so the file name and the
    // reply are queued again.
    s.prompter.answerFile(typed);
    s.prompter.answerMessage(toolkit::kAnswerOk);
    s.click(button);
    EXPECT_NE(readFile(target), "old") << "OK replaces it";
    EXPECT_EQ(readFile(typed), "old");
  }
}

TEST(CompanionAgentFiles, QuitEndsWithoutWriting) {
  ScratchFolder dir;
  StartedCompanion s;
  s.prompter.answerFile(dir.path("q.qnx"));
  s.click("PushButton47");
  std::string saved = readFile(dir.path("q.qnx"));
  // Changes the agent after saving, so there is unsaved work that quitting could write or ask
  // about.
  fill(s.agent());
  s.click("PushButton46");
  EXPECT_FALSE(toolkit::isVisible(s.id("Window1")));
  EXPECT_EQ(readFile(dir.path("q.qnx")), saved);
  // The one record is the save dialog from the start of the test; quitting added none.
  EXPECT_EQ(s.prompter.records().size(), 1u) << "no question about unsaved work";
}

}  // namespace
}  // namespace quenlor::companion::testing
