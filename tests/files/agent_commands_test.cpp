/*
 * Runs the text agent, binary agent and package commands against real files in a scratch folder. A
 * command gets the workbench and, for text agent files, also the state that holds the current
 * path; the tests then look at what it left in the agent, the path, the files, the message sink
 * and the log. The agent starts out populated, so a refused command must leave one that still
 * equals populatedAgent(). Boxes pile up in the sink during a test, so the expected counts are
 * running totals that depend on the calls before them.
 */
#include "files/agent_commands.hpp"

#include <gtest/gtest.h>

#include "file_test_support.hpp"
#include "files/binary_agent_file.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so the agent, the path, the boxes and
// the log do not carry over between tests.
class AgentCommands : public ::testing::Test {
 protected:
  AgentCommands() : wb(clock, random, sink) { wb.agent = populatedAgent(); }

  // What the last message box said, "" when none was shown.
  std::string lastTitle() const { return sink.shown.empty() ? "" : sink.shown.back().title; }
  // Looks at the newest box only. A box with empty text would look the same as no box, so tests
  // that expect silence check sink.shown itself.
  std::string lastMessage() const { return sink.shown.empty() ? "" : sink.shown.back().message; }

  // These three stand before wb because members are built in declaration order and wb's
  // constructor is handed them; declared after it, they would not exist yet at that point.
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench wb;
  AgentFileState state;
  ScratchDir dir;
};

}  // namespace

// The three names pin down the suffix rule. "mybot" gains ".qnx"; "MYBOT.QNX" gains it too, since
// the capital form does not count as the suffix; "old.qnx.txt" stays as it is, with ".qnx" in the
// middle of the name.
TEST_F(AgentCommands, NewAgentWritesTheEmptyAgentAndKeepsStmrAndEmotions) {
  EXPECT_EQ(state.currentAgentPath, "Agent.qnx");
  struct Case {
    std::string chosen, file;
  } cases[] = {{"mybot", "mybot.qnx"}, {"MYBOT.QNX", "MYBOT.QNX.qnx"}, {"old.qnx.txt", "old.qnx.txt"}};
  for (const Case& c : cases) {
    // Filled again on each pass, because the pass before has emptied it and an already empty agent
    // would prove nothing.
    wb.agent = populatedAgent();
    ASSERT_TRUE(newAgentFile(wb, state, dir.file(c.chosen))) << c.chosen;
    EXPECT_EQ(state.currentAgentPath, dir.file(c.file));
    Agent expected;
    // Besides the empty tables, the new file carries the old stmr: the file's bytes are compared
    // with this same agent below.
    expected.stmr = populatedAgent().stmr;
    EXPECT_EQ(slurp(dir.file(c.file)), formatAgentFile(expected));
    expectSameSlots(expected, wb.agent, allRows());
    // The agent named expected has only a new agent's happy, so the value that must survive is
    // compared with the populated agent instead.
    EXPECT_EQ(wb.agent.happy, populatedAgent().happy);
  }
  EXPECT_NE(wb.log.text().find("Reset/ Clear All Maps\n"), std::string::npos);
  EXPECT_TRUE(sink.shown.empty());

  // Cancelled: nothing happens.
  wb.agent = populatedAgent();
  // An empty path stands for a cancelled file dialog: the command returns false and must not clear
  // the agent.
  EXPECT_FALSE(newAgentFile(wb, state, ""));
  expectSameSlots(populatedAgent(), wb.agent, allRows());
}

// The folder "no/folder" does not exist, so the write fails. The agent may be cleared and the path
// moved only once the new file is written; otherwise a failed New would cost the user the agent in
// memory.
TEST_F(AgentCommands, NewAgentThatCannotBeWrittenChangesNothing) {
  state.currentAgentPath = dir.file("current.qnx");
  EXPECT_FALSE(newAgentFile(wb, state, dir.file("no/folder/bot")));
  EXPECT_EQ(lastTitle(), "Can't Save Agent");
  EXPECT_EQ(state.currentAgentPath, dir.file("current.qnx"));
  expectSameSlots(populatedAgent(), wb.agent, allRows());
  // The reset writes this line to the log when New succeeds, so its absence shows that the reset
  // was never started.
  EXPECT_EQ(wb.log.text().find("Reset/ Clear All Maps"), std::string::npos);
  EXPECT_NE(wb.log.text().find("Message Box"), std::string::npos);
}

