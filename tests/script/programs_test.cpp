// Whole scripts that use many commands together, as users write them.

#include <gtest/gtest.h>

#include "script_test_support.hpp"

namespace quenlor {
namespace {

using testing::lines;
using testing::show;

// Runs complete scripts on the fixture's engine and then reads back the variables they leave. The
// fault text is compared first, so a script that stopped early gives its reason along with the
// wrong values. Loops are built from labels and two-way comparisons, which take their first label
// when the comparison is true.
class Programs : public testing::ScriptTest {};

// The test for swapping is strict, so the two 3s stay put; swapping equals would set SWAPPED on
// every pass and the sort would never end.
TEST_F(Programs, BubbleSortWithJumpsAndElementEdits) {
  // clang-format off
  run(lines({"STORE L ~V{5,3,9,1,7,3,-2.5}", "LENGTH $L N",  //
             "LBL OUTER", "STORE SWAPPED ~V0", "STORE I ~V1",
             "LBL INNER", "ADD $I ~V1 J", "GREATER $J $N PASSDONE CMP",
             "LBL CMP", "TRUNC $L $I A", "TRUNC $L $J B", "GREATER $A $B SWAP NEXT",
             "LBL SWAP", "EDITELEMENT $L $I $B L", "EDITELEMENT $L $J $A L", "STORE SWAPPED ~V1",
             "LBL NEXT", "STORE I $J", "GOTO INNER",
             "LBL PASSDONE", "IFC $SWAPPED OUTER"}));
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("L"), "{-2.5,1,3,3,5,7,9}");
  // clang-format on
}

// Sorted and joined, the words read ". and cat hat the "; the pattern ~S.- means a dot and a
// space, so that leading pair becomes "!".
TEST_F(Programs, WordListFromTypedText) {
  run(lines({"CONVINP ~SThe-cat-and-THE-hat. W", "REMDUP $W U", "LENGTH $U N", "SORT $U S ~V0",  //
             "STORE OUT ~S", "STORE I ~V0", "LBL TOP", "ADD $I ~V1 I", "TRUNC $S $I WORD", "& $OUT $WORD OUT",
             "& $OUT ~V32 OUT", "LESS $I $N TOP END", "LBL END", "REPLACE ~S.- ! $OUT OUT", "UPPERCASE $OUT R"}));
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("W"), "{\"the\",\"cat\",\"and\",\"the\",\"hat\",\".\"}");
  EXPECT_EQ(shown("R"), "\"!AND CAT HAT THE \"");
}

TEST_F(Programs, KnowledgeBaseFilledInALoopAndReadBack) {
  run(lines({"CREATEMULTVEC ~V{3,2} ~V0 KB", "STORE I ~V0",  //
             "LBL TOP", "ADD $I ~V1 I", "MUL $I $I SQ", "& ~V{} $I P", "& $P ~V1 P", "MODIFYKB $KB $P $I KB",
             "& ~V{} $I P", "& $P ~V2 P", "MODIFYKB $KB $P $SQ KB", "LESS $I ~V3 TOP END", "LBL END",
             "QUERYKB {3,2} $KB R", "LAMBDABUFFER WRITE ~V1 $KB"}));
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("R"), "9");
  EXPECT_EQ(show(engine.lambdaBuffer[0]), "{{1,1},{2,4},{3,9}}");
}

}  // namespace
}  // namespace quenlor
