// The opcode table holds every opcode the editors send, and only those: a
// statement of one of them is known to the interpreter (it is run, or
// skipped with its step's name), any other number is not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ilf/opcodes.hpp"
#include "fixture_table.hpp"

namespace quenlor {
namespace {

TEST(IlfOpcodeList, HoldsEveryOpcodeTheEditorsSendAndNoOther) {
  const std::vector<std::vector<std::string>> planned = quenlor::testing::fixtureTable("engine/ilf_opcodes.tsv");
  ASSERT_EQ(planned.size(), 89u);
  for (const std::vector<std::string>& row : planned)
    EXPECT_NE(findIlfOpcode(Value(std::stod(row[0]))), nullptr) << row[0];
  EXPECT_EQ(ilfOpcodes().size(), planned.size()) << "an opcode the editors do not send";
  // The two opcodes that are not whole numbers are those numbers, not their whole parts.
  EXPECT_NE(findIlfOpcode(Value(102.38384)), findIlfOpcode(Value(102)));
  EXPECT_EQ(findIlfOpcode(Value(10227)), nullptr);
}

}  // namespace
}  // namespace quenlor