TEST_F(AgentCommands, LoadingAPathThatCannotBeOpenedChangesNothing) {
  // The agent file reader would take such a path as an empty file and empty
  // the agent; here it is refused with a message instead.
  state.currentAgentPath = dir.file("current.qnx");
  // Two ways to fail: a name that does not exist, and a folder, which exists but cannot be read as
  // a file.
  for (const std::string& bad : {dir.file("missing.qnx"), dir.path().string()}) {
    EXPECT_FALSE(loadAgentFile(wb, state, bad)) << bad;
    EXPECT_EQ(lastTitle(), "Can't Load Agent");
    // Finding the text at position 0 makes this a "starts with" check. The reason after the last
    // colon is left open, and the whole message is printed if the check fails.
    EXPECT_EQ(lastMessage().rfind("Could not open the agent file \"" + bad + "\": ", 0), 0u) << lastMessage();
    EXPECT_EQ(state.currentAgentPath, dir.file("current.qnx"));
    expectSameSlots(populatedAgent(), wb.agent, allRows());
  }
  // Reload of a current path that has gone, and the reader as start-up and
  // LOADQUENLORDATA call it.
  EXPECT_FALSE(reloadAgentFile(wb, state));
  // This reader is not given the state, so it cannot touch the current path; it shares the refusal
  // and the box with the Load command.
  EXPECT_FALSE(readAgentFileWithMessages(wb, dir.file("missing.qnx")));
  expectSameSlots(populatedAgent(), wb.agent, allRows());
  // Two boxes from the loop, one from the reload and one from the direct read make four.
  EXPECT_EQ(sink.shown.size(), 4u);
  EXPECT_TRUE(readAgentFileWithMessages(wb, ""));  // nothing to read, nothing said
  EXPECT_EQ(sink.shown.size(), 4u);
}

TEST_F(AgentCommands, AFileWithoutAnyAgentBlockIsRefusedAndATruncatedAgentLoads) {
  // Random bytes, an empty file, text without a keyword line: loading them
  // would empty the agent and a later Save would write that over the file.
  std::string noise;
  // The formula gives the same bytes on each run, starting 13, 151. They lie between 0 and 250,
  // and 4096 of them run through that range many times, so line ends and control bytes are among
  // them.
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>((i * 7919 + 13) % 251));
  // The third text holds near misses: a longer word than the keyword, and the keyword with a
  // leading space and a small first letter. Neither counts as a keyword line, although a proper
  // value follows the first.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"noise.qnx", noise}, {"empty.qnx", ""}, {"words.qnx", "Vocabularies\r\n\r\n{1}\r\n vocabulary\r\n"}};
  state.currentAgentPath = dir.file("current.qnx");
  std::size_t shown = sink.shown.size();
  for (const auto& [name, bytes] : refused) {
    spit(dir.file(name), bytes);
    EXPECT_FALSE(loadAgentFile(wb, state, dir.file(name))) << name;
    // The counter goes up by one per file, so a refusal must show exactly one box, neither none
    // nor two.
    EXPECT_EQ(sink.shown.size(), ++shown) << name;
    EXPECT_EQ(lastTitle(), "Can't Load Agent");
    EXPECT_EQ(lastMessage(),
              "Could not load the agent file \"" + dir.file(name) + "\": it holds none of the agent file's blocks.");
    EXPECT_EQ(state.currentAgentPath, dir.file("current.qnx"));
    expectSameSlots(populatedAgent(), wb.agent, allRows());
  }
  // Reload and start-up take the same rule.
  state.currentAgentPath = dir.file("noise.qnx");
  // Reload takes its file from currentAgentPath, which is why the path was pointed at the noise
  // file just before.
  EXPECT_FALSE(reloadAgentFile(wb, state));
  EXPECT_FALSE(readAgentFileWithMessages(wb, dir.file("empty.qnx")));
  expectSameSlots(populatedAgent(), wb.agent, allRows());

  // A New Agent file loads; so does the first part of a written agent.
  Agent fresh;
  // A new agent's file has keyword lines but hardly any values. It must still load, so the refusal
  // depends on whether a block is present and not on whether tables hold something.
  ASSERT_TRUE(writeAgentFile(fresh, dir.file("new.qnx")));
  EXPECT_TRUE(loadAgentFile(wb, state, dir.file("new.qnx")));
  EXPECT_EQ(wb.agent[TableId::Humor], emptyList());
  const std::string whole = formatAgentFile(populatedAgent());
  // The text ends where "SameSent" first occurs. Blocks written before that point load in full,
  // and a table whose block is gone becomes empty rather than keeping its old value.
  const std::size_t cut = whole.find("SameSent");
  ASSERT_NE(cut, std::string::npos);
  spit(dir.file("cut.qnx"), whole.substr(0, cut));
  EXPECT_TRUE(loadAgentFile(wb, state, dir.file("cut.qnx")));
  EXPECT_EQ(wb.agent[TableId::Vocabulary], populatedAgent()[TableId::Vocabulary]);
  EXPECT_EQ(wb.agent[TableId::Humor], emptyList());
}

