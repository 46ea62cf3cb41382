// The compiler: word forms, escapes, folding from the right, joins, labels,
// comments and line ends.

#include "script/engine/compiler.hpp"

#include <gtest/gtest.h>

#include "script_test_support.hpp"

namespace quenlor {
namespace {

using testing::show;
using testing::showScript;

// One script and its records as showScript writes them: records parted by a bar, text quoted,
// numbers and lists bare, a label before a colon.
struct CompileCase {
  const char* text;
  const char* compiled;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of CompileCase.
// show() writes line ends as escapes, which keeps a failed case on one line.
void PrintTo(const CompileCase& c, std::ostream* os) { *os << testing::show(Value::text(c.text)); }

class CompileGolden : public ::testing::TestWithParam<CompileCase> {};

TEST_P(CompileGolden, GivesExactRecords) {
  const CompileCase& c = GetParam();
  EXPECT_EQ(showScript(compileScript(std::string_view(c.text))), c.compiled) << "script: " << show(Value::text(c.text));
}

// Empty lines and notes give no record. A note starts only where ~~ stands as a word of its own:
// in A~~B and ~~B it is plain text.
INSTANTIATE_TEST_SUITE_P(
    Lines, CompileGolden,
    ::testing::Values(CompileCase{"", ""}, CompileCase{"     ", ""}, CompileCase{"~~ a note\r\n  ~~ another", ""},
                      CompileCase{"puts hello", "PUTS \"HELLO\""}, CompileCase{"PUTS  A   B ", "PUTS \"A\" \"B\""},
                      CompileCase{"PUTS A\r\n\r\nPUTS B", "PUTS \"A\" | PUTS \"B\""},
                      CompileCase{"\r\nPUTS A", "PUTS \"A\""}, CompileCase{"PUTS A\r\n", "PUTS \"A\""},
                      // A bare line feed ends a line too, and so does the LF CR of a "~S" line break.
                      CompileCase{"PUTS A\nPUTS B", "PUTS \"A\" | PUTS \"B\""},
                      CompileCase{"PUTS A\n\rPUTS B", "PUTS \"A\" | PUTS \"B\""},
                      // After CR LF a CR starts the next line: its keyword is no STORE.
                      CompileCase{"STORE A ~V1\r\n\rSTORE B ~V2", "STORE \"A\" 1 | \rSTORE \"B\" 2"},
                      CompileCase{"PUTS\tA", "PUTS\tA"},  // only the blank separates words
                      CompileCase{"PUTS A ~~ a note", "PUTS \"A\""},
                      CompileCase{"PUTS A~~B ~~B", "PUTS \"A~~B\" \"~~B\""}, CompileCase{"CMD ~~", "CMD"}));

// A label sits on a NOOP record of its own; words after its name are dropped, as B is in LBL A B.
INSTANTIATE_TEST_SUITE_P(Labels, CompileGolden,
                         ::testing::Values(CompileCase{"LBL start", "START:NOOP"}, CompileCase{"LBL A B", "A:NOOP"},
                                           CompileCase{"lbl x\r\ngoto x", "X:NOOP | GOTO \"X\""},
                                           // A bare LBL names nothing and does nothing.
                                           CompileCase{"LBL", "NOOP"}));

// ~V reads a literal and gives 0 where none follows; a bare 5 stays text. Inside ~S a minus sign
// becomes a blank, ~ a minus sign, _ a tilde, and \N or _N the line break LF CR. Pairs are taken
// from the left, so __N is an underscore and N, not a line break.
INSTANTIATE_TEST_SUITE_P(
    WordForms, CompileGolden,
    ::testing::Values(CompileCase{"CMD ~V5 X", "CMD 5 \"X\""}, CompileCase{"CMD 5 X", "CMD \"5\" \"X\""},
                      CompileCase{"CMD ~V-3 ~V2.5 ~V{1,{2}}", "CMD -3 2.5 {1,{2}}"},
                      CompileCase{"CMD ~V X", "CMD 0 \"X\""}, CompileCase{"CMD ~VX Y", "CMD 0 \"Y\""},
                      CompileCase{"CMD ~V\"ab\"", "CMD \"AB\""}, CompileCase{"PUTS ~N", "PUTS \"\\n\""},
                      CompileCase{"PUTS ~SHELLO-WORLD", "PUTS \"HELLO WORLD\""},
                      CompileCase{"PUTS ~SA~B ~SA_B", "PUTS \"A-B\" \"A~B\""},
                      CompileCase{"PUTS ~SA\\NB ~SA_NB ~sa\\nb", "PUTS \"A\\n\\rB\" \"A\\n\\rB\" \"A\\n\\rB\""},
                      // "~N" inside "~S" is a minus sign and N; "__" is an underscore.
                      CompileCase{"PUTS ~SA~NB ~SA__B ~SA__NB", "PUTS \"A-NB\" \"A_B\" \"A_NB\""},
                      CompileCase{"CMD ~S X", "CMD \"\" \"X\""}, CompileCase{"~V5 X", "5 \"X\""}));

// Grouping from the right gives 10 - (4 - 3) = 9 and 2 * (3 + 4) = 14. Text counts as its
// character codes: A + B is 65 + 66 = 131, and $A + 1 turns codes 36 and 65 into 37 and 66, the
// text %B. A plus sign in the keyword's place or at the end of the line stays a word.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, CompileGolden,
    ::testing::Values(CompileCase{"CMD ~V7 / ~V2 X", "CMD 3.5 \"X\""}, CompileCase{"CMD ~V8 / ~V2 X", "CMD 4 \"X\""},
                      // No precedence: operators group from the right.
                      CompileCase{"CMD ~V10 - ~V4 - ~V3 X", "CMD 9 \"X\""},
                      CompileCase{"CMD ~V2 * ~V3 + ~V4 X", "CMD 14 \"X\""},
                      CompileCase{"CMD A + B X", "CMD {131} \"X\""}, CompileCase{"CMD ~V{1,2} + ~V10", "CMD {11,12}"},
                      CompileCase{"CMD ~V5 ~S~ ~V3", "CMD 2"},  // ~S~ is the minus operator
                      CompileCase{"CMD ~V5 ~S- ~V3", "CMD 5 \" \" 3"}, CompileCase{"+ A B", "+ \"A\" \"B\""},
                      CompileCase{"CMD A +", "CMD \"A\" \"+\""},
                      // The dollar word is folded as written; its variable is read when the line runs.
                      CompileCase{"CMD $A + ~V1", "CMD \"%B\""}));

// Arithmetic is folded before joining: 1 + 2 ~ A is 3 joined with 65, not 1 + {2,65}, which would
// give {3,66}. A join needs one more word after its right side.
INSTANTIATE_TEST_SUITE_P(Joins, CompileGolden,
                         ::testing::Values(CompileCase{"CMD A ~ B ~ C X", "CMD \"ABC\" \"X\""},
                                           CompileCase{"CMD A ~ B",
                                                       "CMD \"A\" \"~\" \"B\""},  // the last word never joins
                                           CompileCase{"CMD $A ~ $B X", "CMD \"$A$B\" \"X\""},
                                           CompileCase{"CMD ~V1 ~ ~V2 X", "CMD {1,2} \"X\""},
                                           CompileCase{"CMD ~ A B", "CMDA \"B\""},  // second place joins the keyword
                                           CompileCase{"CMD ~S_ A B", "CMDA \"B\""},
                                           CompileCase{"CMD ~V1 + ~V2 ~ A X", "CMD {3,65} \"X\""}));

TEST(Compiler, KindsOfFoldedNumbers) {
  // Index 0 is the first record, 2 its list of arguments, 0 the first of them.
  Value exact = compileScript(std::string_view("CMD ~V8 / ~V2"))[0][2][0];
  Value inexact = compileScript(std::string_view("CMD ~V7 / ~V2"))[0][2][0];
  Value mixed = compileScript(std::string_view("CMD ~V2 * ~V1.5"))[0][2][0];
  EXPECT_TRUE(exact.isInt());
  EXPECT_TRUE(inexact.isDouble());
  EXPECT_TRUE(mixed.isDouble());
  // Equality looks at the number, not its kind: the double 3.0 equals the integer 3, so only
  // isDouble above tells them apart.
  EXPECT_EQ(mixed, Value(3));
}

TEST(Compiler, FoldThatCannotBeDoneKeepsTheWordsAndMarksTheLine) {
  // Division by zero, then lists of two and three items. The four arguments are both operands, the
  // operator and X, just as written.
  for (const char* text : {"CMD ~V1 / ~V0 X", "CMD ~V{1,2} + ~V{1,2,3} X"}) {
    auto lines = compileScriptLines(text);
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_NE(lines[0].fault, nullptr) << text;
    EXPECT_EQ(lines[0].args.size(), 4u) << text;
  }
  EXPECT_EQ(compileScriptLines("CMD ~V1 / ~V1 X")[0].fault, nullptr);
}

TEST(Compiler, IsPureAndReadsTextValues) {
  const std::string text = testing::lines({"lbl top", "add $i ~v1 i", "less $i ~v3 top end"});
  Value first = compileScript(std::string_view(text));
  EXPECT_EQ(first, compileScript(std::string_view(text)));
  EXPECT_EQ(first, compileScript(Value::text(text)));
  EXPECT_EQ(showScript(first), "TOP:NOOP | ADD \"$I\" 1 \"I\" | LESS \"$I\" 3 \"TOP\" \"END\"");
}

TEST(Compiler, LongLinesKeepEveryWord) {
  std::string text = "CMD";
  for (int i = 0; i < 1500; ++i) text += " W";
  // The keyword is held apart from the arguments, so it is not counted among the 1500.
  EXPECT_EQ(compileScript(std::string_view(text))[0][2].size(), 1500u);
}

}  // namespace
}  // namespace quenlor
