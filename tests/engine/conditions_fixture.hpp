#pragma once
// A small agent with every Filters switch checked and the pieces a condition
// evaluation reads, plus builders for conditions and sets. Results lists are
// compared in print notation ("{1,3}", "{}" for neutral) so that a failure
// shows what was appended.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/markers.hpp"
#include "engine/conditions/context.hpp"
#include "engine/conditions/evaluate.hpp"
#include "engine/script_host.hpp"

namespace quenlor::testing {

inline Value T(std::string_view s) { return Value::text(s); }

// {kind, {{r1, r2, r3}, {o1, o2, o3}}}; missing fields are empty texts.
inline Value condition(Value kind, std::vector<Value> required = {}, std::vector<Value> optional = {}) {
  auto three = [](std::vector<Value> v) {
    while (v.size() < 3) v.push_back(Value::list());
    return Value::list(std::move(v));
  };
  return Value::list({kind, Value::list({three(std::move(required)), three(std::move(optional))})});
}

inline Value conditionSet(std::string_view name, std::vector<Value> conditions) {
  return Value::list({T(name), Value::list(std::move(conditions))});
}

inline std::string text(const ResultsList& results) {
  Value list = Value::list();
  for (const Value& v : results) list.push(v);
  return valueToText(list);
}

// Runs "~~~" sets by answering from a table of script texts; an unknown
// script leaves the answer it gave last, as the script engine's result does.
class FakeScriptHost final : public ScriptHost {
 public:
  bool conditionHolds(const Value& script) override {
    ran.push_back(toString(script));
    if (onRun) onRun(toString(script));
    auto it = answers.find(toString(script));
    if (it != answers.end()) last = it->second;
    return last;
  }
  void runEffect(const Value& script) override { ran.push_back(toString(script)); }

  std::map<std::string, bool> answers;
  std::function<void(const std::string&)> onRun;
  std::vector<std::string> ran;
  bool last = false;
};

struct ConditionBench {
  Agent agent;
  FilterSwitches filters;
  Value inputBox = Value::list();
  Value lastUserInput = Value::list();
  Value lastResponse = Value::list();
  SequenceRandom random;
  int lastInputUsed = 0;
  MarkerContext markers{lastUserInput, lastResponse, random, lastInputUsed};
  ConditionState state;
  FakeScriptHost scripts;
  ConditionContext ctx{agent, filters, inputBox, markers, &scripts, state};

  ConditionBench() {
    for (int i = 0; i < kFilterItemCount; ++i) filters.setChecked(static_cast<FilterItem>(i), true);
  }

  // The word's Vocabulary index, adding it when new.
  std::int64_t word(std::string_view w) { return learnValue(agent[TableId::Vocabulary], T(w)); }
  Value& table(TableId id) { return agent[id]; }
  void add(TableId id, Value record) { agent[id].push(std::move(record)); }

  // What one condition appends, in print notation.
  std::string results(const Value& cond) {
    ResultsList r;
    Value set = conditionSet("probe", {cond});
    evaluateCondition(cond, set, 1, ctx, r);
    return text(r);
  }
  std::string results(std::int64_t kind, std::vector<Value> required, std::vector<Value> optional = {}) {
    return results(condition(Value(kind), std::move(required), std::move(optional)));
  }
  std::int64_t holds(const Value& set) { return isTrue(set, ctx); }
  void addSet(const Value& set) { add(TableId::CSets, set); }
};

// One row of a kind table: the condition, the switch to uncheck first (Count
// for none), and what the condition appends.
struct KindCase {
  std::string name;
  std::int64_t kind;
  std::vector<std::string> required;
  std::vector<std::string> optional;
  std::string expected;
  FilterItem off = FilterItem::Count;
};

inline std::vector<Value> texts(const std::vector<std::string>& v) {
  std::vector<Value> out;
  for (const std::string& s : v) out.push_back(T(s));
  return out;
}

// Runs every case on a fresh bench prepared by setUp.
inline void runKindCases(const std::vector<KindCase>& cases, const std::function<void(ConditionBench&)>& setUp) {
  for (const KindCase& c : cases) {
    ConditionBench bench;
    setUp(bench);
    if (c.off != FilterItem::Count) bench.filters.setChecked(c.off, false);
    std::string got = bench.results(c.kind, texts(c.required), texts(c.optional));
    EXPECT_EQ(got, c.expected) << "case: " << c.name << " (kind " << c.kind << ")";
  }
}

}  // namespace quenlor::testing
