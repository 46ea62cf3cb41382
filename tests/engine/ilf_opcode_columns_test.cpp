// The opcode table's payload and sender columns: every opcode says what
// its sender puts into the statement and who the sender is.

#include <gtest/gtest.h>

#include <set>

#include "engine/ilf/opcodes.hpp"

namespace quenlor {
namespace {

TEST(IlfOpcodeColumns, EveryOpcodeHasItsPayloadAndSender) {
  std::set<double> seen;
  for (const IlfOpcodeInfo& info : ilfOpcodes()) {
    EXPECT_FALSE(info.payload.empty()) << info.opcode;
    EXPECT_FALSE(info.sender.empty()) << info.opcode;
    EXPECT_TRUE(seen.insert(info.opcode).second) << "twice: " << info.opcode;
  }
  EXPECT_EQ(seen.size(), 89u);
  const struct {
    double opcode;
    std::string_view payload, sender;
  } samples[] = {
      {104, "{map name, sort order 1 or 2}", "ILFsort"},
      {1087, "field name", "ILF_NewFuzzy"},
      {1080, "an AssociativeExtension", "RemoveAssociative and LoadRemoveLogic of the Remove Logic window"},
      {kIlfAssignConcept, "a ConceptAssignment", "assignNow"},
      {kIlfRunConditionSet,
       "{condition-set title, effect-set title run when it holds, effect-set title run when it does not}",
       "SendILFOmega2"},
      {10131, "\"\"", "ILF_toggleemo"},
  };
  for (const auto& s : samples) {
    const IlfOpcodeInfo* info = findIlfOpcode(Value(s.opcode));
    ASSERT_NE(info, nullptr) << s.opcode;
    EXPECT_EQ(info->payload, s.payload) << s.opcode;
    EXPECT_EQ(info->sender, s.sender) << s.opcode;
  }
}

}  // namespace
}  // namespace quenlor
