// The evaluation frame: the kind table, how a set's results decide it, the
// "&Conditions" switch, marker filling, nested sets and their cycles, named
// sets, title references and damaged conditions.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "conditions_fixture.hpp"
#include "engine/conditions/kind_table.hpp"
#include "fixture_table.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;

// --- the kind table ---

struct PlannedKind {
  std::string text;
  std::vector<std::string> switches;  // captions of the Filters items that gate it
};

// The planned kinds by code; a code missing here is a separator row.
std::map<std::int64_t, PlannedKind> plannedKinds() {
  std::map<std::int64_t, PlannedKind> out;
  for (std::vector<std::string>& f : quenlor::testing::fixtureTable("engine/condition_kinds.tsv")) {
    // Missing trailing columns become empty texts, so the three reads below stay in range. An
    // empty third column is not the same as "none": the loop would still add one empty caption
    // from it.
    f.resize(3);
    const std::string& code = f[0];
    const std::string& switches = f[2];
    PlannedKind kind;
    kind.text = f[1];
    // The bound is <= and the step is 5, the length of " and ". For "A and B" the separator is
    // found at 1, "A" is kept and from becomes 6; the next search finds none, so to is 7, "B" is
    // kept and from becomes 12, which ends the loop.
    for (std::size_t from = 0; switches != "none" && from <= switches.size();) {
      std::size_t to = switches.find(" and ", from);
      if (to == std::string::npos) to = switches.size();
      kind.switches.push_back(switches.substr(from, to - from));
      from = to + 5;
    }
    // A later row with the same code replaces the earlier one, so a repeated code shows up as a
    // wrong size in the test below. std::stoll throws on a code cell that does not start with a
    // number.
    out[std::stoll(code)] = kind;
  }
  return out;
}

