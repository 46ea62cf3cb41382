#pragma once
// Effect sets and custom actions: what the agent does when a logic fires.
//
//   effect set     {name, effects} in ESets; an effect is {"CF", custom
//                  function title} or {"CA", custom action name}. Only the
//                  FIRST effect of a set ever runs here. A set whose name
//                  begins "~~~" holds one script text instead and runs it.
//   custom action  {name, steps} in CActions; every step runs, in order:
//                  {"Action", Actions title}, {"CF", title} or {"CA", name}.
//
// Names are matched exactly against field 1, first entry first; an empty name
// never matches. Tags are matched exactly ("ca" is no tag and does nothing).
// Each name and each step is looked up in the table as it is at that moment,
// so what an earlier effect added or removed is seen; a custom action works
// on a copy of its steps taken when it starts. Nested runs (a "CA" effect, a
// "CA" step, a "CF" whose statements run an effect set, a script that asks
// for more) complete before the outer run goes on.
//
// A custom action that is already running further out in the current chain
// of nested runs is not started again: a step naming its own action, two
// actions naming each other, or a custom function leading back to the action
// all end instead of recursing without end.
//
// Neither runner answers anything; each logs one line per call
// ("Run Associated Effects\n", "Run Custom Action\n") and nothing else.

#include <functional>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

class Workbench;
class ScriptHost;
struct Agent;

namespace platform {
class ProcessRunner;
}

// Effect-set runs nested deeper than this (a script whose effect set runs
// itself again, say) run nothing further.
inline constexpr int kMaxEffectNesting = 64;

class EffectRunner {
 public:
  // Runs the statements of the custom function that a {"CF", title, ...}
  // record names (the internal-function engine).
  using CustomFunctions = std::function<void(const Value& record)>;

  EffectRunner(Workbench& workbench, platform::ProcessRunner& processes);
  EffectRunner(const EffectRunner&) = delete;
  EffectRunner& operator=(const EffectRunner&) = delete;

  // Start-up wiring: the script engine and the internal-function engine sit
  // beside or above this runner. Without them, "~~~" sets and "CF" effects
  // and steps run nothing.
  void setScriptHost(ScriptHost* scripts) { scripts_ = scripts; }
  void setCustomFunctions(CustomFunctions run) { customFunctions_ = std::move(run); }

  // names: a list of effect-set names, run in list order (a name listed twice
  // runs twice); names that no set bears are passed over.
  void RunAssociatedEffects(const Value& names);
  // reference: a record whose field 2 is a custom action name ({"CA", name})
  // or the bare name.
  void runCustomAction(const Value& reference);
  // The action runner over the agent's Actions as they are now. Answers 0.
  int executeAction(const Value& title);

  Workbench& workbench() { return workbench_; }

 private:
  Agent& agent();

  Workbench& workbench_;
  platform::ProcessRunner& processes_;
  ScriptHost* scripts_ = nullptr;
  CustomFunctions customFunctions_;
  std::vector<Value> runningActions_;  // names of the custom actions running, outermost first
  int effectDepth_ = 0;
};

// The two name lists of the Omega panel's "Sets" group, in table order (the
// list controls sort them): every ESets name and every CSets name, script
// sets included.
struct EffectConditionLists {
  std::vector<Value> effectSets;
  std::vector<Value> conditionSets;
};
EffectConditionLists effectConditionListItems(const Agent& agent);

}  // namespace quenlor
