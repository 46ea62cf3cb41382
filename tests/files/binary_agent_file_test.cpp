#include "files/binary_agent_file.hpp"

#include <gtest/gtest.h>

#include <random>

#include "core/print_notation.hpp"
#include "file_test_support.hpp"
#include "files/binary_value.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// The tables the binary agent list leaves out.
const TableId kNotInList[] = {TableId::IPosResp, TableId::ConversionalLogic, TableId::QuantumLogic,
                              TableId::ResponsiveLogic, TableId::SentFormSem};

}  // namespace

TEST(BinaryAgentFile, FileStartsWithTheListOfSeventyFiveAndStoresLfAsCrLf) {
  Agent agent;
  // Ten numbers that are no byte string: a list header 17, 10 in the
  // encoding, 17, 13, 10 in the file.
  Value ten = Value::list();
  for (int i = 0; i < 10; ++i) ten.push(Value(1000 + i));
  agent[TableId::Vocabulary] = Value::list({ten});
  const std::string file = formatBinaryAgentFile(agent);
  ASSERT_GE(file.size(), 6u);
  EXPECT_EQ(file.substr(0, 2), bytes({17, 75}));
  // Vocabulary = {ten}: 17, 1, then the ten-element list.
  EXPECT_EQ(file.substr(2, 5), bytes({17, 1, 17, 13, 10}));
  EXPECT_EQ(file.find(bytes({17, 10})), std::string::npos);

  Agent back;
  ASSERT_EQ(readBinaryAgentBytes(back, file), BinaryAgentStatus::Loaded);
  EXPECT_EQ(back[TableId::Vocabulary], agent[TableId::Vocabulary]);
}

TEST(BinaryAgentFile, RoundTripKeepsNumbersExactlyAndLeavesTheOtherTablesAlone) {
  ScratchDir dir;
  Agent written = populatedAgent();
  // Binary keeps every digit; the text file would round to ten.
  written[TableId::Likes] = Value::list({3.14159265358979, 1e-250 * 3, -70000, 4294967297.0});
  written.stmr = Value(17.125);
  ASSERT_TRUE(writeBinaryAgentFile(written, dir.file("agent.qnb")));

  Agent read;
  for (TableId id : kNotInList) read[id] = Value::list({Value::text("kept")});
  read[TableId::TickRate] = Value::list({3, 1000});
  const Agent before = read;
  ASSERT_EQ(readBinaryAgentFile(read, dir.file("agent.qnb")), BinaryAgentStatus::Loaded);
  expectSameSlots(written, read, binaryListOrder());
  for (TableId id : kNotInList) EXPECT_EQ(read[id], before[id]) << tableInfo(id).name;
  EXPECT_EQ(read[TableId::TickRate], before[TableId::TickRate]);
  EXPECT_EQ(read[TableId::Environment], before[TableId::Environment]);
  EXPECT_EQ(read.happy, before.happy);
}

TEST(BinaryAgentFile, DamagedFilesChangeNothing) {
  const std::string good = formatBinaryAgentFile(populatedAgent());
  Value seventyFour = Value::list();
  for (int i = 0; i < 74; ++i) seventyFour.push(Value::list({Value::list({i, 300})}));
  struct Case {
    const char* what;
    std::string data;
  } cases[] = {
      {"empty file", ""},
      {"first byte 3", bytes({3})},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"last byte missing", good.substr(0, good.size() - 1)},
      {"a list of 74 elements", encodeBinaryValue(seventyFour)},
      {"a number", encodeBinaryValue(Value(75))},
      {"a length that is no whole number", bytes({0x18, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F})},
  };
  for (const Case& c : cases) {
    Agent agent = populatedAgent();
    EXPECT_EQ(readBinaryAgentBytes(agent, c.data), BinaryAgentStatus::Corrupt) << c.what;
    expectSameSlots(populatedAgent(), agent, allRows());
  }
}

