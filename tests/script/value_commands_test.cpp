// Golden results of the arithmetic, comparison, bit, text, list and
// knowledge-list commands: one script line (or a few) and the exact value it
// leaves in R.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "script_test_support.hpp"

namespace quenlor {
namespace {

using testing::lines;
using testing::show;
using testing::T;

// Drives the value commands from tables: a case pairs a short script with the printed form of what
// it leaves in R, and the parameterized test runs it on a fresh engine. Bars become line breaks,
// so earlier commands can prepare a value for the last one. Much depends on how an argument is
// written: a plain word is a text of character codes, while ~V introduces numbers and lists. The
// lambda buffer test stands apart because it needs two runs of one engine.
struct Golden {
  const char* script;  // lines separated by "|"
  const char* result;  // show() of R
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Golden. Failures then show the script instead of the struct's raw bytes.
void PrintTo(const Golden& g, std::ostream* os) { *os << g.script; }

class Commands : public testing::ScriptTest, public ::testing::WithParamInterface<Golden> {
 protected:
  void SetUp() override {
    // ISRECURSIVE VERY gives 2 because the upper-case spelling is the second entry; reordering the
    // list would change that result.
    bench.agent[TableId::RecursiveWords] = Value::list({T("very"), T("VERY")});
    bench.agent[TableId::Vocabulary] =
        Value::list({Value::list({T("hello"), Value(1e-250)}), Value::list({T("there"), Value(1e-250)})});
    // The order of the pushes is part of the expected results: SPECRAND ~V{7,8} draws 2 and picks
    // the second element, 8, while RANDOM ~V{5,5} uses both draws and gives {2,1}.
    random.push(2);
    random.push(1);
  }
};

TEST_P(Commands, GiveTheExactResult) {
  std::string script = GetParam().script;
  for (char& c : script)
    if (c == '|') c = '\n';
  run(script);
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("R"), GetParam().result);
}

// A sum past the signed 64-bit range goes over to a double instead of wrapping. REMAINDER follows
// the sign of the dividend: -7 by 2 gives -1, 7 by -2 gives 1. ROUND sends halves upward, as
// floor(x + 0.5) does, so 2.5 becomes 3 but -2.5 becomes -2.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Commands,
    ::testing::Values(Golden{"ADD 5 3 R", "\"h\""},  // plain words are texts: 53 + 51
                      Golden{"ADD ~V5 ~V3 R", "8"}, Golden{"ADD ~V{1,{2,3}} ~V10 R", "{11,{12,13}}"},
                      Golden{"SUB ~V{5,6} ~V{1,2} R", "{4,4}"}, Golden{"MUL ~V2.5 ~V4 R", "10"},
                      Golden{"ADD ~V9223372036854775807 ~V1 R", "9.223372037e+18"},
                      Golden{"DIV ~V1 ~V3 R", "0.3333333333"}, Golden{"DIV ~V9 ~V3 R", "3"},
                      Golden{"DIV ~V7 ~V2 R", "3.5"}, Golden{"REMAINDER ~V-7 ~V2 R", "-1"},
                      Golden{"REMAINDER ~V7 ~V-2 R", "1"}, Golden{"REMAINDER ~V7.5 ~V2 R", "1.5"},
                      Golden{"POWER ~V2 ~V10 R", "1024"}, Golden{"POWER ~V2 ~V0.5 R", "1.414213562"},
                      Golden{"POWER ~V2 ~V-1 R", "0.5"}, Golden{"ABS ~V{-1,{2,-3.5}} R", "{1,{2,3.5}}"},
                      Golden{"FLOOR ~V-2.5 R", "-3"}, Golden{"ROUND ~V2.5 R", "3"}, Golden{"ROUND ~V-2.5 R", "-2"},
                      Golden{"ROUND ~V{1.4,1.6} R", "{1,2}"}, Golden{"SROOT ~V16 R", "4"}, Golden{"LOG ~V1 R", "0"},
                      Golden{"SIN ~V0 R", "0"}, Golden{"COS ~V0 R", "1"}, Golden{"TANGENT ~V0 R", "0"},
                      Golden{"ATAN ~V1 R", "0.7853981634"}, Golden{"ASIN ~V1 R", "1.570796327"},
                      Golden{"ACOS ~V1 R", "0"}, Golden{"ACOS ~V-1 R", "3.141592654"}, Golden{"PI R", "3.141592654"},
                      Golden{"STORE R ~V{1,2}", "{1,2}"}, Golden{"VAL {1,2} R", "{1,2}"}, Golden{"VAL ~V4 R", "4"},
                      Golden{"VAL ABC R", "0"}, Golden{"VAL 2.5 R", "2.5"}));

// COMPARE 10 9 compares texts, so code 49 for "1" is below 57 for "9" and the result is -1; as
// numbers it is 1. Empty lists give the neutral element: -inf for MAX, 1 for FAND, 0 for OR. IFF
// takes the plain word 0 as true, being a text with code 48, whereas TOGGLE reads a word as the
// number it spells, with 0 for ABC.
INSTANTIATE_TEST_SUITE_P(
    ComparisonAndTruth, Commands,
    ::testing::Values(Golden{"COMPARE 10 9 R", "-1"}, Golden{"COMPARE ~V10 ~V9 R", "1"},
                      Golden{"COMPARE ~V5 ABC R", "-1"}, Golden{"COMPARE ABC ABC R", "0"},
                      Golden{"FEQUAL ~V2 ~V2.0 R", "1"}, Golden{"FEQUAL ~V5 5 R", "0"},
                      Golden{"FGREATER ~V{1,5} ~V{3,3} R", "{0,1}"}, Golden{"FLESS ~V2 ~V3 R", "1"},
                      Golden{"MAX ~V{} R", "-inf"}, Golden{"MAX ~V{3,{7,1}} R", "7"}, Golden{"MIN ~V4 R", "4"},
                      Golden{"MIN ~V{{}} R", "inf"}, Golden{"MAX ABC R", "67"}, Golden{"FAND ~V{} R", "1"},
                      Golden{"OR ~V{} R", "0"}, Golden{"FAND ~V{1,{2,0}} R", "0"}, Golden{"OR ~V{0,{0,3}} R", "1"},
                      Golden{"XOR ~V1 ~V0 R", "1"}, Golden{"XOR ~V2 ~V3 R", "0"}, Golden{"XOR ~V0 ~V0 R", "0"},
                      Golden{"XOR A ~V1 R", "1"}, Golden{"XOR ~V0 ~S R", "1"}, Golden{"FNOT ~V0 R", "1"},
                      Golden{"FNOT ~V5 R", "1"}, Golden{"FNOT ~V{0,2} R", "1"}, Golden{"FNOT ~V{0,{}} R", "1"},
                      Golden{"FNOT ~V{0,0} R", "0"}, Golden{"TOGGLE 0 R", "1"}, Golden{"TOGGLE ABC R", "1"},
                      Golden{"TOGGLE 7 R", "0"}, Golden{"TOGGLE ~V0.0 R", "1"}, Golden{"IFF 0 A B R", "\"A\""},
                      Golden{"IFF ~V0 A B R", "\"B\""}));

// Bit lists start with the lowest bit, so 5 in four places is {1,0,1,0}. ANDBITS works in 32 bits
// and reads the result as signed: -1 and 4294967295 both have all 32 bits set, which gives -1. The
// case with 2^53 + 1 subtracts 2^53 and expects 1, since a double would have rounded that 1 away.
INSTANTIATE_TEST_SUITE_P(
    BitsAndRandom, Commands,
    ::testing::Values(Golden{"ANDBITS ~V12 ~V10 R", "8"}, Golden{"ORBITS ~V12 ~V10 R", "14"},
                      Golden{"XORBITS ~V12 ~V10 R", "6"}, Golden{"NOTBITS ~V0 R", "-1"},
                      Golden{"ANDBITS ~V-1 ~V4294967295 R", "-1"}, Golden{"ORBITS ~V{1,2} ~V4 R", "{5,6}"},
                      Golden{"INT2BITS ~V5 ~V4 R", "{1,0,1,0}"}, Golden{"INT2BITS ~V-1 ~V3 R", "{1,1,1}"},
                      Golden{"INT2BITS ~V5 ~V0 R", "\"\""}, Golden{"BITS2INT ~V{1,0,1} R", "5"},
                      Golden{"INT2BITS ~V6 ~V8 B|BITS2INT $B R", "6"},
                      // Whole arithmetic up to bit 62 (2^53 + 1 survives); bit 63 and above make a double.
                      Golden{"INT2BITS ~V9007199254740993 ~V63 B|BITS2INT $B N|SUB $N ~V9007199254740992 R", "1"},
                      Golden{"INT2BITS ~V4611686018427387904 ~V80 B|BITS2INT $B R", "4.611686018e+18"},
                      Golden{"INT2BITS ~V-1 ~V64 B|BITS2INT $B R", "1.844674407e+19"},
                      // The draws are 2, then 1 (each held within 1..n).
                      Golden{"RANDOM ~V1 R", "1"}, Golden{"RANDOM ~V{5,5} R", "{2,1}"}, Golden{"NEGRAND ~V-5 R", "-2"},
                      Golden{"NEGRAND 4 R", "4"}, Golden{"NEGRAND ~V0 R", "0"}, Golden{"SPECRAND ~V{7,8} R", "8"},
                      Golden{"SPECRAND ~V{7,0} R", "0"}));

// Positions count from 1, and 0 means not found. FIND A BAN gives 0 because a text is compared as
// a whole with single elements, while the code 65 is found at 2. GETELEMENTS holds its bounds
// inside the list, so 0 to 9 gives all three elements and 1 to 0 gives the first, but 3 to 2 gives
// nothing. REPLACE AB B takes AAAB through AAB and AB to B. SORT puts numbers ahead of lists and
// orders lists by content, hence {1} before "A", which is {65}.
INSTANTIATE_TEST_SUITE_P(
    TextsAndLists, Commands,
    ::testing::Values(
        Golden{"LENGTH HELLO R", "5"}, Golden{"EMPTY 0 R", "0"}, Golden{"EMPTY ~V0 R", "1"}, Golden{"EMPTY ~S R", "1"},
        Golden{"FIND A BAN R", "0"}, Golden{"FIND ~V65 BAN R", "2"}, Golden{"FINDALL ~V2 ~V{2,3,2} R", "{1,3}"},
        Golden{"FINDALL ~V2 ~V{} R", "\"\""}, Golden{"MATCH BC ABCBC R", "2"}, Golden{"MATCH X ABC R", "0"},
        Golden{"MATCH ~V{2,3} ~V{1,2,3} R", "2"}, Golden{"SEARCH ~V{{1,2},{3,4}} ~V4 ~V2 R", "2"},
        Golden{"SEARCH ~V{{0,1},{3,4}} ~V0 ~V1 R", "0"}, Golden{"GENSEARCH ~V{{0,1},{3,4}} ~V1 ~V0 R", "1"},
        Golden{"GENSEARCH ~V{{0,1}} ~V0 ~V0 R", "0"}, Golden{"EXSEARCH ~V{{1},{2,{5,6}}} ~V6 ~V2 ~V2 R", "2"},
        Golden{"TRUNC ~V{7,8,9} ~V2 R", "8"}, Golden{"GETELEMENTS ~V{7,8,9} ~V0 ~V9 R", "{7,8,9}"},
        Golden{"GETELEMENTS ~V{7,8,9} ~V1 ~V0 R", "{7}"}, Golden{"GETELEMENTS ~V{} ~V5 ~V9 R", "\"\""},
        Golden{"GETELEMENTS ~V{7,8,9} ~V3 ~V2 R", "\"\""}, Golden{"GETELEMENTS ~V{7,8,9} ~V2 ~V3 R", "{8,9}"},
        Golden{"EDITELEMENT ~V{7,8,9} ~V2 X R", "{7,\"X\",9}"}, Golden{"CLEARSEQ ~V{7} ~V5 R", "\"\""},
        Golden{"CLEARSEQ ~V{7,8,9} ~V0 R", "{7,8,9}"}, Golden{"CLEARSEQ ~V{7,8,9} ~V2 R", "{7,9}"},
        Golden{"REPEAT X ~V3 R", "{\"X\",\"X\",\"X\"}"}, Golden{"& ABC DEF R", "\"ABCDEF\""},
        Golden{"& ~V1 ~V2 R", "{1,2}"}, Golden{"& HI ~V33 R", "\"HI!\""}, Golden{"& ~V1 ~V{2} R", "{1,2}"},
        Golden{"GENADD ~V2 ~V{1,2} R ~V0", "{1,2}"}, Golden{"GENADD 5 ~V{1} R 1", "{1,5}"},
        Golden{"GENADD 5 ~V{1} R ~V0", "{1,\"5\"}"}, Golden{"REMDUP ~V{1,2,1,3,2} R", "{1,2,3}"},
        Golden{"REMEMPTY ~V{{}} R", "{\"\"}"}, Golden{"REMEMPTY ~V{1,{},{2}} R", "{1,{2}}"},
        Golden{"CLEAROBJ ~V{1,2,1} ~V1 R", "{2}"}, Golden{"CLEAROBJ ~V{} ~V1 R", "\"\""},
        Golden{"CLEAROBJ ~V12321 2 R", "131"}, Golden{"CLEAROBJ ~V12323 23 R", "133"},
        Golden{"REVERSE ~V{1,{2},3} R", "{3,{2},1}"}, Golden{"SORT ~V{3,1,2} R 0", "{3,2,1}"},
        Golden{"SORT ~V{3,1,2} R ~V0", "{1,2,3}"},
        Golden{"SORT ~V{{66},2,{1},{65},1.5} R ~V0", "{1.5,2,{1},\"A\",\"B\"}"}, Golden{"REPLACE a b cat R", "\"CBT\""},
        Golden{"REPLACE X Y CAT R", "\"CAT\""},
        // Every round searches from the front again.
        Golden{"REPLACE AB B AAAB R", "\"B\""}, Golden{"REPLACE AB ~S ABABXAB R", "\"X\""},
        Golden{"LOWERCASE XAY L|REPLACE A $L CAT R", "\"CxayT\""},  // the replacement is used as given
        Golden{"LOWERCASE ABC R", "\"abc\""}, Golden{"LOWERCASE ABC L|UPPERCASE $L R", "\"ABC\""},
        Golden{"SPRINT ~V{1,2.5,{65,66}} R", "\"{1,2.5,{65,66}}\""}, Golden{"SPRINT ~V3 R", "\"3\""},
        Golden{"ISLETTER ~V97 R", "1"}, Golden{"ISLETTER A R", "0"}, Golden{"ISNUMBER ~V55 R", "8"},
        Golden{"ISNUMBER 7 R", "0"}, Golden{"ISBETWEEN ~V5 ~V5 ~V9 R", "0"}, Golden{"ISBETWEEN ~V5.5 ~V5 ~V9 R", "1"},
        Golden{"ISRECURSIVE VERY R", "2"}, Golden{"ISRECURSIVE NEVER R", "0"},
        Golden{"TIMEDATE R", "{2004,5,1,12,30,15}"}, Golden{"ADDSPACES ~SHI,THERE R", "\"HI ,THERE  \""},
        Golden{"CONVINP ~SHELLO,WORLD! R", "{\"hello\",\",\",\"world\",\"!\"}"},
        Golden{"ELIMRECUR ~SVERY-VERY-GOOD R", "{\"very\",\"good\"}"},
        Golden{"MAKEPRINTABLE ~V{1,0,2} R", "\"hello Unkn there\""}, Golden{"ENCRYPT ABC E|DECRYPT $E R", "\"ABC\""}));

// A path leads from the outermost list inward: {2,1} picks row 2, element 1, which is 3, and an
// empty path gives the whole list. MODIFYKB with eleven steps into a list two levels deep changes
// nothing and raises no fault. An unwritten buffer cell reads as empty, but cell 0 and the action
// PEEK leave R alone, which is why R is preset to 1 there.
INSTANTIATE_TEST_SUITE_P(
    KnowledgeLists, Commands,
    ::testing::Values(Golden{"CREATEKB R 5 ~V3", "{5,5,5}"}, Golden{"CREATEKB R X ~V2", "{0,0}"},
                      Golden{"CREATEMULTVEC ~V{2,3} ~V0 R", "{{0,0,0},{0,0,0}}"},
                      Golden{"CREATEMULTVEC ~V{4} X R", "{\"X\",\"X\",\"X\",\"X\"}"},
                      Golden{"STORE KB ~V{{1,2},{3,4}}|QUERYKB {2,1} $KB R", "3"},
                      Golden{"STORE KB ~V{{1,2},{3,4}}|QUERYKB {} $KB R", "{{1,2},{3,4}}"},
                      Golden{"STORE KB ~V{{1,2},{3,4}}|QUERYKB {2} $KB R", "{3,4}"},
                      Golden{"STORE KB ~V{{1,2},{3,4}}|MODIFYKB $KB ~V{2,1} ~V9 R", "{{1,2},{9,4}}"},
                      Golden{"STORE KB ~V{{1,2},{3,4}}|MODIFYKB $KB ~V{1,1,1,1,1,1,1,1,1,1,1} ~V9 R", "{{1,2},{3,4}}"},
                      Golden{"STORE R ~V{{1,2},{3,4}}|STORE P ~V{1,2}|MODIFYKB $R $P ~V7 R", "{{1,7},{3,4}}"},
                      Golden{"DESTROYKB KB|EMPTY $KB R", "1"}, Golden{"DESTROYKB R", "-1"},
                      Golden{"LAMBDABUFFER READ ~V7 R", "\"\""}, Golden{"STORE R ~V1|LAMBDABUFFER READ ~V0 R", "1"},
                      Golden{"LAMBDABUFFER WRITE ~V3 ~V8|LAMBDABUFFER READ 3 R", "8"},
                      Golden{"STORE R ~V1|LAMBDABUFFER PEEK ~V3 R", "1"}));

// The second script starts with its variables emptied, so Y can get {1,2} only through the buffer.
// Lower-case commands and prefixes work like upper-case ones.
TEST(LambdaBuffer, KeepsValuesAcrossRunsForEveryScript) {
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench(clock, random, sink);
  ScriptEngine engine(bench);
  engine.runScriptText(T(lines({"STORE X ~V{1,2}", "lambdabuffer write ~v3 $x"})));
  engine.runScriptText(T(lines({"LAMBDABUFFER READ ~V3 Y"})));
  EXPECT_EQ(show(engine.getVar(T("Y"))), "{1,2}");
  // Cell 3 in a script is index 2 here. The other cells must still be empty lists, which shows
  // that a write touches its own cell alone.
  for (std::size_t i = 0; i < kLambdaBufferCells; ++i)
    if (i != 2) {
      EXPECT_EQ(engine.lambdaBuffer[i], Value::list());
    }
}

}  // namespace
}  // namespace quenlor
