// The statements of the environment, emotions and memory, the timer and
// timed actions, signal files and planning: what each does to the agent,
// and the line each shows.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/weighted.hpp"
#include "engine/effects_fixture.hpp"
#include "engine/ilf/screen_seams.hpp"

namespace quenlor::logic_testing {
namespace {

// Executes statements by opcode through the engine and compares what they leave behind: agent
// tables, emotion values, files on disk, log lines and interface calls. The bench builds a small
// agent, swaps the renderer and tick rate routines for recorders, and wraps a test's statements
// into one internal function that it then performs. Agent state survives from one run to the next
// on the same bench, so later steps of a test build on earlier ones. The closing test executes
// nothing and instead renders statements to their display lines through the opcode table.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
// A statement is {opcode, payload}; the payload's shape depends on the opcode, from an empty list
// to a single text to a nested list.
Value S(double opcode, Value payload) { return L({Value(opcode), std::move(payload)}); }
const Value kEmpty = Value::list();

// Collects the side effects that leave no mark in the agent: refreshed holds the names passed to
// the renderer in call order, and timerApplied counts how often a tick rate was put into effect.
struct StatementBench : LogicBench {
  std::vector<std::string> refreshed;
  int timerApplied = 0;
  std::string dir = ::testing::TempDir() + "statements_" + std::to_string(::getpid()) + "/";

  StatementBench() {
    // Both routines capture this, so the bench has to stay in place for as long as they can be
    // called.
    wb.routines.add(kRunRendererRoutine, Routine([this](const Value& args) {
                      refreshed.push_back(toString(args[0]));
                      return Value(0);
                    }));
    wb.routines.add(kApplyTickRateRoutine, [this] { ++timerApplied; });
    set(TableId::AspectualLogic, {L({T("tree"), kEmpty, L({L({T("leaf"), kEmpty})})})});
    set(TableId::Vocabulary, {L({T("green"), kWeightStep}), L({T("tall"), kWeightStep})});
    // Statements that write files need the directory in place; the destructor removes it with its
    // contents, so the next bench starts without old files.
    std::filesystem::create_directories(dir);
  }
  ~StatementBench() { std::filesystem::remove_all(dir); }