TEST(ConditionKindTable, EveryCodeHasItsPlannedTextAndSwitches) {
  const std::map<std::int64_t, PlannedKind> planned = plannedKinds();
  // 117 planned codes out of 149 leave 32 separator rows. Both sizes are asserted first, because
  // the loop reads texts.at1 up to 149 and the separator branch relies on a code being absent from
  // the plan.
  ASSERT_EQ(planned.size(), 117u);
  const Value& texts = conditionKinds();
  ASSERT_EQ(texts.size(), 149u);
  for (std::int64_t code = 1; code <= 149; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const ConditionKind* row = conditionKind(code);
    // This has to be an ASSERT: the checks that follow read through row, so carrying on with a
    // null one would crash the whole run instead of naming the code.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, code);
    auto it = planned.find(code);
    if (it == planned.end()) {
      // A separator row: a single blank in the list, evaluating nothing.
      EXPECT_EQ(toString(texts.at1(code)), " ");
      EXPECT_TRUE(row->isSeparator());
      EXPECT_EQ(row->gates.count, 0);
      EXPECT_EQ(row->evaluate, nullptr);
      continue;
    }
    EXPECT_EQ(toString(texts.at1(code)), it->second.text);
    EXPECT_FALSE(row->isSeparator());
    EXPECT_NE(row->evaluate, nullptr);
    // A kind's switches are reachable in two ways, the gates in its row and conditionKindSwitches,
    // and both must agree with the plan. They are compared as sorted captions, so the order of
    // listing is free, while a missing, extra or repeated switch still fails.
    std::vector<std::string> gates, model;
    for (FilterItem f : row->gates) gates.emplace_back(filterCaption(f));
    for (FilterItem f : conditionKindSwitches(code)) model.emplace_back(filterCaption(f));
    std::vector<std::string> expected = it->second.switches;
    std::sort(gates.begin(), gates.end());
    std::sort(model.begin(), model.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(gates, expected) << "the evaluator's gates";
    EXPECT_EQ(model, expected) << "the Filters model";
  }
  // Valid codes run from 1 to 149, so 0 and 150 are the nearest misses. A fraction, a text that
  // looks like a number and a list must also give null instead of being rounded or converted.
  for (Value bad : {Value(0), Value(150), Value(-1), Value(7.5), T("7"), Value::list()})
    EXPECT_EQ(conditionKind(bad), nullptr) << valueToText(bad);
  // A whole number stored as a real is still a code: 7.0 finds a row where 7.5 does not.
  EXPECT_NE(conditionKind(Value(7.0)), nullptr);
}

// --- a set's answer ---

struct SetCase {
  std::string name;
  Value set;
  std::int64_t expected;
  // Count stands for no switch, so a row that leaves this out runs with every Filters item
  // checked.
  FilterItem off = FilterItem::Count;
};

TEST(ConditionSetEvaluation, AnswersFromTheResultsList) {
  // The order of the members matters: apple is 1 and pear is 2 in "food", and that place is what
  // pearSecond appends. Classifications holds Vocabulary indexes, so the words have to be learned
  // before the record is built.
  auto prepare = [](ConditionBench& b) {
    b.add(TableId::AspectualLogic, Value::list({T("fruit"), Value::list(), Value::list()}));
    std::int64_t a = b.word("apple"), p = b.word("pear");
    b.add(TableId::Classifications, Value::list({T("food"), Value::list({Value(a), Value(p)})}));
  };
  // These three cover the kinds of result a set has to judge: title appends 1, pearSecond appends
  // 2 and failing appends 0. A set holds when no result is 0, so a 2 is as good as a 1, and an
  // empty results list holds as well.
  Value title = condition(Value(7), {T("fruit")});
  Value pearSecond = condition(Value(12), {T("food")}, {T("pear")});
  Value failing = condition(Value(7), {T("vegetable")});
  const std::vector<SetCase> cases = {
      {"a set of one element holds", Value::list({T("lonely")}), 1},
      {"an empty list of conditions holds", conditionSet("empty", {}), 1},
      {"separator codes and codes outside the table append nothing",
       conditionSet("seps", {condition(Value(6)), condition(Value(134)), condition(Value(0)), condition(Value(150))}),
       1},
      {"kind 1 with every field empty is neutral", conditionSet("k1", {condition(Value(1))}), 1},
      {"an existing title holds", conditionSet("t", {title}), 1},
      {"the title with its switch off fails", conditionSet("t", {title}), 0, FilterItem::AspectualLogic},
      {"a position 2 counts as holding", conditionSet("c", {pearSecond}), 1},
      {"one failing condition fails the set", conditionSet("f", {title, failing, pearSecond}), 0},
      {"\"&Conditions\" off fails an empty set", conditionSet("empty", {}), 0, FilterItem::Conditions},
      {"\"&Conditions\" off fails a holding set", conditionSet("t", {title, pearSecond}), 0, FilterItem::Conditions},
      {"\"&Conditions\" off fails a set of one element", Value::list({T("lonely")}), 0, FilterItem::Conditions},
  };
  for (const SetCase& c : cases) {
    ConditionBench b;
    prepare(b);
    // The switch is changed only after the tables are filled, so a 0 comes from the switch and not
    // from missing records.
    if (c.off != FilterItem::Count) b.filters.setChecked(c.off, false);
    EXPECT_EQ(b.holds(c.set), c.expected) << c.name;
  }
}

TEST(ConditionSetEvaluation, ResultsListOfTheWorkedExample) {
  ConditionBench b;
  b.add(TableId::AspectualLogic, Value::list({T("fruit"), Value::list(), Value::list()}));
  std::int64_t a = b.word("apple"), p = b.word("pear"), c = b.word("cherry");
  b.add(TableId::Classifications, Value::list({T("food"), Value::list({Value(a), Value(p), Value(c)})}));
  // The three conditions append 1 for the first title, nothing for the neutral kind 1, and 3 for
  // cherry's place in "food". The list therefore has two entries for three conditions, and an
  // entry's place in it does not tell which condition wrote it.
  Value set = conditionSet("example", {condition(Value(7), {T("fruit")}), condition(Value(1)),
                                       condition(Value(12), {T("food")}, {T("cherry")})});
  EXPECT_EQ(text(conditionResults(set, b.ctx)), "{1,3}");
  EXPECT_EQ(b.holds(set), 1);
  b.filters.setChecked(FilterItem::Classifications, false);
  EXPECT_EQ(text(conditionResults(set, b.ctx)), "{1,0}");
  EXPECT_EQ(b.holds(set), 0);
  b.filters.setChecked(FilterItem::Classifications, true);
  b.filters.setChecked(FilterItem::Conditions, false);
  // With "&Conditions" off the list is empty, just as it is for a set without conditions, yet the
  // set does not hold. The answer cannot be worked out from the list alone: isTrue has to take the
  // switch into account too.
  EXPECT_EQ(text(conditionResults(set, b.ctx)), "{}");
  EXPECT_EQ(b.holds(set), 0);
}

// --- reply markers ---

TEST(ConditionSetEvaluation, MarkersAreFilledAfreshAndTheStoredSetKeepsThem) {
  ConditionBench b;
  b.add(TableId::AspectualLogic, Value::list({T("fruit"), Value::list(), Value::list()}));
  Value set = conditionSet("m", {condition(Value(7), {T("(user) 2")})});
  // This copy is compared with the set after both evaluations. If markers were filled in place,
  // "(user) 2" would become "fruit" for good, and the second question would still hold although
  // the input box has changed.
  Value stored = set;
  b.inputBox = T("the fruit");
  EXPECT_EQ(b.holds(set), 1);
  b.inputBox = T("the vegetable");
  EXPECT_EQ(b.holds(set), 0);
  EXPECT_EQ(set, stored);
  // "(user)" reads the input box, so it leaves the last-input flag alone; only the "(luser)" case
  // below raises it.
  EXPECT_EQ(b.lastInputUsed, 0);

  // "(luser)" reads the last input and marks it used; its words are lower-cased.
  b.lastUserInput = T("I like FRUIT");
  EXPECT_EQ(b.holds(conditionSet("l", {condition(Value(7), {T("(luser) 3")})})), 1);
  EXPECT_EQ(b.lastInputUsed, 1);
}

TEST(ConditionSetEvaluation, MarkersAreFilledEvenWhereNothingIsEvaluated) {
  ConditionBench b;
  b.lastUserInput = T("hello there");
  // Kind 6 is a separator, so the set holds without a result. The flag raised on the next line
  // shows that filling comes before the kind is looked at; skipping it for separators would lose
  // that side effect.
  EXPECT_EQ(b.holds(conditionSet("s", {condition(Value(6), {T("(luser) 1")})})), 1);
  EXPECT_EQ(b.lastInputUsed, 1);
}

// --- nested sets and cycles ---

TEST(NestedConditionSets, InnerResultsNeverReachTheOuterList) {
  ConditionBench b;
  b.add(TableId::AspectualLogic, Value::list({T("fruit"), Value::list(), Value::list()}));
  std::int64_t red = b.word("red");
  b.add(TableId::Environment, Value::list({T("apple"), Value(1), Value::list({Value(red), Value(80)})}));
  Value setB = conditionSet("B", {condition(Value(26), {T("red"), T("fruit"), T("apple")})});
  // A's own results are 0 for the unknown title and 1 for the answer of B, hence "{0,1}". If B
  // wrote into the same list, B's own result would appear there as a further entry.
  Value setA = conditionSet("A", {condition(Value(7), {T("vegetable")}), condition(Value(113), {T("B")})});
  // A is stored ahead of the B it names, so a nested name has to be looked up when it is asked
  // for, wherever it stands in CSets.
  b.addSet(setA);
  b.addSet(setB);
  EXPECT_EQ(ConditionsAreMet(T("B"), b.ctx), 1);
  EXPECT_EQ(text(conditionResults(setA, b.ctx)), "{0,1}");
  EXPECT_EQ(ConditionsAreMet(T("A"), b.ctx), 0);
}

TEST(NestedConditionSets, KindsTrueAndFalseOfKnownAndUnknownSets) {
  ConditionBench b;
  b.addSet(conditionSet("yes", {}));
  // Kind 5 finds no "nothing" on this bench and appends 0, which makes "no" a set that is not met.
  // Kind 113 passes a set's answer on, and kind 114 turns it round.
  b.addSet(conditionSet("no", {condition(Value(5), {T("nothing")})}));
  EXPECT_EQ(b.results(113, {T("yes")}), "{1}");
  EXPECT_EQ(b.results(114, {T("yes")}), "{0}");
  EXPECT_EQ(b.results(113, {T("no")}), "{0}");
  EXPECT_EQ(b.results(114, {T("no")}), "{1}");
  // A set that CSets lacks is dropped: the empty walk holds.
  EXPECT_EQ(b.results(113, {T("missing")}), "{1}");
  EXPECT_EQ(b.results(114, {T("missing")}), "{0}");
  // No switch gates them, "&Conditions" aside.
  b.filters.setChecked(FilterItem::Actions, false);
  EXPECT_EQ(b.results(114, {T("no")}), "{1}");
}

struct CycleCase {
  std::string name;
  std::vector<Value> sets;
  std::string asked;
  std::int64_t expected;
};

TEST(NestedConditionSets, SetsNamingEachOtherEndAndCountAsNotMet) {
  // Builds one condition on a named set: kind 113 wants it met, kind 114 wants it not met.
  auto ask = [](std::int64_t kind, const char* name) { return condition(Value(kind), {T(name)}); };
  // A set asked again while it is still being evaluated answers 0, and the kinds then work on that
  // 0. When A asks itself to be false, the inner 0 becomes 1 and A holds. In the false-branch case
  // A asks B, B asks A, the inner A gives 0, kind 114 turns it into 1, so B and then A hold.
  const std::vector<CycleCase> cases = {
      {"a set that asks itself to be true", {conditionSet("A", {ask(113, "A")})}, "A", 0},
      {"a set that asks itself to be false", {conditionSet("A", {ask(114, "A")})}, "A", 1},
      {"two sets asking each other", {conditionSet("A", {ask(113, "B")}), conditionSet("B", {ask(113, "A")})}, "A", 0},
      {"a cycle of three",
       {conditionSet("A", {ask(113, "B")}), conditionSet("B", {ask(113, "C")}), conditionSet("C", {ask(113, "A")})},
       "B",
       0},
      {"the cycle's false branch holds",
       {conditionSet("A", {ask(113, "B")}), conditionSet("B", {ask(114, "A")})},
       "A",
       1},
      {"a set asked twice in a row is not a cycle",
       {conditionSet("A", {ask(113, "B"), ask(113, "B")}), conditionSet("B", {})},
       "A",
       1},
  };
  for (const CycleCase& c : cases) {
    ConditionBench b;
    for (const Value& s : c.sets) b.addSet(s);
    EXPECT_EQ(ConditionsAreMet(T(c.asked), b.ctx), c.expected) << c.name;
    // Each set has to leave activeSets when its evaluation ends. A leftover name would make the
    // next question about that set look like a cycle and answer 0, which is also why asking B
    // twice in a row must work.
    EXPECT_TRUE(b.state.activeSets.empty()) << c.name;
  }
}

TEST(NestedConditionSets, ScriptSetThatAsksForItselfEnds) {
  ConditionBench b;
  b.addSet(Value::list({T("~~~loop"), T("CONDRMET ~~~loop r")}));
  int runs = 0;
  // Starts at -1, a value no answer has, so that the 0 expected at the end proves that the inner
  // question was really asked.
  std::int64_t inner = -1;
  b.scripts.answers["CONDRMET ~~~loop r"] = true;
  b.scripts.onRun = [&](const std::string&) {
    if (++runs > 10) return;  // a guard failure would otherwise nest for ever
    inner = ConditionsAreMet(T("~~~loop"), b.ctx);
  };
  // The host calls onRun before it looks up the answer, so the inner question arrives while
  // "~~~loop" is still active. It gets 0 without a second run of the script, and the outer call
  // then takes the script's own answer, true.
  EXPECT_EQ(ConditionsAreMet(T("~~~loop"), b.ctx), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(inner, 0);
}

TEST(NestedConditionSets, LongChainsAreCutAtTheNestingLimit) {
  // Builds S0 to S(length-1), where each set asks the next to be met and the last has no
  // conditions and so holds. The answer of S0 is therefore the answer at the far end, passed up
  // through every kind 113.
  auto chain = [](ConditionBench& b, int length) {
    for (int i = 0; i < length; ++i) {
      std::string next = "S" + std::to_string(i + 1);
      std::vector<Value> conds;
      if (i + 1 < length) conds.push_back(condition(Value(113), {T(next)}));
      b.addSet(conditionSet("S" + std::to_string(i), conds));
    }
  };
  // Each chain needs its own bench, since both use the names S0, S1 and so on. Fifty sets must fit
  // under the limit; with 5000 the cut answers 0, which travels up to S0, and the active sets must
  // still be emptied on the way out.
  ConditionBench shortChain;
  chain(shortChain, 50);
  EXPECT_EQ(ConditionsAreMet(T("S0"), shortChain.ctx), 1);
  ConditionBench longChain;
  chain(longChain, 5000);
  EXPECT_EQ(ConditionsAreMet(T("S0"), longChain.ctx), 0);
  EXPECT_TRUE(longChain.state.activeSets.empty());
}

// --- named sets ---

TEST(ConditionsAreMetByName, NamesAndLists) {
  ConditionBench b;
  b.addSet(conditionSet("Ready", {}));
  b.addSet(conditionSet("Broken", {condition(Value(5), {T("nothing")})}));
  b.addSet(Value::list({T("~~~script"), T("RETTRUE")}));
  b.scripts.answers["RETTRUE"] = true;

  // A bare name and a list of that one name give the same answer. An empty list, or one whose
  // names are all unknown, leaves nothing to fail and so holds.
  EXPECT_EQ(ConditionsAreMet(T("Ready"), b.ctx), 1);
  EXPECT_EQ(ConditionsAreMet(Value::list({T("Ready")}), b.ctx), 1);
  EXPECT_EQ(ConditionsAreMet(Value::list(), b.ctx), 1);
  EXPECT_EQ(ConditionsAreMet(Value::list({T("nobody")}), b.ctx), 1);
  EXPECT_EQ(ConditionsAreMet(T("ready"), b.ctx), 1) << "an unknown name (case differs) is dropped";
  EXPECT_EQ(ConditionsAreMet(T("Broken"), b.ctx), 0);

  // The sets are asked in the order of the list, so the script runs before "Broken" fails the
  // walk. The count of runs is then the baseline for the reversed list.
  EXPECT_EQ(ConditionsAreMet(Value::list({T("~~~script"), T("Broken")}), b.ctx), 0);
  EXPECT_EQ(b.scripts.ran.size(), 1u);
  // The first set that fails ends the walk: the script after it never runs.
  EXPECT_EQ(ConditionsAreMet(Value::list({T("Broken"), T("~~~script")}), b.ctx), 0);
  EXPECT_EQ(b.scripts.ran.size(), 1u);
}

TEST(ConditionsAreMetByName, OnlyTheFirstOfTwoEqualNamesCounts) {
  ConditionBench b;
  b.addSet(conditionSet("Twin", {}));
  b.addSet(conditionSet("Twin", {condition(Value(5), {T("nothing")})}));
  // The second "Twin" would fail, so an answer of 1 rules out both joining the two and letting the
  // later one win.
  EXPECT_EQ(ConditionsAreMet(T("Twin"), b.ctx), 1);
}

TEST(ConditionsAreMetByName, ScriptSetsAnswerThroughTheHost) {
  ConditionBench b;
  b.addSet(Value::list({T("~~~yes"), T("RETTRUE")}));
  b.addSet(Value::list({T("~~~no"), T("RETFALSE")}));
  b.addSet(Value::list({T("~~~silent"), T("PUTS hello")}));
  b.addSet(Value::list({T("~~ almost"), T("RETFALSE")}));
  b.scripts.answers["RETTRUE"] = true;
  b.scripts.answers["RETFALSE"] = false;

  // The order of these calls is part of the test. "~~~silent" has no entry in the answers table,
  // so it repeats the last answer: true after "~~~yes", false after "~~~no".
  EXPECT_EQ(ConditionsAreMet(T("~~~yes"), b.ctx), 1);
  EXPECT_EQ(ConditionsAreMet(T("~~~silent"), b.ctx), 1) << "keeps the answer of the last condition script";
  EXPECT_EQ(ConditionsAreMet(T("~~~no"), b.ctx), 0);
  EXPECT_EQ(ConditionsAreMet(T("~~~silent"), b.ctx), 0);
  // Only "~~~" at the very start makes a script set: this one is a set whose
  // content is not a list of conditions, so nothing in it is evaluated.
  EXPECT_EQ(ConditionsAreMet(T("~~ almost"), b.ctx), 1);
  // Four runs are yes, silent, no and silent again; "~~ almost" adds none.
  EXPECT_EQ(b.scripts.ran.size(), 4u);

  b.ctx.scripts = nullptr;
  EXPECT_EQ(ConditionsAreMet(T("~~~yes"), b.ctx), 0) << "without a script engine a script set is not met";
}

TEST(ConditionsAreMetByName, ScriptThatEmptiesCSetsDuringTheWalk) {
  ConditionBench b;
  b.addSet(Value::list({T("~~~wipe"), T("wipe")}));
  b.addSet(conditionSet("Broken", {condition(Value(5), {T("nothing")})}));
  b.scripts.answers["wipe"] = true;
  // The script replaces the table that holds the very set being run, so the walk must not use a
  // reference into CSets after a script returns. Names must also be looked up one at a time:
  // finding "Broken" beforehand would give 0 here instead of 1.
  b.scripts.onRun = [&](const std::string&) { b.agent[TableId::CSets] = Value::list(); };
  // The second set is gone by the time the walk reaches it.
  EXPECT_EQ(ConditionsAreMet(Value::list({T("~~~wipe"), T("Broken")}), b.ctx), 1);
}

// --- title references ---

TEST(ResolveAspectRef, TitleTextsAndPairs) {
  // "fruit" is title 3, and its third field lists the sub-entries "core" as 1 and "skin" as 2.
  Value titles = Value::list();
  for (const char* t : {"a", "b"}) titles.push(Value::list({T(t), Value::list(), Value::list()}));
  titles.push(
      Value::list({T("fruit"), Value::list(),
                   Value::list({Value::list({T("core"), Value::list()}), Value::list({T("skin"), Value::list()})})}));
  struct Case {
    Value ref;
    std::string expected;
  };
  // A pair gives the place of the sub-entry and then the title, so skin of fruit is {2,3}; an
  // empty first text leaves just the 3. An unknown sub-entry turns into 0 beside the title, while
  // an unknown title keeps the sub-entry's text, there being no list to search. "f" shows that a
  // prefix is no match.
  const std::vector<Case> cases = {
      {Value::list({T(""), T("fruit")}), "3"},
      {Value::list({T("skin"), T("fruit")}), "{2,3}"},
      {Value::list({T("stone"), T("fruit")}), "{0,3}"},
      {Value::list({T("skin"), T("vegetable")}), valueToText(Value::list({T("skin"), Value(0)}))},
      {T("fruit"), "3"},
      {T("f"), "0"},
      {T("vegetable"), "0"},
      {Value::list(), "0"},
      {Value(7), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(valueToText(resolveAspectRef(titles, c.ref)), c.expected) << valueToText(c.ref);
}

// --- damaged conditions ---

TEST(DamagedConditions, NoKindCrashesOnMissingOrMalformedArguments) {
  // Well-formed arguments are two lists of three fields. These shapes break that at each level: no
  // list at all, too few lists, numbers in place of the lists, negative, fractional or nested
  // fields, and markers whose filled text is a number or comes from an input that is empty here.
  const std::vector<Value> shapes = {
      Value(0),
      Value::list(),
      Value::list({Value::list()}),
      Value::list({Value(5), Value(7)}),
      Value::list({Value::list({Value(-5), Value(2.5), Value::list({Value::list()})}), Value(3)}),
      Value::list({Value::list({Value::list({Value::list({T("deep")})})}), Value::list()}),
      Value::list({Value::list({T("(Rand) 5"), T("(sRand) 3 7"), T("(luser) 99")}), Value::list({T("(user) 0")})}),
  };
  // One bench serves every code and shape, so whatever a kind changes in the state or the tables
  // is carried into the later ones.
  ConditionBench b;
  // Something in every table, so that the kinds walk real records too.
  for (int t = 0; t < kTableCount; ++t)
    b.agent.tables[static_cast<std::size_t>(t)].push(Value::list({Value(1), T("x"), Value::list({Value(1)})}));
  b.addSet(conditionSet("x", {}));
  // Runs one code past each end of the table, so that codes without a row meet the damaged
  // arguments too.
  for (std::int64_t code = 0; code <= 150; ++code) {
    for (const Value& args : shapes) {
      ResultsList r;
      Value cond = Value::list({Value(code), args});
      Value set = conditionSet("d", {cond});
      evaluateCondition(cond, set, 1, b.ctx, r);
      for (const Value& v : r) EXPECT_TRUE(v.isNumber()) << "code " << code << ": " << text(r);
    }
  }
  // Conditions that are not even lists and codes that are not numbers append
  // nothing; a kind without its arguments reads them as empty fields.
  struct Odd {
    Value cond;
    std::int64_t expected;
  };
  // The two rows without arguments differ by kind: kind 7 looks for an empty title, finds none and
  // appends 0, while kind 1 with empty fields is neutral, so its set holds.
  for (const Odd& odd : {Odd{Value(7), 1}, Odd{Value::list(), 1}, Odd{Value::list({T("seven")}), 1},
                         Odd{Value::list({Value::list({Value(7)}), Value(1)}), 1}, Odd{Value::list({Value(7)}), 0},
                         Odd{Value::list({Value(1)}), 1}}) {
    EXPECT_EQ(b.holds(Value::list({T("odd"), Value::list({odd.cond})})), odd.expected) << valueToText(odd.cond);
  }
}

}  // namespace
}  // namespace quenlor