// A damaged file loads as far as it reads, then one logged message names
// the file and the lines lost per block, so that a Save does not quietly
// write the gaps over what could still be mended by hand.
TEST_F(AgentCommands, ADamagedFileLoadsAndSaysWhichLinesWereSkipped) {
  const std::string whole = formatAgentFile(populatedAgent());
  std::string damaged = whole;
  // Every Vocabulary line cut short, and one Syntax line made a word.
  const std::size_t vocabulary = damaged.find("Vocabulary\r\n\r\n\r\n\r\n") + 16;
  const std::size_t vocabularyEnd = damaged.find("\r\n\r\n", vocabulary);
  std::string lines = damaged.substr(vocabulary, vocabularyEnd - vocabulary);
  std::string cut;
  // Cuts each line to half its length, which leaves braces open: "{{104,105},1}" has 13 characters
  // and becomes "{{104,", no longer a value. An empty line stays empty. For the last line, end is
  // the text's size, so at moves past it and the loop stops.
  for (std::size_t at = 0; at < lines.size();) {
    std::size_t end = lines.find("\r\n", at);
    if (end == std::string::npos) end = lines.size();
    cut += lines.substr(at, (end - at) / 2) + "\r\n";
    at = end + 2;
  }
  // The replaced stretch stops before the line end of the last element, so the extra line end
  // added by the loop has to go; otherwise the block would gain an empty line.
  cut.resize(cut.size() - 2);
  damaged.replace(vocabulary, vocabularyEnd - vocabulary, cut);
  // Searched only now, because the replacement above has moved what follows it. The leading line
  // end keeps "preSyntax" from matching, and 2 + 6 + 8 = 16 characters lead to the first element
  // line.
  const std::size_t syntax = damaged.find("\r\nSyntax\r\n\r\n\r\n\r\n") + 16;
  damaged.insert(syntax, "garbled\r\n");
  spit(dir.file("damaged.qnx"), damaged);
  spit(dir.file("whole.qnx"), whole);

  // The undamaged file goes first and must load silently, so the box that follows can only come
  // from the damage.
  ASSERT_TRUE(loadAgentFile(wb, state, dir.file("whole.qnx")));
  EXPECT_TRUE(sink.shown.empty());
  ASSERT_TRUE(loadAgentFile(wb, state, dir.file("damaged.qnx")));
  EXPECT_EQ(state.currentAgentPath, dir.file("damaged.qnx"));
  // The garbled line went in front of the good ones; these must still be read, so one bad line
  // does not end the block.
  EXPECT_EQ(wb.agent[TableId::Syntax], populatedAgent()[TableId::Syntax]);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(lastTitle(), "Agent File Damaged");
  EXPECT_EQ(lastMessage(), "Lines of \"" + dir.file("damaged.qnx") +
                               "\" that are not values were skipped: 3 in Vocabulary, 1 in Syntax. Saving the agent "
                               "now writes these blocks without them; mend the file first to keep them.");
  EXPECT_NE(wb.log.text().find("Message Box"), std::string::npos);
  // Start-up and LOADQUENLORDATA read through the same path and say the same.
  EXPECT_TRUE(readAgentFileWithMessages(wb, dir.file("damaged.qnx")));
  EXPECT_EQ(sink.shown.size(), 2u);
}

