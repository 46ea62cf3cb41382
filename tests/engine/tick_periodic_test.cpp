// The periodic logic of a tick: quantum logic, signal files, planning and
// the timed actions, each over a small agent.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/text_file.hpp"
#include "core/weighted.hpp"
#include "engine/effects_fixture.hpp"
#include "engine/tick/periodic_logic.hpp"
#include "engine/tick/timed_actions.hpp"

namespace quenlor::logic_testing {
namespace {

// Calls the periodic steps of a tick one by one on a small in-memory agent and checks what they
// leave in its tables. A repeated call stands for a further tick, because counters, degrees and
// signal states live in the tables and carry over from call to call. The quantum, signal file and
// planning tests build on the same three-element environment, and the signal file tests add a
// scratch directory and two planned signals. The timed action tests use their own bench, which
// observes started processes and executed steps instead of degrees. Random draws come from a
// scripted source, so chance can be tested with exact numbers.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
const Value kEmpty = Value::list();

// AspectualLogic: 1 "tree" with part 1 "leaf"; Vocabulary 1 "green", 2 "tall".
// Environment: 1 oak (title, tall 0), 2 oak leaf (part, green 50), 3 pine (title, green 5).
struct Surroundings : LogicBench {
  // An element row is {name, reference, {aspect, degree}, counter}. The reference is a plain title
  // position, or a {part, title} pair for a part; the aspect is a position in Vocabulary.
  // Positions count from 1, so {2, 0} on the oak means "tall" at degree 0.
  Surroundings() {
    set(TableId::AspectualLogic, {L({T("tree"), kEmpty, L({L({T("leaf"), kEmpty})})})});
    set(TableId::Vocabulary, {L({T("green"), kWeightStep}), L({T("tall"), kWeightStep})});
    set(TableId::Environment, {L({T("oak"), 1, L({2, 0}), 0}), L({T("oak leaf"), L({1, 1}), L({1, 50}), 0}),
                               L({T("pine"), 1, L({1, 5}), 0})});
  }
  // Takes the 1-based position used by the tables and the comments above, hence the subtraction.
  // Position 0 would wrap to a huge index.
  Value element(int i) { return table(TableId::Environment)[static_cast<std::size_t>(i - 1)]; }
  Value degree(int i) { return element(i)[2][1]; }
  Value counter(int i) { return element(i)[3]; }
};

// {aspect word, {title, part}, {chance, direction, amount}, {rate, stop, reset}}
Value quantum(std::string_view aspect, std::string_view title, std::string_view part, Value chance, int direction,
              Value amount, Value rate, Value stop, Value reset) {
  // Title, part and aspect go in as words, so the tick has to look them up; an empty part aims the
  // entry at the title itself. Direction 22 raises the degree and 21 lowers it. The numbers are
  // Values so that a test can pass texts in their place.
  return L({T(aspect), L({T(title), T(part)}), L({chance, direction, amount}), L({rate, stop, reset})});
}

TEST(QuantumTick, EveryValidEntryCountsEveryElementOnce) {
  struct Case {
    const char* what;
    std::vector<Value> entries;
    int added;
  };
  // The valid entries have chance 0 and rate 99, so they never fire and never restart a counter;
  // what remains visible is the counting alone. An entry whose title, part or word can't be
  // resolved adds nothing.
  const Case cases[] = {
      {"two valid entries",
       {quantum("tall", "tree", "", 0, 22, 1, 99, 0, 0), quantum("green", "tree", "leaf", 0, 22, 1, 99, 0, 0)},
       2},
      {"unknown title, part, or a word that differs in case",
       {quantum("tall", "bush", "", 100, 22, 1, 0, 0, 0), quantum("green", "tree", "root", 100, 22, 1, 0, 0, 0),
        quantum("Tall", "tree", "", 100, 22, 1, 0, 0, 0)},
       0},
      {"one valid among invalid ones",
       {quantum("tall", "bush", "", 0, 22, 1, 99, 0, 0), quantum("green", "tree", "", 0, 22, 1, 99, 0, 0)},
       1},
  };
  for (const Case& c : cases) {
    Surroundings s;
    s.table(TableId::QuantumLogic) = Value::list(std::vector<Value>(c.entries));
    activateQuantumLogic(s.agent(), s.random);
    activateQuantumLogic(s.agent(), s.random);
    // Two ticks ran, so two valid entries give 2 * 2 = 4, on elements they don't target as well.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.counter(i), Value(2 * c.added)) << c.what << " element " << i;
    EXPECT_EQ(s.degree(1), Value(0)) << c.what;
  }
}

TEST(QuantumTick, DegreesMoveAndResetPastTheStopValue) {
  Surroundings s;
  // Increasing by 3 from 0 with stop 10, reset 0; the numbers typed as texts.
  s.set(TableId::QuantumLogic, {quantum("tall", "tree", "", T("100"), 22, T("3"), T("1"), T("10"), T("0"))});
  std::vector<Value> seen;
  for (int i = 0; i < 4; ++i) {
    activateQuantumLogic(s.agent(), s.random);
    seen.push_back(s.degree(1));
  }
  // The stop value is tested after the step: 9 + 3 = 12 passes 10, so the degree becomes the reset
  // value 0 rather than 12 or 10. Rate 1 fires on the first tick because the counter is raised
  // before it is compared.
  EXPECT_EQ(seen, (std::vector<Value>{3, 6, 9, 0}));
  EXPECT_EQ(s.counter(1), Value(0)) << "a success restarts the counter";
  EXPECT_EQ(s.counter(3), Value(4)) << "pine (green) only counts";

  // Decreasing: reaching the stop value exactly resets at once.
  Surroundings d;
  // 50 - 10 = 40 meets the stop value, so 99 is stored and 40 is never seen. Rate 0 makes the
  // entry due on the first tick.
  d.set(TableId::QuantumLogic, {quantum("green", "tree", "leaf", 100, 21, 10, 0, 40, 99)});
  activateQuantumLogic(d.agent(), d.random);
  EXPECT_EQ(d.degree(2), Value(99));
}

TEST(QuantumTick, ChanceDecidesByTheDrawAndAFailedDrawKeepsCounting) {
  Surroundings s;
  // With rate 2 the first tick only counts to 1 and draws nothing. Ticks 2 and 3 both draw and
  // fail, and since only a success restarts the counter it goes on to 3.
  s.set(TableId::QuantumLogic, {quantum("tall", "tree", "", 0, 22, 1, 2, 100, 0)});
  for (int i = 0; i < 3; ++i) activateQuantumLogic(s.agent(), s.random);
  EXPECT_EQ(s.degree(1), Value(0)) << "chance 0 never succeeds";
  EXPECT_EQ(s.counter(1), Value(3)) << "the counter grows past the rate";
  EXPECT_EQ(s.random.requests.size(), 2u) << "a draw on every tick once the rate is reached";
}

TEST(QuantumTick, DrawsComeEntryByEntryThenElementByElement) {
  Surroundings s;
  // Two elements on "tree"/green: pine (3) and a second one (4).
  s.add(TableId::Environment, L({T("fir"), 1, L({1, 5}), 0}));
  // The amounts 1 and 10 make the final degree tell which entries succeeded.
  s.set(TableId::QuantumLogic,
        {quantum("green", "tree", "", 50, 22, 1, 0, 100, 0), quantum("green", "tree", "", 50, 22, 10, 0, 100, 0)});
  // Chance 50 accepts a draw of 50 and refuses 51. The queue is used as entry 1 on pine and fir,
  // then entry 2 on pine and fir. Going element by element first would instead give pine 50 and 51
  // and fir 10 and 90, ending at 6 and 6.
  for (std::int64_t d : {50, 51, 10, 90}) s.random.push(d);
  activateQuantumLogic(s.agent(), s.random);
  EXPECT_EQ(s.degree(3), Value(5 + 1 + 10)) << "draws 50 (entry 1) and 10 (entry 2)";
  EXPECT_EQ(s.degree(4), Value(5)) << "draws 51 and 90 fail";
}

TEST(QuantumTick, EntriesOnOneElementShareItsCounter) {
  Surroundings s;
  // Both rate 2: the second reaches it first on every tick and restarts the
  // counter, so the first never fires.
  s.set(TableId::QuantumLogic,
        {quantum("tall", "tree", "", 100, 22, 1, 2, 1000, 0), quantum("tall", "tree", "", 100, 22, 10, 2, 1000, 0)});
  // On a tick entry 1 raises the counter to 1, below its rate; entry 2 raises it to 2, fires for
  // 10 and sets it back to 0. Three ticks give 30, with no trace of entry 1's amount of 1.
  for (int i = 0; i < 3; ++i) activateQuantumLogic(s.agent(), s.random);
  EXPECT_EQ(s.degree(1), Value(30));
}

// --- signal files ---

struct SignalFileBench : Surroundings {
  // The process id keeps test processes running side by side out of each other's files. The
  // trailing slash is needed because file names are appended directly.
  std::string dir = ::testing::TempDir() + "signals_" + std::to_string(::getpid()) + "/";
  SignalFileBench() {
    // The directory must exist before write is called, since opening a stream doesn't create it.
    // In Planning, "door" gets position 1 and "light" position 2, the numbers the affected signals
    // refer to.
    std::filesystem::create_directories(dir);
    set(TableId::Planning, {L({T("door"), kEmpty}), L({T("light"), kEmpty})});
  }
  ~SignalFileBench() { std::filesystem::remove_all(dir); }
  Value write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // tick reads it. Binary mode keeps the line ends as given.
    std::ofstream(dir + name, std::ios::binary) << text;
    return T(dir + name);
  }
  Value state(std::string_view name) {
    for (const Value& s : table(TableId::ActiveSignals))
      if (s[0] == T(name)) return s[1];
    // -1 stands for a signal that isn't active, which must stay distinct from the state 0 that
    // mode 0 stores.
    return Value(-1);
  }
};

// {line, planning position, mode, parameter}
Value affected(Value line, int position, int mode, Value parameter) { return L({line, position, mode, parameter}); }

TEST(SignalFileTick, ReadsAtItsCheckRateAndSetsTheSignal) {
  SignalFileBench s;
  Value path = s.write("a.qsg", "x\nON\n");
  // A signal file row is {path, check rate, affected signals, counter}. With rate 5 the counter
  // climbs to 4 unread, and the fifth tick reads the file and sets it back to 0.
  s.set(TableId::SignalFiles, {L({path, 5, L({affected(2, 1, 3, T("ON"))}), 0})});
  for (int i = 1; i <= 4; ++i) activateSignalFiles(s.agent());
  EXPECT_EQ(s.state("door"), Value(-1)) << "not read before the 5th tick";
  EXPECT_EQ(s.table(TableId::SignalFiles)[0][3], Value(4));
  activateSignalFiles(s.agent());
  EXPECT_EQ(s.state("door"), Value(3));
  EXPECT_EQ(s.table(TableId::SignalFiles)[0][3], Value(0));
}

TEST(SignalFileTick, ModesAndMatching) {
  struct Case {
    const char* what;
    std::string file;
    Value affectedSignal;
    std::vector<Value> states;  // after each of three checks (-1: not active)
  };
  const Case cases[] = {
      {"On", "x\nON\n", affected(2, 1, 3, T("ON")), {3, 3, 3}},
      {"Both flips at each check", "x\nON\n", affected(2, 1, 1, T("ON")), {2, 3, 2}},
      {"a last line without a line end", "x\nON", affected(2, 1, 2, T("ON")), {2, 2, 2}},
      {"the parameter equals the line read as a number", "7\n", affected(1, 1, 3, Value(7)), {3, 3, 3}},
      {"mode 0 adds the signal with state 0", "ON\n", affected(1, 1, 0, T("ON")), {0, 0, 0}},
      {"no match", "OFF\n", affected(1, 1, 3, T("ON")), {-1, -1, -1}},
      {"a line past the end", "ON\n", affected(9, 1, 3, T("ON")), {-1, -1, -1}},
      {"a planning position outside Planning", "ON\n", affected(1, 7, 3, T("ON")), {-1, -1, -1}},
      {"a line number with a fraction", "x\nON\n", affected(2.7, 1, 3, T("ON")), {3, 3, 3}},
  };
  for (const Case& c : cases) {
    SignalFileBench s;
    Value path = s.write("a.qsg", c.file);
    s.set(TableId::SignalFiles, {L({path, 1, L({c.affectedSignal}), 0})});
    std::vector<Value> states;
    for (int i = 0; i < 3; ++i) {
      activateSignalFiles(s.agent());
      states.push_back(s.state("door"));
    }
    EXPECT_EQ(states, c.states) << c.what;
  }
}

TEST(SignalFileTick, UnreadableFilesAndRateZero) {
  SignalFileBench s;
  Value missing = T(s.dir + "missing.qsg");
  Value folder = T(s.dir);
  // A missing file and a directory are both passed over without stopping the loop, as the count on
  // the third row shows. That third file would match, so the empty signal table also proves that
  // rate 0 keeps it unread.
  s.set(TableId::SignalFiles,
        {L({missing, 1, L({affected(1, 1, 3, T("ON"))}), 0}), L({folder, 1, L({affected(1, 1, 3, T("ON"))}), 0}),
         L({s.write("b.qsg", "ON\n"), 0, L({affected(1, 2, 3, T("ON"))}), 0})});
  activateSignalFiles(s.agent());
  activateSignalFiles(s.agent());
  EXPECT_EQ(s.table(TableId::ActiveSignals), kEmpty);
  EXPECT_EQ(s.table(TableId::SignalFiles)[2][3], Value(2)) << "rate 0: never read, still counted";
}

TEST(SignalFileTick, AFileLargerThanTheLimitReadsAsNone) {
  SignalFileBench s;
  std::string big(static_cast<std::size_t>(kMaxLineFileBytes), 'x');
  // The first line matches and the total is three bytes over the limit. The signal staying
  // inactive shows that an oversized file is dropped whole, not cut to its first part.
  Value path = s.write("big.qsg", "ON\n" + big);
  s.set(TableId::SignalFiles, {L({path, 1, L({affected(1, 1, 3, T("ON"))}), 0})});
  activateSignalFiles(s.agent());
  EXPECT_EQ(s.state("door"), Value(-1));
}

// --- planning ---

TEST(PlanningTick, AnOnSignalMovesItsConsequencesEveryTick) {
  struct Case {
    const char* what;
    Value consequence;
    Value signalState;
    std::vector<Value> degrees;  // oak, oak leaf, pine after two ticks
  };
  // The degrees are after two ticks: 0 + 5 + 5 = 10 for the oak, 50 - 4 - 4 = 42 for the leaf.
  // "Tall" finds "tall" here, unlike in quantum logic, where a difference in case makes the entry
  // invalid.
  const Case cases[] = {
      {"title, aspect typed in capitals", L({T("tree"), T(""), L({T("Tall"), 22, 5})}), 3, {10, 50, 5}},
      {"a part", L({T("tree"), T("leaf"), L({T("green"), 21, 4})}), 3, {0, 42, 5}},
      {"state 1 is not On", L({T("tree"), T(""), L({T("tall"), 22, 5})}), 1, {0, 50, 5}},
      {"Off", L({T("tree"), T(""), L({T("tall"), 22, 5})}), 2, {0, 50, 5}},
      {"unknown part", L({T("tree"), T("root"), L({T("green"), 22, 5})}), 3, {0, 50, 5}},
  };
  for (const Case& c : cases) {
    Surroundings s;
    // The planning row and the active signal are joined by the name "sun"; only state 3 lets the
    // consequences act.
    s.set(TableId::Planning, {L({T("sun"), L({c.consequence})})});
    s.set(TableId::ActiveSignals, {L({T("sun"), c.signalState})});
    activatePlanning(s.agent());
    activatePlanning(s.agent());
    EXPECT_EQ((std::vector<Value>{s.degree(1), s.degree(2), s.degree(3)}), c.degrees) << c.what;
  }
}

// --- timed actions ---

struct TimedBench : LogicBench {
  // "ping" and "beep" start the processes "ping-it" and "beep-it", the names the trace shows.
  // "chores" is a custom action that reaches "beep" by reference.
  TimedBench() {
    set(TableId::Actions, {program("ping", "ping-it"), program("beep", "beep-it")});
    set(TableId::CActions, {named("chores", {pair("Action", "beep")})});
  }
  std::vector<int> runsPerTick(int ticks) {
    std::vector<int> out;
    for (int i = 0; i < ticks; ++i) {
      // The request list only grows, so the difference in size is the number of processes this
      // tick started.
      std::size_t before = processes.requests.size();
      runTimedActions(agent(), effects());
      out.push_back(static_cast<int>(processes.requests.size() - before));
    }
    return out;
  }
};

TEST(TimedActions, RunEveryRateTicks) {
  struct Case {
    Value rate;
    std::vector<int> runs;
  };
  // The counter is raised first and then compared: rate 3 gives 1, 2, 3 and a run on the third
  // tick. Rate 0 is already reached at 1, so it runs on every tick, unlike rate 0 of a signal
  // file. The text "2" is read as a number.
  const Case cases[] = {
      {0, {1, 1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1, 1}}, {3, {0, 0, 1, 0, 0, 1}}, {T("2"), {0, 1, 0, 1, 0, 1}}};
  for (const Case& c : cases) {
    TimedBench b;
    b.set(TableId::TimedActions, {L({T("ping"), c.rate, 0})});
    EXPECT_EQ(b.runsPerTick(6), c.runs) << valueToText(c.rate);
  }
}

TEST(TimedActions, CustomActionReferencesAndMissingActions) {
  TimedBench b;
  // A row is {action, rate, counter}, and a list {"", name} refers to a custom action. "gone"
  // starts at 1 with rate 2, so it falls due on this very tick.
  b.set(TableId::TimedActions,
        {L({L({T(""), T("chores")}), 1, 0}), L({T("gone"), 2, 1}), L({L({T(""), T("nobody")}), 1, 0})});
  runTimedActions(b.agent(), b.effects());
  EXPECT_EQ(b.trace, (Trace{"run beep-it"}));
  EXPECT_EQ(b.table(TableId::TimedActions)[1][2], Value(0)) << "an action that is gone still restarts its counter";
}

TEST(TimedActions, AnActionThatEmptiesTheTableEndsTheLoop) {
  TimedBench b;
  b.set(TableId::ILExtensions, {customFunction("clear", {doStep("clear")})});
  // The table is replaced while the tick is walking it: the timed action runs "wipe", which runs
  // the function "clear", whose step ends here. The loop must look at the table again after an
  // action, or it would go on to rows that no longer exist.
  b.bodies["clear"] = [&] { b.table(TableId::TimedActions) = Value::list(); };
  b.set(TableId::CActions, {named("wipe", {pair("CF", "clear")})});
  b.set(TableId::TimedActions,
        {L({T("ping"), 0, 0}), L({L({T(""), T("wipe")}), 0, 0}), L({T("ping"), 0, 0}), L({T("ping"), 0, 0})});
  runTimedActions(b.agent(), b.effects());
  EXPECT_EQ(b.trace, (Trace{"run ping-it", "do clear"}));
  EXPECT_EQ(b.table(TableId::TimedActions), kEmpty);
}

}  // namespace
}  // namespace quenlor::logic_testing
