#pragma once
// What the evaluation of condition sets reads and keeps.
//
// ConditionContext gathers, by reference, everything a condition may look
// at: the agent, the Filters switches, the Direct Interaction input, the
// reply-marker state, the script host for "~~~" sets and the state that
// outlives one evaluation. Nothing is copied, so a change made while a set is
// being evaluated (a nested script, say) is seen by the next condition.
//
// KindCall is what one condition kind's evaluator receives: the condition's
// arguments after marker filling, its switches and the results list of the
// set being evaluated, to which it appends its value (or values, or none).

#include <array>
#include <cstdint>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/markers.hpp"
#include "engine/inference/direct_comparative.hpp"

namespace quenlor {

class ScriptHost;
struct ConditionKind;

// Deepest nesting of condition sets through kinds 113 and 114 (and through
// scripts that ask for sets); a deeper set counts as not met.
inline constexpr std::size_t kMaxSetNesting = 200;

// What outlives one evaluation: the sets being evaluated right now (so that a
// set reached again through its own conditions counts as not met instead of
// nesting without end) and the cached inference over the logic tables.
struct ConditionState {
  std::vector<Value> activeSets;  // names, outermost first
  InferenceCache inference;
};

struct ConditionContext {
  Agent& agent;
  const FilterSwitches& filters;
  const Value& inputBoxText;  // the text now in the Direct Interaction input box
  MarkerContext& markers;     // last input, last reply, random draws, lastInputUsed
  ScriptHost* scripts;        // runs "~~~" sets; none: such a set is not met
  ConditionState& state;
};

using ResultsList = std::vector<Value>;

struct KindCall {
  ConditionContext& ctx;
  const ConditionKind& kind;
  std::int64_t code;
  const Value& set;               // the condition set being evaluated
  std::int64_t position;          // 1-based place of the condition in the set's list
  const Value& arguments;         // {{required 1..3}, {optional 1..3}} after marker filling
  std::array<Value, 3> required;  // an argument that is missing reads as an empty text
  std::array<Value, 3> optional;
  ResultsList& results;

  Agent& agent() const { return ctx.agent; }
  const Value& table(TableId id) const { return ctx.agent[id]; }
  bool on(FilterItem item) const { return ctx.filters.isChecked(item); }
  // Every switch of the kind is checked (true for a kind without switches).
  bool gateOpen() const;
  void append(Value v) { results.push_back(std::move(v)); }
  // The value when the kind's switches are on, else 0.
  void appendGated(Value v) { append(gateOpen() ? std::move(v) : Value(0)); }
};

}  // namespace quenlor