// An absolute package load reads the package as an agent file: lines lost
// there are said the same way, naming the package.
TEST_F(AgentCommands, ADamagedPackageLoadsAndSaysWhichLinesWereSkipped) {
  ASSERT_TRUE(writePackageFile(wb, dir.file("whole.qpk"), {"VocSyn"}));
  std::string damaged = slurp(dir.file("whole.qpk"));
  const std::size_t syntax = damaged.find("\r\nSyntax\r\n\r\n\r\n\r\n");
  // Without this check a failed search would go unnoticed: npos + 16 wraps round to 15, and the
  // damage would land near the start of the file.
  ASSERT_NE(syntax, std::string::npos);
  // One line is a plain word and the other a list that is never closed. Both count, which gives
  // the "2 in Syntax" below.
  damaged.insert(syntax + 16, "garbled\r\n{1,2\r\n");
  spit(dir.file("damaged.qpk"), damaged);

  ASSERT_TRUE(loadPackageAbsolute(wb, dir.file("whole.qpk")));
  EXPECT_TRUE(sink.shown.empty());
  ASSERT_TRUE(loadPackageAbsolute(wb, dir.file("damaged.qpk")));
  EXPECT_EQ(wb.agent[TableId::Syntax], populatedAgent()[TableId::Syntax]);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(lastTitle(), "Agent File Damaged");
  EXPECT_NE(lastMessage().find(dir.file("damaged.qpk")), std::string::npos) << lastMessage();
  EXPECT_NE(lastMessage().find("2 in Syntax"), std::string::npos) << lastMessage();
  EXPECT_NE(wb.log.text().find("Message Box"), std::string::npos);
}

// An absolute package load of a file without any package block is refused
// as Load Agent refuses a file without any agent block: one logged box, in
// the same words, and the agent kept.
TEST_F(AgentCommands, AnAbsoluteLoadOfAFileWithoutAnyPackageBlockIsRefused) {
  // One file is a proper agent in the other format and the other has no bytes; for a package load
  // both simply lack package blocks.
  ASSERT_TRUE(writeBinaryAgentFile(populatedAgent(), dir.file("agent.qnb")));
  spit(dir.file("empty.qpk"), "");
  for (const std::string name : {"agent.qnb", "empty.qpk"}) {
    const std::size_t shown = sink.shown.size();
    const std::size_t logged = wb.log.text().size();
    EXPECT_FALSE(loadPackageAbsolute(wb, dir.file(name))) << name;
    ASSERT_EQ(sink.shown.size(), shown + 1) << name;
    EXPECT_EQ(lastTitle(), "Can't load Package File");
    EXPECT_EQ(lastMessage(), "Could not load the package file \"" + dir.file(name) +
                                 "\": it holds none of the package file's blocks.");
    EXPECT_NE(wb.log.text().find("Message Box"), std::string::npos) << name;
    // From the second pass on, the log already holds the first pass's box, so it is the growth of
    // the log that shows this pass wrote to it.
    EXPECT_GT(wb.log.text().size(), logged) << name;
    expectSameSlots(populatedAgent(), wb.agent, allRows());
  }
  // Load Agent's refusal of the same file, for the wording.
  EXPECT_FALSE(loadAgentFile(wb, state, dir.file("empty.qpk")));
  EXPECT_EQ(lastMessage(), "Could not load the agent file \"" + dir.file("empty.qpk") +
                               "\": it holds none of the agent file's blocks.");
}

