#include "engine/conditions/evaluate.hpp"

#include <algorithm>

#include "core/logic_records.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "engine/conditions/kind_support.hpp"
#include "engine/conditions/kind_table.hpp"
#include "engine/script_host.hpp"

namespace quenlor {

namespace {

using conditions::argumentAt;

bool holds(const ResultsList& results) {
  return std::none_of(results.begin(), results.end(), [](const Value& v) { return v == Value(0); });
}

// Marks a set as under evaluation for as long as it lives.
class ActiveSet {
 public:
  ActiveSet(ConditionState& state, const Value& name) : state_(state) { state_.activeSets.push_back(name); }
  ~ActiveSet() { state_.activeSets.pop_back(); }
  ActiveSet(const ActiveSet&) = delete;
  ActiveSet& operator=(const ActiveSet&) = delete;

 private:
  ConditionState& state_;
};

bool isActive(const ConditionState& state, const Value& name) {
  return std::find(state.activeSets.begin(), state.activeSets.end(), name) != state.activeSets.end();
}

// Position of the first CSets entry whose name equals name exactly; 0 when none.
std::int64_t findSet(const Value& sets, const Value& name) {
  std::int64_t pos = 0;
  for (const Value& entry : sets) {
    ++pos;
    if (entry.isList() && !entry.empty() && entry[0] == name) return pos;
  }
  return 0;
}

std::int64_t evaluateSet(const Value& conditionSet, ConditionContext& ctx, ResultsList& results) {
  if (!ctx.filters.isChecked(FilterItem::Conditions)) return 0;
  if (!conditionSet.isList() || conditionSet.size() < 2) return 1;
  // A copy of the list: a nested script may replace CSets while we walk it.
  Value conditions = conditionSet[1];
  std::int64_t position = 0;
  for (const Value& condition : conditions) evaluateCondition(condition, conditionSet, ++position, ctx, results);
  return holds(results) ? 1 : 0;
}

}  // namespace

bool KindCall::gateOpen() const {
  for (FilterItem f : kind.gates)
    if (!on(f)) return false;
  return true;
}

bool isScriptSetName(const Value& name) {
  if (!name.isList() || name.size() < 3) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if (name[i] != Value('~')) return false;
  return true;
}

void evaluateCondition(const Value& condition, const Value& conditionSet, std::int64_t position, ConditionContext& ctx,
                       ResultsList& results) {
  // Markers are filled for every condition, whatever its code: a "(luser)"
  // marker counts as used even where the code evaluates nothing.
  Value inputWords = convertInput2(ctx.inputBoxText);
  Value lastInputWords = convertInput2(ctx.markers.lastUserInput);
  Value arguments = filterConditionArgs(condition[1], inputWords, lastInputWords, ctx.markers);

  const ConditionKind* kind = condition.isList() ? conditionKind(condition[0]) : nullptr;
  if (!kind || kind->isSeparator()) return;
  KindCall call{ctx, *kind, kind->code, conditionSet, position, arguments, {}, {}, results};
  for (std::size_t i = 0; i < 3; ++i) {
    call.required[i] = argumentAt(arguments, 0, i);
    call.optional[i] = argumentAt(arguments, 1, i);
  }
  if (kind->evaluate) {
    kind->evaluate(call);
  } else if (!call.gateOpen()) {
    // A kind without its evaluator still fails while its switch is off.
    call.append(Value(0));
  }
}

ResultsList conditionResults(const Value& conditionSet, ConditionContext& ctx) {
  ResultsList results;
  evaluateSet(conditionSet, ctx, results);
  return results;
}

std::int64_t isTrue(const Value& conditionSet, ConditionContext& ctx) {
  ResultsList results;
  return evaluateSet(conditionSet, ctx, results);
}

std::int64_t ConditionsAreMet(const Value& names, ConditionContext& ctx) {
  // One name (a text, or anything that is not a list of names) or a list of names.
  bool single = !names.isList() || (!names.empty() && !names[0].isList());
  Value wanted = single ? Value::list({names}) : names;

  Value resolved = Value::list();
  const Value& sets = ctx.agent[TableId::CSets];
  for (const Value& name : wanted)
    if (findSet(sets, name)) resolved.push(name);

  for (const Value& name : resolved) {
    // Looked up again: a set evaluated before may have run a script that
    // changed CSets. A set that is gone by now is passed over like an unknown name.
    Value table = ctx.agent[TableId::CSets];
    std::int64_t pos = findSet(table, name);
    if (!pos) continue;
    Value record = table.at1(pos);
    if (isActive(ctx.state, name) || ctx.state.activeSets.size() >= kMaxSetNesting) return 0;
    ActiveSet active(ctx.state, name);
    bool met;
    if (isScriptSetName(name))
      met = ctx.scripts && ctx.scripts->conditionHolds(record[1]);
    else
      met = isTrue(record, ctx) != 0;
    if (!met) return 0;
  }
  return 1;
}

Value resolveAspectRef(const Value& aspectualLogic, const Value& reference) {
  // A text's second element is a character code; a pair's is the title text.
  if (!reference.isList() || !reference[1].isList()) return Value(findByField(aspectualLogic, reference, 1));
  Value part = reference[0];
  std::int64_t title = findByField(aspectualLogic, reference[1], 1);
  if (!title) return Value::list({part, Value(0)});
  if (part.isList() && part.empty()) return Value(title);
  return Value::list({Value(findPart(aspectualLogic, Value(title), part)), Value(title)});
}

}  // namespace quenlor