  // Runs the statements in the order given (a run goes from the last to the first).
  void run(std::initializer_list<Value> statements) {
    Value reversed = Value::list();
    // Inserting at the front turns {a, b} into {b, a}, which the engine's last-to-first run plays
    // back as a, b.
    for (const Value& s : statements) reversed.insert(0, s);
    Value cf = L({T("f"), T("zz never typed zz"), reversed});
    // Replaces the whole table, so the function of an earlier run can't be picked up under the
    // same name "f".
    table(TableId::ILExtensions) = L({cf});
    engine.performInternalFunctions(L({T("CF"), T("f")}));
  }
  std::string file(const std::string& name) {
    // Binary mode keeps "\r\n" visible to the comparisons. A file that can't be opened gives an
    // empty string.
    std::ifstream in(dir + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  Value path(const std::string& name) { return T(dir + name); }
};

// --- environment ---

Value element(std::string_view name, Value reference, Value aspect, Value degree) {
  // Here the aspect is a vocabulary position, not a word; the reference is a title position or a
  // {part, title} pair, and the last field is the counter, starting at 0.
  return L({T(name), reference, L({aspect, degree}), 0});
}

TEST(EnvironmentStatements, AddElementAddsTitlesButNotPartsAndStoresOnce) {
  StatementBench b;
  // "bush" is unknown and becomes title 2 after "tree". "Tall" differs in case from "tall", so it
  // becomes a third word instead of matching position 2. The second, identical statement stores no
  // second element but still raises the word's weight and refreshes the lists.
  Value add = S(10219, L({T("oak"), T("bush"), L({T("Tall"), 3})}));
  b.run({add, add});
  EXPECT_EQ(b.table(TableId::AspectualLogic)[1], L({T("bush"), kEmpty, kEmpty}));
  EXPECT_EQ(b.table(TableId::Environment), L({element("oak", 2, 3, 3)})) << "the new word Tall is position 3";
  EXPECT_EQ(b.table(TableId::Vocabulary)[2], L({T("Tall"), 2 * kWeightStep})) << "raised by each statement";
  EXPECT_EQ(b.refreshed.size(), 10u) << "five refreshes for each statement";
  EXPECT_EQ(b.refreshed[0], "refreshEnvironmentList");
  EXPECT_EQ(b.refreshed[4], "refreshAspLayer");

  // The reference names the part first, then the title. "tree" is found at 1 while "root" isn't
  // one of its parts, which gives {0, 1}: unlike an unknown title, an unknown part isn't created.
  b.run({S(10219, L({T("twig"), L({T("root"), T("tree")}), L({T("green"), T("7")})}))});
  EXPECT_EQ(b.table(TableId::Environment)[1], element("twig", L({0, 1}), 1, T("7")))
      << "missing part: 0, the degree as it came";
  EXPECT_EQ(b.table(TableId::AspectualLogic)[0][2].size(), 1u) << "no part added";
}

TEST(EnvironmentStatements, RemoveElementMatchesEveryNonBlankField) {
  struct Case {
    const char* what;
    Value payload;
    std::vector<std::string> left;
  };
  // The payload is {title, part, aspect, degree}, and an element goes when the fields that are
  // filled in all match. "green" with "5" takes pine and bush, whose degree is 5, and leaves the
  // leaf at 50. A name that can't be found removes nothing, which differs from a blank one that
  // matches everything.
  const Case cases[] = {
      {"all blank", L({T(""), T(""), T(""), T("")}), {}},
      {"a title and no part: title and its parts", L({T("tree"), T(""), T(""), T("")}), {"bush"}},
      {"a part", L({T(""), T("leaf"), T(""), T("")}), {"oak", "pine", "bush"}},
      {"aspect and degree read as a number", L({T(""), T(""), T("green"), T("5")}), {"oak", "leaf"}},
      {"an unknown title", L({T("palm"), T(""), T(""), T("")}), {"oak", "leaf", "pine", "bush"}},
      {"an unknown aspect word", L({T(""), T(""), T("Green"), T("")}), {"oak", "leaf", "pine", "bush"}},
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.add(TableId::AspectualLogic, L({T("bush"), kEmpty, kEmpty}));
    // "bush" is title 2, so it is the one element that survives the removal of "tree" with its
    // part.
    b.set(TableId::Environment, {element("oak", 1, 2, 0), element("leaf", L({1, 1}), 1, 50), element("pine", 1, 1, 5),
                                 element("bush", 2, 1, 5)});
    b.run({S(10130, c.payload)});
    std::vector<std::string> left;
    for (const Value& e : b.table(TableId::Environment)) left.push_back(toString(e[0]));
    EXPECT_EQ(left, c.left) << c.what;
  }
}

// Removing a title leaves its elements with the reference 0; a later
// removal that names a title (or a word) the agent does not hold must not
// take them for its own.
TEST(EnvironmentStatements, RemoveElementNamingWhatTheAgentLacksRemovesNothing) {
  struct Case {
    const char* what;
    Value payload;
  };
  // The second case also gives degree 5, which the box has. Its title reference is then the sole
  // field that can keep it from matching.
  const Case cases[] = {
      {"an unknown title", L({T("nosuchtitle"), T(""), T(""), T("")})},
      {"an unknown title with the crate's degree", L({T("nosuchtitle"), T(""), T(""), T("5")})},
      {"an unknown aspect word", L({T(""), T(""), T("nosuchword"), T("")})},
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.add(TableId::AspectualLogic, L({T("crate"), kEmpty, kEmpty}));
    b.set(TableId::Environment, {element("box", 2, 1, 5), element("oak", 1, 2, 0)});
    // "crate" is title 2, so the box loses its title and gets 0, while the oak keeps 1. The check
    // is an ASSERT because the removals below prove nothing unless such a 0 is present.
    b.run({S(1060, T("crate"))});
    ASSERT_EQ(b.table(TableId::Environment), L({element("box", 0, 1, 5), element("oak", 1, 2, 0)})) << c.what;
    // An element whose aspect no longer names a word.
    b.add(TableId::Environment, element("ash", 1, 0, 5));
    const Value before = b.table(TableId::Environment);
    b.run({S(10130, c.payload)});
    EXPECT_EQ(b.table(TableId::Environment), before) << c.what;
  }
}

TEST(EnvironmentStatements, RemoveObjectComparesTheNameExactly) {
  StatementBench b;
  // The two "oak" rows differ in aspect and degree, so both going shows that the name alone
  // decides and that the removal doesn't stop at the first match.
  b.set(TableId::Environment, {element("oak", 1, 2, 0), element("Oak", 1, 1, 5), element("oak", 1, 1, 6)});
  b.run({S(10223, T("oak"))});
  EXPECT_EQ(b.table(TableId::Environment), L({element("Oak", 1, 1, 5)}));
}

TEST(EnvironmentStatements, ToggleSignal) {
  struct Case {
    const char* what;
    Value before;  // active signals
    Value payload;
    Value after;
  };
  // Rows are {name, state}, payloads {name, mode}. Mode 1 swaps 2 and 3, and a signal it has to
  // add starts at 2. Modes 2 and 3 set their own number whatever was there.
  const Case cases[] = {
      {"Both turns Off On", L({L({T("sun"), 2})}), L({T("sun"), 1}), L({L({T("sun"), 3})})},
      {"Both turns On Off", L({L({T("sun"), 3})}), L({T("sun"), 1}), L({L({T("sun"), 2})})},
      {"Both on a new signal leaves it Off", kEmpty, L({T("sun"), 1}), L({L({T("sun"), 2})})},
      {"On on a new signal", kEmpty, L({T("sun"), 3}), L({L({T("sun"), 3})})},
      {"Off", L({L({T("sun"), 3})}), L({T("sun"), 2}), L({L({T("sun"), 2})})},
      {"an empty name is skipped", kEmpty, L({T(""), 3}), kEmpty},
      {"a payload without a mode is skipped", kEmpty, L({T("sun")}), kEmpty},
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.table(TableId::ActiveSignals) = c.before;
    b.run({S(10220, c.payload)});
    EXPECT_EQ(b.table(TableId::ActiveSignals), c.after) << c.what;
  }
}

TEST(EnvironmentStatements, WriteAndReadFileLines) {
  StatementBench b;
  std::ofstream(b.dir + "c.qcf", std::ios::binary) << "a\nb\n";
  b.run({S(10221, L({T("text"), b.path("c.qcf"), T("5")}))});
  EXPECT_EQ(b.file("c.qcf"), "a\r\nb\r\n\r\n\r\ntext\r\n");

  // The file now has 5 lines and a write may reach 10,000 lines past the end, so 10005 is the last
  // line accepted and 10006 is refused. A refused line number must leave the file as it was.
  for (Value line : {T("0"), T("-2"), T("x"), T("10006")}) {
    b.run({S(10221, L({T("no"), b.path("c.qcf"), line}))});
    EXPECT_EQ(b.file("c.qcf"), "a\r\nb\r\n\r\n\r\ntext\r\n") << valueToText(line);
  }
  b.run({S(10221, L({T("far"), b.path("c.qcf"), T("10005")}))});
  std::string far = b.file("c.qcf");
  EXPECT_EQ(far.size(), 16u + 9999u * 2 + 5) << "the five lines, 9,999 empty ones and the text";
  // Seven characters cover the end of the last empty line and the 5 bytes of "far", which shows
  // that the text stands on a line of its own.
  EXPECT_EQ(far.substr(far.size() - 7), "\r\nfar\r\n");

  // The payload is {line, path, name, kind}. Kind 1 stores the line as text with flag 0, kind 2 as
  // a number with flag 1. Reading into a name that exists replaces its row, and a line past the
  // end gives an empty text.
  b.run({S(10222, L({5, b.path("c.qcf"), T("v"), 1}))});
  EXPECT_EQ(b.table(TableId::ConceptualLogic), L({L({T("v"), 0, T("text")})}));
  b.run({S(10222, L({1, b.path("c.qcf"), T("v"), 2}))});
  EXPECT_EQ(b.table(TableId::ConceptualLogic), L({L({T("v"), 1, 0})})) << "replaced; \"a\" reads as no number";
  b.run({S(10222, L({99999, b.path("c.qcf"), T("w"), 1}))});
  EXPECT_EQ(b.table(TableId::ConceptualLogic)[1], L({T("w"), 0, T("")}));
}

// A path is the rule author's: one that a reply marker filled in from the
// conversation is refused.
TEST(EnvironmentStatements, PathsFilledByConversationAreRefused) {
  // clang-format off
  StatementBench b;
  // The marker is replaced by the last user input, so the path would come from the conversation
  // rather than from the rule.
  b.session.lastUserInput = T("victim.txt");
  std::ofstream(b.dir + "victim.txt") << "keep\n";
  Value marker = T("(luser) 1");
  // The path sits in a different place depending on the statement: second in the write and read
  // payloads, first in most signal file ones, and as the whole payload of 10137. The refusal has
  // to cover each of these places.
  const std::vector<Value> statements = {
      S(10221, L({T("x"), marker, 1})), S(10222, L({1, marker, T("v"), 1})), S(10136, L({marker, T("1")})),
      S(10137, marker), S(10138, L({marker, T("1"), T("sig"), 3, T("on")})), S(10147, L({marker, T("1")}))};
  for (const Value& s : statements) {
    // Clearing first makes each statement account for its own refusal line; one left by an earlier
    // statement can't stand in for it.
    b.wb.log.clear();
    b.run({s});
    EXPECT_EQ(b.log(), std::vector<std::string>{"Refuse File Path Filled by Conversation"}) << valueToText(s[0]);
  }
  EXPECT_EQ(b.table(TableId::ConceptualLogic), kEmpty);
  EXPECT_EQ(b.table(TableId::SignalFiles), kEmpty);
  // clang-format on
}

// --- emotions and memory ---

TEST(EmotionStatements, ChangeEmotionHasNoBounds) {
  StatementBench b;
  // An emotion is {current, previous}. Mode 1 multiplies, 80 * 0.5 = 40, and mode 0 adds, 40 - 100
  // = -60; the old current value moves to the second place and the old second one is dropped.
  b.agent().happy = L({80, 60});
  b.run({S(10133, L({1, T("Happy"), T("0.5")}))});
  EXPECT_EQ(b.agent().happy, L({40, 80}));
  b.run({S(10133, L({0, T("Happy"), T("-100")}))});
  EXPECT_EQ(b.agent().happy, L({-60, 40}));
  // The emotion's name is compared with its case, and an amount that reads as a list is no number.
  // In both cases the previous value must not shift either.
  for (Value payload : {L({0, T("happy"), T("5")}), L({0, T("Happy"), T("{1}")})}) {
    b.run({S(10133, payload)});
    EXPECT_EQ(b.agent().happy, L({-60, 40})) << valueToText(payload);
  }
  // Stress starts at 1 here, so adding 5 gives 6 with 1 as the previous value.
  b.run({S(10133, L({0, T("Stress"), T("5")}))});
  EXPECT_EQ(b.agent().stress, L({6, 1}));
}

TEST(EmotionStatements, ChangeMemoryHoldsTheCapacityWithinOneToAHundred) {
  struct Case {
    double opcode;
    Value payload;
    Value before, shortAfter, longAfter;
  };
  // The opcode picks the memory, not the name in the payload: 10135 with "STM" changes the
  // long-term one. Results are rounded and then held in range: 10 * 1.26 = 12.6 becomes 13, 7 +
  // 200 becomes 100 and 7 - 50 becomes 1.
  const Case cases[] = {
      {10134, L({0, T("STM"), T("200")}), 7, 100, 7},   {10134, L({0, T("STM"), T("-50")}), 7, 1, 7},
      {10134, L({1, T("STM"), T("1.26")}), 10, 13, 10}, {10135, L({1, T("LTM"), T("2")}), 30, 30, 60},
      {10135, L({0, T("STM"), T("5")}), 30, 30, 35},    {10134, L({0, T("STM"), T("{2}")}), 7, 7, 7},
  };
  for (const Case& c : cases) {
    StatementBench b;
    // Entry 0 of a memory table is its capacity. Both tables start equal, so a change made to the
    // wrong one shows up.
    b.table(TableId::ShortTermMemory).set(0, c.before);
    b.table(TableId::LongTermMemory).set(0, c.before);
    b.run({S(c.opcode, c.payload)});
    EXPECT_EQ(b.table(TableId::ShortTermMemory)[0], c.shortAfter) << valueToText(c.payload);
    EXPECT_EQ(b.table(TableId::LongTermMemory)[0], c.longAfter) << valueToText(c.payload);
  }
}

TEST(EmotionStatements, FluxSwitch) {
  StatementBench b;
  b.run({S(10132, kEmpty)});
  EXPECT_FALSE(b.wb.runtime.emotionalFluxOn);
  // Ending switched on depends on the order: off first, then on. One refresh from the run above
  // and two from this one make the three expected.
  b.run({S(10132, kEmpty), S(10131, kEmpty)});
  EXPECT_TRUE(b.wb.runtime.emotionalFluxOn);
  EXPECT_EQ(b.refreshed, (std::vector<std::string>{"emotionDisplay", "emotionDisplay", "emotionDisplay"}));
}

// --- timer and timed actions ---

TEST(TimerStatements, SetTimer) {
  struct Case {
    Value payload;
    Value tickRate;  // 0: unchanged
  };
  // The payload is {count, unit}, stored as {count, period}: unit 1 gives 1000 and unit 2 gives
  // 60000 milliseconds. Fractions are kept. Zero, negative numbers, an empty text, a word and a
  // list are refused, since none gives a usable rate.
  const Case cases[] = {
      // clang-format off
      {L({T("4"), 1}), L({4, 1000})}, {L({T("4"), 2}), L({4, 60000})}, {L({T("2.5"), 1}), L({2.5, 1000})},
      {L({T("0"), 1}), 0},            {L({T("-3"), 1}), 0},            {L({T("x"), 1}), 0},
      {L({T(""), 1}), 0},             {L({T("{4}"), 1}), 0},
      // clang-format on
  };
  for (const Case& c : cases) {
    StatementBench b;
    Value before = b.table(TableId::TickRate);
    b.run({S(10140, c.payload)});
    // Tick rate 0 in the case table marks a refused payload; then the old rate must stand and the
    // timer must not be applied again.
    bool changed = !(c.tickRate == Value(0));
    EXPECT_EQ(b.table(TableId::TickRate), changed ? c.tickRate : before) << valueToText(c.payload);
    EXPECT_EQ(b.timerApplied, changed ? 1 : 0) << valueToText(c.payload);
  }
  StatementBench b;
  // Starts from a rate that differs from the default in both fields, so the reset has to restore
  // the two of them.
  b.table(TableId::TickRate) = L({3, 60000});
  b.run({S(10146, kEmpty)});
  EXPECT_EQ(b.table(TableId::TickRate), L({10, 1000}));
  EXPECT_EQ(b.timerApplied, 1);
  EXPECT_EQ(b.log(), std::vector<std::string>{}) << "no log line of its own";
}

TEST(TimerStatements, AddAndRemoveTimedActions) {
  StatementBench b;
  // A second add under a name already held is ignored, so "ping" keeps rate 3 and doesn't take 9.
  // The rate "x" is stored as 0, which the tick treats as due every time.
  b.run({S(10141, L({T("ping"), T("3")})), S(10141, L({T("ping"), T("9")})), S(10141, L({T("beep"), T("x")}))});
  EXPECT_EQ(b.table(TableId::TimedActions), L({L({T("ping"), 3, 0}), L({T("beep"), 0, 0})}));
  b.add(TableId::TimedActions, L({L({T(""), T("chores")}), 1, 0}));
  // Removal compares with plain action names. The row {"", "chores"} is a reference to a custom
  // action, so naming "chores" leaves it alone.
  b.run({S(10142, T("ping")), S(10142, T("chores")), S(10142, T("nothing"))});
  EXPECT_EQ(b.table(TableId::TimedActions), L({L({T("beep"), 0, 0}), L({L({T(""), T("chores")}), 1, 0})}));
}

// --- signal files and planning ---

TEST(SignalStatements, SignalFilesAndAffectedSignals) {
  StatementBench b;
  Value p = b.path("a.qsg");
  // Adding an affected signal creates what it needs: a file row with rate 0, which isn't read
  // until a rate is set, and a planning row for "door". The stored entry then holds door's
  // position 1 instead of its name.
  b.run({S(10138, L({p, T("2"), T("door"), 3, T("ON")}))});
  Value aff = L({2, 1, 3, T("ON")});
  EXPECT_EQ(b.table(TableId::SignalFiles), L({L({p, 0, L({aff}), 0})}));
  EXPECT_EQ(b.table(TableId::Planning), L({L({T("door"), kEmpty})}));

  // An identical affected signal isn't stored twice, while one with another line and mode is
  // appended. Adding a file already held makes no second row but sets its rate, first to 10 and
  // then to 5, and keeps its affected signals.
  b.run({S(10138, L({p, T("2"), T("door"), 3, T("ON")})), S(10138, L({p, T("4"), T("door"), 2, T("OFF")})),
         S(10136, L({p, T("10")})), S(10136, L({p, T("5")}))});
  Value aff2 = L({4, 1, 2, T("OFF")});
  EXPECT_EQ(b.table(TableId::SignalFiles), L({L({p, 5, L({aff, aff2}), 0})}));

  // Setting the rate of a path that isn't held creates no row, unlike adding it. Both affected
  // signals are for "door", and removal by name takes the earlier one.
  b.run({S(10147, L({p, T("8")})), S(10147, L({b.path("none"), T("8")})), S(10139, L({p, T("door")}))});
  EXPECT_EQ(b.table(TableId::SignalFiles), L({L({p, 8, L({aff2}), 0})})) << "only the first affected signal goes";

  b.run({S(10136, L({b.path("b.qsg"), T("{1}")})), S(10138, L({T(""), T("1"), T("x"), 3, T("")}))});
  EXPECT_EQ(b.table(TableId::SignalFiles).size(), 1u) << "a list rate and an empty path change nothing";
  b.run({S(10137, p)});
  EXPECT_EQ(b.table(TableId::SignalFiles), kEmpty);
}

TEST(SignalStatements, PlanningData) {
  StatementBench b;
  Value typed = L({T("tree"), T(""), L({T("tall"), 22, T("5")})});
  Value stored = L({T("tree"), T(""), L({T("tall"), 22, 5})});
  // The typed amount "5" becomes the number 5 before the comparison, which is how the second add
  // is recognised as a duplicate of the stored consequence.
  b.run({S(10148, L({T("sun"), typed})), S(10148, L({T("sun"), typed}))});
  EXPECT_EQ(b.table(TableId::Planning), L({L({T("sun"), L({stored})})}));
  b.run({S(10149, L({T("sun"), L({T("tree"), T(""), L({T("tall"), 22, T("6")})})}))});
  EXPECT_EQ(b.table(TableId::Planning), L({L({T("sun"), L({stored})})})) << "another amount is another consequence";
  // The typed form matches for the same reason on removal. "moon" isn't planned and isn't created.
  // Keeping the emptied "sun" row also keeps the positions of the rows in Planning, which signal
  // files refer to.
  b.run({S(10149, L({T("sun"), typed})), S(10149, L({T("moon"), typed}))});
  EXPECT_EQ(b.table(TableId::Planning), L({L({T("sun"), kEmpty})})) << "the signal stays";
}

// --- display lines ---

TEST(PeriodicStatementLines, EveryDisplayLine) {
  struct Case {
    Value statement;
    std::string line;
  };
  // Two forms of consequence, with a part and without: the line reads "green of leaf of tree" for
  // the first and must leave out the part wording entirely for the second.
  const Value cons = L({T("tree"), T("leaf"), L({T("green"), 22, T("5")})});
  const Value titleCons = L({T("tree"), T(""), L({T("green"), 21, T("5")})});
  // Texts are shown as typed, so "03" and "05" keep their zero, and a blank field still takes its
  // place between the commas, as in "(tree, , tall, 3)". The numeric mode and unit fields are
  // turned into words, with 1, 2 and 3 shown as Both, Off and On for a signal.
  const Case cases[] = {
      {S(10219, L({T("oak"), T("tree"), L({T("tall"), 2.5})})), "Add Element: oak -> tree - tall @ 2.5"},
      {S(10219, L({T("oak"), L({T("leaf"), T("tree")}), L({T("green"), 7})})),
       "Add Element: oak -> leaf:tree - green @ 7"},
      {S(10130, L({T("tree"), T(""), T("tall"), T("3")})), "Remove Environment Element: (tree, , tall, 3)"},
      {S(10223, T("oak")), "Remove Environment Object: oak"},
      {S(10220, L({T("sun"), 1})), "Toggle Signal: sun  ->  Both"},
      {S(10220, L({T("sun"), 2})), "Toggle Signal: sun  ->  Off"},
      {S(10220, L({T("sun"), 3})), "Toggle Signal: sun  ->  On"},
      {S(10221, L({T("hi"), T("f.qcf"), T("03")})), "Write hi to the file f.qcf at line 03"},
      {S(10222, L({4, T("f.qcf"), T("v"), 2})), "Read Line 4 from the file f.qcf as Value"},
      {S(10222, L({4, T("f.qcf"), T("v"), 0})), "Read Line 4 from the file f.qcf as Text"},
      {S(10131, kEmpty), "Enable Emotional Flu&x"},
      {S(10132, kEmpty), "Disable Emotional Flu&x"},
      {S(10133, L({0, T("Sad"), T("05")})), "Change Sad: (Absolute) by 05"},
      {S(10133, L({1, T("Fear"), T("-10")})), "Change Fear: (Relational) by -10"},
      {S(10134, L({1, T("STM"), T("2")})), "Change STM: (Relational) by 2"},
      {S(10135, L({0, T("LTM"), T("3")})), "Change LTM: (Absolute) by 3"},
      {S(10140, L({T("4"), 1})), "Set Quenlor Timer: 4 T/P Second"},
      {S(10140, L({T("4"), 2})), "Set Quenlor Timer: 4 T/P Minute"},
      {S(10146, kEmpty), "Reset Quenlor Timer: Default"},
      {S(10141, L({T("ping"), T("3")})), "Add Timed Action: ping  TickRate: 3"},
      {S(10142, T("ping")), "Remove Timed Action: ping"},
      {S(10136, L({T("a.qsg"), T("10")})), "Add Signal File: a.qsg with CheckRate: 10"},
      {S(10137, T("a.qsg")), "Remove Signal File: a.qsg"},
      {S(10147, L({T("a.qsg"), T("5")})), "Set Signal File a.qsg CheckRate to 5"},
      {S(10138, L({T("a.qsg"), T("2"), T("door"), 3, T("ON")})), "Add Affected Signal: door To Signal File: a.qsg"},
      {S(10139, L({T("a.qsg"), T("door")})), "Remove Affected Signal: door from Signal File a.qsg"},
      {S(10148, L({T("sun"), cons})), "Add P. Data: green of leaf of tree -> sun"},
      {S(10149, L({T("sun"), titleCons})), "Remove P. Data: green of tree -> sun"},
  };
  OpcodeTable table = standardOpcodeTable();
  for (const Case& c : cases) {
    const OpcodeTable::Entry* entry = table.find(c.statement[0]);
    // An opcode that is missing or has no render function ends the test here, before the pointer
    // is used below; the message names the opcode.
    ASSERT_TRUE(entry && entry->render) << valueToText(c.statement[0]);
    // Rendering gets nothing but the statement, so a line depends on the payload and not on what
    // the agent holds.
    EXPECT_EQ(toString(entry->render(c.statement)), c.line);
  }
}

}  // namespace
}  // namespace quenlor::logic_testing