TEST_F(AgentCommands, LoadSaveAndReloadUseTheCurrentPath) {
  Agent other;
  other[TableId::Humor] = Value::list({Value::text("pun")});
  ASSERT_TRUE(writeAgentFile(other, dir.file("other.qnx")));
  ASSERT_TRUE(loadAgentFile(wb, state, dir.file("other.qnx")));
  EXPECT_EQ(state.currentAgentPath, dir.file("other.qnx"));
  EXPECT_EQ(wb.agent[TableId::Humor], other[TableId::Humor]);

  // Memory and file are made to differ twice: "joke" is saved over "pun", then the table is
  // emptied in memory. Getting "joke" back shows that save and reload went to the same file.
  wb.agent[TableId::Humor] = Value::list({Value::text("joke")});
  ASSERT_TRUE(saveAgentFile(wb, state));
  wb.agent[TableId::Humor] = emptyList();
  ASSERT_TRUE(reloadAgentFile(wb, state));
  EXPECT_EQ(wb.agent[TableId::Humor], Value::list({Value::text("joke")}));

  ASSERT_TRUE(saveAgentFileAs(wb, state, dir.file("copy")));
  EXPECT_EQ(state.currentAgentPath, dir.file("copy.qnx"));
  EXPECT_EQ(slurp(dir.file("copy.qnx")), formatAgentFile(wb.agent));
  // Unlike saveAgentFileAs, which turned "copy" into "copy.qnx", this one takes the name exactly
  // as given.
  ASSERT_TRUE(saveAgentFileTo(wb, state, dir.file("script-name")));
  EXPECT_EQ(state.currentAgentPath, dir.file("script-name"));
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(AgentCommands, FailedSavesKeepTheOldFileAndThePath) {
  state.currentAgentPath = dir.file("agent.qnx");
  spit(state.currentAgentPath, "old agent");
  // A folder that bears the target's name makes the write fail, whatever rights the user has.
  std::filesystem::create_directory(dir.file("taken.qnx"));
  EXPECT_FALSE(saveAgentFileAs(wb, state, dir.file("taken.qnx")));
  EXPECT_EQ(lastTitle(), "Can't Save Agent");
  EXPECT_EQ(state.currentAgentPath, dir.file("agent.qnx"));
  // Here agent.qnx is a file, so nothing can be created beneath it.
  EXPECT_FALSE(saveAgentFileTo(wb, state, dir.file("agent.qnx") + "/x"));
  EXPECT_EQ(state.currentAgentPath, dir.file("agent.qnx"));
  EXPECT_EQ(slurp(dir.file("agent.qnx")), "old agent");
  EXPECT_EQ(sink.shown.size(), 2u);
  // The folder listing also proves that a failed save leaves no temporary or half-written file
  // behind.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"agent.qnx", "taken.qnx"}));
}

TEST_F(AgentCommands, BinaryAgentMessages) {
  // The suffix ".qnb" is added to "backup". A box appears even though the save worked, because the
  // populated agent has values in tables this format drops.
  ASSERT_TRUE(saveBinaryAgent(wb, dir.file("backup")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("backup.qnb")));
  // Written, and the tables the format does not keep are named.
  EXPECT_EQ(lastTitle(), "Save Binary Agent");
  EXPECT_EQ(lastMessage(),
            "The Binary Agent file was written without these tables, which it does not keep: IPosResp, "
            "ConversionalLogic, QuantumLogic, ResponsiveLogic, SentFormSem.");

  // Each case is a function, so its files are created only when its turn comes. Messages and
  // titles are compared exactly, down to the full stop at the end of the cancelled load's title.
  struct Case {
    const char* what;
    std::function<bool()> run;
    std::string message, title;
  } cases[] = {
      // clang-format off
      {"save cancelled", [&] { return saveBinaryAgent(wb, ""); }, "No file name entered.", "Can't Save Binary Agent"},
      {"load cancelled", [&] { return loadBinaryAgent(wb, ""); }, "You must enter the name of the file to load.",
       "Can't Load Binary Agent."},
      {"empty file", [&] { spit(dir.file("empty.qnb"), ""); return loadBinaryAgent(wb, dir.file("empty.qnb")); },
       "The Binary Agent file appears to be corrupt.", "Can't Load Binary Agent"},
      {"text agent file", [&] { return loadBinaryAgent(wb, fixture("empty_agent.qnx")); },
       "The Binary Agent file appears to be corrupt.", "Can't Load Binary Agent"},
      // clang-format on
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.run()) << c.what;
    EXPECT_EQ(lastMessage(), c.message) << c.what;
    EXPECT_EQ(lastTitle(), c.title) << c.what;
    expectSameSlots(populatedAgent(), wb.agent, allRows());
  }
  EXPECT_FALSE(loadBinaryAgent(wb, dir.file("none.qnb")));
  EXPECT_EQ(lastTitle(), "Can't Load Binary Agent");

  // Emptied first, so that what is compared next can only have come from the file. The comparison
  // is limited to the tables the binary format lists, as the dropped ones cannot come back.
  wb.agent = Agent();
  ASSERT_TRUE(loadBinaryAgent(wb, dir.file("backup.qnb")));
  expectSameSlots(populatedAgent(), wb.agent, binaryListOrder());
}

