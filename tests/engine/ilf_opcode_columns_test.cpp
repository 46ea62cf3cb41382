// The opcode table's payload and sender columns: every opcode of the editors,
// and only those, with what its sender puts into the statement and who the
// sender is, as the fixture lists them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ilf/opcodes.hpp"
#include "fixture_table.hpp"

namespace quenlor {
namespace {

struct PlannedOpcode {
  std::string opcode;  // as written, so that 102.38384 stays what it reads
  std::string payload, sender;
};

std::vector<PlannedOpcode> plannedOpcodes() {
  std::vector<PlannedOpcode> out;
  for (std::vector<std::string>& f : quenlor::testing::fixtureTable("engine/ilf_opcodes.tsv")) {
    f.resize(3);
    out.push_back({f[0], f[1], f[2]});
  }
  return out;
}

TEST(IlfOpcodeColumns, EveryOpcodeHasItsPlannedPayloadAndSender) {
  const std::vector<PlannedOpcode> planned = plannedOpcodes();
  ASSERT_EQ(planned.size(), 89u);
  for (const PlannedOpcode& row : planned) {
    SCOPED_TRACE(row.opcode);
    const IlfOpcodeInfo* info = findIlfOpcode(Value(std::stod(row.opcode)));
    if (info == nullptr) {
      ADD_FAILURE() << "no such opcode";
      continue;
    }
    EXPECT_EQ(info->payload, row.payload);
    EXPECT_EQ(info->sender, row.sender);
  }
  EXPECT_EQ(ilfOpcodes().size(), planned.size()) << "an opcode the editors do not send";
  // The two real opcodes are those numbers, not their whole parts.
  EXPECT_NE(findIlfOpcode(Value(102.38384)), findIlfOpcode(Value(102)));
  EXPECT_EQ(findIlfOpcode(Value(10227)), nullptr);
}

}  // namespace
}  // namespace quenlor