TEST(BinaryAgentFile, CrBeforeLfIsDroppedOtherBytesKept) {
  // Texts with CR, LF, CR LF and 26 survive: the writer stores 10 as 13 10,
  // so a stored 13 13 10 is the text's 13 then its 10.
  Agent agent;
  agent[TableId::RecursiveWords] = Value::list({Value::text("a\rb\nc\r\nd\x1a"
                                                            "e"),
                                                Value::text("\r")});
  agent.stmr = Value(13);  // the file's last byte is then a 13
  const std::string file = formatBinaryAgentFile(agent);
  EXPECT_EQ(file.back(), '\r');
  EXPECT_NE(file.find(bytes({'a', 13, 'b', 13, 10, 'c', 13, 13, 10, 'd', 26, 'e'})), std::string::npos);
  Agent back;
  ASSERT_EQ(readBinaryAgentBytes(back, file), BinaryAgentStatus::Loaded);
  EXPECT_EQ(back[TableId::RecursiveWords], agent[TableId::RecursiveWords]);
  EXPECT_EQ(back.stmr, Value(13));
}

TEST(BinaryAgentFile, MissingFileCannotBeOpenedAndWriteFailureKeepsOldFile) {
  ScratchDir dir;
  Agent agent = populatedAgent();
  std::string error;
  EXPECT_EQ(readBinaryAgentFile(agent, dir.file("none.qnb"), &error), BinaryAgentStatus::CannotOpen);
  EXPECT_FALSE(error.empty());
  expectSameSlots(populatedAgent(), agent, allRows());

  spit(dir.file("old.qnb"), "old");
  EXPECT_FALSE(writeBinaryAgentFile(agent, dir.file("old.qnb") + "/x.qnb", &error));
  EXPECT_EQ(slurp(dir.file("old.qnb")), "old");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"old.qnb"});
}

// The file is read in pieces with CR LF collapsed on the way in: a CR at the
// end of one piece and its LF at the start of the next, CRs dense and
// sparse, at every place in a block, or a file cut anywhere, read as the
// same bytes read whole.
TEST(BinaryAgentFile, FileReadInPiecesGivesWhatTheWholeBytesGive) {
  ScratchDir dir;
  std::mt19937 rng(3);
  for (int shift = 0; shift < 3; ++shift) {
    std::string text(std::string::size_type(shift), 'x');
    for (int i = 0; i < 600000; ++i) text += "\r\n";  // stored as 13 13 10 each
    for (int i = 0; i < 600000; ++i) {
      const unsigned r = rng() % 64;
      text += r == 0 ? '\r' : r == 1 ? '\n' : static_cast<char>('a' + r % 26);
    }
    Agent agent;
    agent[TableId::RecursiveWords] = Value::list({Value::text(text), Value(2.5), Value::text(text.substr(1200000))});
    agent.stmr = Value(13);
    const std::string path = dir.file("big" + std::to_string(shift) + ".qnb");
    ASSERT_TRUE(writeBinaryAgentFile(agent, path));
    Agent back;
    ASSERT_EQ(readBinaryAgentFile(back, path), BinaryAgentStatus::Loaded);
    EXPECT_EQ(back[TableId::RecursiveWords], agent[TableId::RecursiveWords]);
    EXPECT_EQ(back.stmr, Value(13));

    const std::string whole = slurp(path);
    for (std::size_t cut : {std::size_t{1} << 16, (std::size_t{1} << 16) + 1, std::size_t{1} << 20,
                            (std::size_t{1} << 20) + 1, whole.size() - 1, whole.size() / 2, whole.size() - 99999}) {
      const std::string part = whole.substr(0, cut);
      spit(dir.file("cut.qnb"), part);
      Agent fromFile = populatedAgent(), fromBytes = populatedAgent();
      EXPECT_EQ(readBinaryAgentFile(fromFile, dir.file("cut.qnb")), readBinaryAgentBytes(fromBytes, part)) << cut;
      expectSameSlots(fromBytes, fromFile, allRows());
    }
  }
}