TEST_F(AgentCommands, BinarySaveNamesOnlyTheDroppedTablesThatHoldSomething) {
  wb.agent = Agent();
  // The same five tables are dropped here, but they are empty, so nothing is lost and no box
  // appears.
  ASSERT_TRUE(saveBinaryAgent(wb, dir.file("empty")));
  EXPECT_TRUE(sink.shown.empty());
  wb.agent[TableId::QuantumLogic] = Value::list({Value(1)});
  ASSERT_TRUE(saveBinaryAgent(wb, dir.file("quantum")));
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(lastMessage(),
            "The Binary Agent file was written without these tables, which it does not keep: QuantumLogic.");
  // With messages off the box is only logged.
  wb.messages.messagesOn = 0;
  // The search below starts at this offset; otherwise the box logged for the save before would
  // satisfy it.
  const std::size_t logged = wb.log.text().size();
  ASSERT_TRUE(saveBinaryAgent(wb, dir.file("quiet")));
  EXPECT_EQ(sink.shown.size(), 1u);
  EXPECT_NE(wb.log.text().find("Message Box", logged), std::string::npos);
}

TEST_F(AgentCommands, PackageOperationsReportFailures) {
  EXPECT_FALSE(writePackageFile(wb, dir.file("none/p.qpk"), {"Vocabulary"}));
  EXPECT_EQ(lastTitle(), "Can't Create File");
  EXPECT_FALSE(loadPackageAbsolute(wb, dir.file("none.qpk")));
  EXPECT_EQ(lastTitle(), "Can't load Package File");
  // The callback would return true, so the false result can only come from the file that could not
  // be opened.
  EXPECT_FALSE(Beginl1(wb, dir.file("none.qpk"), [](const auto&, const auto&, std::string*) { return true; }));
  EXPECT_EQ(sink.shown.size(), 3u);
  expectSameSlots(populatedAgent(), wb.agent, allRows());
  // With an empty path there is nothing to read: the call succeeds silently and must not use the
  // callback, which is null here.
  EXPECT_TRUE(Beginl1(wb, "", nullptr));
  EXPECT_EQ(sink.shown.size(), 3u);
}
