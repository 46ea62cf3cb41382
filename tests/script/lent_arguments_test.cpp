// Routines that read their arguments first are lent the script's variables
// instead of copies of them. Each such routine of every command family is
// run here on lines whose "$" arguments read the variable that the line also
// names as a word (its result, a label, a name ...), once lent and once with
// copies: the two runs must end alike.

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "command_families.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/compiler.hpp"
#include "script/engine/keyword_table.hpp"
#include "script/services/native_services.hpp"
#include "script_test_support.hpp"

namespace quenlor::testing {
namespace {

// The keywords whose routine is lent the variables, each once.
std::vector<std::string> lentKeywords() {
  std::unordered_map<std::string_view, bool> lent;
  for (const ScriptRoutine& r : everyRoutine()) lent.emplace(r.name, r.readsArgumentsFirst);
  std::vector<std::string> out;
  for (const script::KeywordRow& row : script::keywordRegistrations()) {
    auto it = lent.find(row.routine);
    if (it == lent.end() || !it->second) continue;
    if (std::find(out.begin(), out.end(), row.keyword) == out.end()) out.emplace_back(row.keyword);
  }
  return out;
}

// What the scripts below find in the lambda buffer and the engine: a body
// that appends $I to cell 4 (a nested run of it shows in that cell), a
// memory block's address, the routine id of add_ints, and a procedure and a
// function that show their parameters in cell 4.
constexpr std::string_view kBody = "LAMBDABUFFER READ ~V4 N\r\n& $N $I N\r\nLAMBDABUFFER WRITE ~V4 $N";
constexpr std::string_view kStored = "GETPARAMETERS Q\r\nLAMBDABUFFER WRITE ~V4 $Q\r\nRETVAL ~V9";
constexpr std::string_view kCells = "LAMBDABUFFER READ ~V1 BODY\r\nLAMBDABUFFER READ ~V2 A\r\nLAMBDABUFFER READ ~V3 F";

// One line of each lent keyword that runs without a fault, in script
// notation; X is its result. Lines that read what the script set up first
// name BODY, A or F; `after` shows what a line changed outside the
// variables.
struct Sample {
  std::string_view line;
  std::string_view after = "";
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> table = {
      // Jumps, conditions, nested runs, procedures and loops.
      // clang-format off
      {"NOOP"}, {"GOTO A"}, {"EQUAL ~V1 ~V1 A B"}, {"NEQUAL ~V1 ~V2 A B"}, {"LESS ~V1 ~V2 A B"},
      {"GREATER ~V2 ~V1 A B"}, {"IFC ~V1 A"}, {"IFE ~V3 ~V3 A"}, {"AND ~V{1,1} A B"}, {"RETTRUE"}, {"RETFALSE"},
      {"STOPSCRIPT"}, {"RUNSCRIPT $BODY"}, {"LOOP ~V2 $BODY"}, {"FOR I ~V1 ~V3 ~V1 $BODY"},
      {"RUNPROC P ~V{5,6}"}, {"FUNCRES F ~V{5,6}"}, {"GETPARAMETERS X"}, {"RETVAL ~V{1,2}"}, {"SETRET X"},
      // Numbers, truth and bits.
      {"STORE X ~V{7,8}"}, {"VAL ~S12 X"}, {"ADD ~V2 ~V3 X"}, {"SUB ~V2 ~V3 X"}, {"MUL ~V2 ~V3 X"},
      {"DIV ~V6 ~V3 X"}, {"REMAINDER ~V7 ~V3 X"}, {"POWER ~V2 ~V3 X"}, {"ABS ~V-2 X"}, {"FLOOR ~V2.5 X"},
      {"ROUND ~V2.5 X"}, {"SROOT ~V4 X"}, {"LOG ~V2 X"}, {"SIN ~V0.5 X"}, {"COS ~V0.5 X"}, {"TANGENT ~V0.5 X"},
      {"ATAN ~V0.5 X"}, {"ASIN ~V0.5 X"}, {"ACOS ~V0.5 X"}, {"PI X"}, {"RANDOM ~V6 X"}, {"NEGRAND ~V6 X"},
      {"SPECRAND ~V{3,4} X"}, {"COMPARE ~V2 ~V3 X"}, {"FEQUAL ~V2 ~V2 X"}, {"FGREATER ~V3 ~V2 X"},
      {"FLESS ~V2 ~V3 X"}, {"MAX ~V{2,9,4} X"}, {"MIN ~V{2,9,4} X"}, {"FAND ~V{1,1} X"}, {"OR ~V{0,1} X"},
      {"XOR ~V1 ~V0 X"}, {"FNOT ~V{0,1} X"}, {"TOGGLE ~V0 X"}, {"IFF ~V1 ~V{7} ~V{8} X"}, {"ANDBITS ~V6 ~V3 X"},
      {"ORBITS ~V6 ~V3 X"}, {"XORBITS ~V6 ~V3 X"}, {"NOTBITS ~V5 X"}, {"INT2BITS ~V5 ~V4 X"},
      {"BITS2INT ~V{1,0,1} X"},
      // Texts and lists.
      {"LENGTH ~V{7,8} X"}, {"EMPTY ~V{7} X"}, {"FIND ~V8 ~V{7,8} X"}, {"FINDALL ~V8 ~V{8,7,8} X"},
      {"MATCH ~V{8} ~V{7,8} X"}, {"SEARCH ~V{{1,2},{3,4}} ~V3 ~V1 X"}, {"GENSEARCH ~V{{1,2},{3,4}} ~V2 ~V4 X"},
      {"EXSEARCH ~V{{1,{5,6}},{2,{7,8}}} ~V8 ~V2 ~V2 X"}, {"TRUNC ~V{7,8} ~V1 X"},
      {"GETELEMENTS ~V{7,8,9} ~V2 ~V3 X"}, {"EDITELEMENT ~V{7,8} ~V1 ~V9 X"}, {"CLEARSEQ ~V{7,8,9} ~V2 X"},
      {"REPEAT ~V7 ~V3 X"}, {"& ~V{7,8} ~V9 X"}, {"GENADD ~V9 ~V{7,8} X ~V0"}, {"REMDUP ~V{7,7,8} X"},
      {"REMEMPTY ~V{{},7} X"}, {"CLEAROBJ ~V{7,8,7} ~V7 X"}, {"REVERSE ~V{7,8} X"}, {"SORT ~V{8,7,9} X ~V1"},
      {"REPLACE ~SAB ~SC ~SXABYAB X"}, {"UPPERCASE ~V{104,105} X"}, {"LOWERCASE ~SHI X"}, {"SPRINT ~V{7,8} X"},
      {"ISLETTER ~V65 X"}, {"ISNUMBER ~V55 X"}, {"ISBETWEEN ~V5 ~V1 ~V9 X"}, {"ISRECURSIVE ~SWORD X"},
      {"TIMEDATE X"}, {"ADDSPACES ~SHI,THERE. X"}, {"CONVINP ~SHELLO,-THERE X"}, {"ELIMRECUR ~SHELLO-THERE X"},
      {"REMOVESPACES ~SHELLO-THERE X"}, {"MAKEPRINTABLE ~V{1,2} X"}, {"ENCRYPT ~SHELLO X"},
      {"DECRYPT ~V{7,8} X"},
      // Raw memory and DLL calls.
      {"PEEK $A ~V4 X"}, {"PEEKSIGNED $A ~V2 X"}, {"PEEKUN $A ~V2 X"},
      {"POKE $A ~V{1,2,3}", "PEEK $A ~V4 AFTER"}, {"POKE4 $A ~V{1,2}", "PEEK $A ~V8 AFTER"},
      {"DLLFUNC $F ~V{40,2} X"}, {"DLLPROC $F ~V{40,2}"},
      // clang-format on
  };
  return table;
}

std::string keywordOf(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

// The native back end every run shares, so that the block's address and the
// routine id are the same in both runs of a line.
struct SharedNatives {
  script::NativeServices native;
  std::uint64_t block = native.memory.allocate(16);
  int addInts =
      native.libraries.defineRoutine(native.libraries.openLibrary(QUENLOR_NATIVE_TEST_LIBRARY), "add_ints", {5, 5}, 5);
};
SharedNatives& natives() {
  static SharedNatives* shared = new SharedNatives;
  return *shared;
}

// The end of every script: where a jump went.
constexpr std::string_view kBranches =
    "STORE PATH ~V0\r\nGOTO END\r\nLBL A\r\nSTORE PATH ~V1\r\nGOTO END\r\nLBL B\r\nSTORE PATH ~V2\r\nLBL END";

// Runs the compiled script on a fresh engine and tells what it left: the
// variables, the fault, the lambda buffer, the values that cross runs and
// the log.
std::string runAndDescribe(const Value& records, ArgumentPassing passing) {
  SharedNatives& shared = natives();
  const unsigned char pattern[16] = {200, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  EXPECT_TRUE(shared.native.memory.write(shared.block, pattern, sizeof pattern));
  ManualClock clock;
  SequenceRandom random({3, 5, 2, 4, 1, 6, 2, 2, 3, 1});
  RecordingMessageSink sink;
  Workbench bench(clock, random, sink);
  static const std::vector<ScriptRoutine> more = everyRoutine();
  ScriptEngine engine(bench, more, passing);
  engine.services.native = &shared.native;
  engine.lambdaBuffer[0] = T(kBody);
  engine.lambdaBuffer[1] = Value(static_cast<std::int64_t>(shared.block));
  engine.lambdaBuffer[2] = Value(shared.addInts);
  engine.scriptProcedures = Value::list({Value::list({T("P"), T(kStored)})});
  engine.scriptFunctions = Value::list({Value::list({T("F"), T(kStored)})});
  engine.scriptParameters = Value::list({Value(3), Value(4)});
  engine.scriptReturnValue = Value(5);

  engine.executeX(records);

  std::string out = "variables " + show(engine.scriptVariables()) + "\nfault " + engine.lastFault() + "\ncells";
  for (std::size_t i = 0; i < engine.lambdaBuffer.size(); ++i)
    if (i > 2 && engine.lambdaBuffer[i] != Value::list())
      out += " " + std::to_string(i + 1) + "=" + show(engine.lambdaBuffer[i]);
  out += "\ncondition " + std::to_string(engine.conditionResult) + ", return " + show(engine.scriptReturnValue) +
         ", parameters " + show(engine.scriptParameters) + "\nlog " + bench.log.text();
  return out;
}

void append(std::vector<Value>& records, std::string_view text) {
  const Value compiled = compileScript(text);
  for (std::size_t i = 0; i < compiled.size(); ++i) records.push_back(compiled[i]);
}

// The script of a sample with its line's arguments replaced: argument
// `read` by "$SAME", SAME first set to what that argument was, and argument
// `named` by the word SAME (either may be none).
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
Value scriptOf(const Sample& s, std::size_t read, std::size_t named) {
  std::vector<Value> records;
  append(records, kCells);
  Value line = compileScript(s.line)[0];
  Value args = line[2];
  if (read != kNone) {
    records.push_back(Value::list({Value::list(), T("STORE"), Value::list({T("SAME"), args[read]})}));
    args.set(read, T("$SAME"));
  }
  if (named != kNone) args.set(named, T("SAME"));
  line.set(2, args);
  records.push_back(line);
  append(records, s.after);
  append(records, kBranches);
  return Value::list(std::move(records));
}

TEST(LentArguments, EveryLentRoutineEndsAsWithCopiesWhenItsResultIsOneOfItsArguments) {
  // Every keyword lent the variables has a sample line, and no sample is of
  // a keyword that is not.
  const std::vector<std::string> lent = lentKeywords();
  std::vector<std::string> sampled;
  for (const Sample& s : samples()) sampled.push_back(keywordOf(s.line));
  for (const std::string& k : lent)
    EXPECT_NE(std::find(sampled.begin(), sampled.end(), k), sampled.end())
        << k << " is lent its arguments: give it a sample line";
  for (const std::string& k : sampled)
    EXPECT_NE(std::find(lent.begin(), lent.end(), k), lent.end()) << k << " has a sample but is not lent its arguments";

  for (const Sample& s : samples()) {
    SCOPED_TRACE(std::string(s.line));
    // The line as written runs: its arguments fit the routine.
    const std::string plain = runAndDescribe(scriptOf(s, kNone, kNone), ArgumentPassing::AsDeclared);
    EXPECT_NE(plain.find("\nfault \ncells"), std::string::npos) << plain;
    EXPECT_EQ(plain, runAndDescribe(scriptOf(s, kNone, kNone), ArgumentPassing::AlwaysCopied));
    const std::size_t n = compileScript(s.line)[0][2].size();
    for (std::size_t read = 0; read < n; ++read)
      for (std::size_t named = 0; named <= n; ++named) {
        if (named == read) continue;
        const Value script = scriptOf(s, read, named == n ? kNone : named);
        EXPECT_EQ(runAndDescribe(script, ArgumentPassing::AsDeclared),
                  runAndDescribe(script, ArgumentPassing::AlwaysCopied))
            << showScript(script);
      }
  }
}

}  // namespace
}  // namespace quenlor::testing
