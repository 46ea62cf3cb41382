#include "engine/effects/effect_runner.hpp"

#include <algorithm>

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/conditions/evaluate.hpp"
#include "engine/effects/action_runner.hpp"
#include "engine/script_host.hpp"

namespace quenlor {

namespace {

const Value& tagCF() {
  static const Value v = Value::text("CF");
  return v;
}
const Value& tagCA() {
  static const Value v = Value::text("CA");
  return v;
}
const Value& tagAction() {
  static const Value v = Value::text("Action");
  return v;
}

// Holds a value on a stack for as long as it lives.
class Pushed {
 public:
  Pushed(std::vector<Value>& stack, Value v) : stack_(stack) { stack_.push_back(std::move(v)); }
  ~Pushed() { stack_.pop_back(); }
  Pushed(const Pushed&) = delete;
  Pushed& operator=(const Pushed&) = delete;

 private:
  std::vector<Value>& stack_;
};

struct Nesting {
  int& depth;
  explicit Nesting(int& d) : depth(d) { ++depth; }
  ~Nesting() { --depth; }
};

}  // namespace

EffectRunner::EffectRunner(Workbench& workbench, platform::ProcessRunner& processes)
    : workbench_(workbench), processes_(processes) {}

Agent& EffectRunner::agent() { return workbench_.agent; }

void EffectRunner::RunAssociatedEffects(const Value& names) {
  workbench_.logAction("Run Associated Effects\n");
  if (effectDepth_ >= kMaxEffectNesting) return;
  Nesting nesting(effectDepth_);

  // A copy: an effect may change whatever list the names came from.
  const Value list = names;
  for (const Value& name : list) {
    // Looked up afresh for every name: an earlier set's script or custom
    // function may have added or removed sets.
    const Value sets = agent()[TableId::ESets];
    std::int64_t pos = findByField(sets, name, Value(1));
    if (!pos) continue;
    const Value entry = sets.at1(pos);
    if (isScriptSetName(entry[0])) {
      if (scripts_) scripts_->runEffect(entry[1]);
      continue;
    }
    const Value effects = entry[1];
    if (!effects.isList() || effects.empty()) continue;
    // Only the first effect: the others are kept and listed, never run here.
    const Value effect = effects[0];
    const Value tag = effect[0];
    if (tag == tagCF()) {
      if (customFunctions_) customFunctions_(effect);
    } else if (tag == tagCA()) {
      runCustomAction(effect);
    }
  }
}

void EffectRunner::runCustomAction(const Value& reference) {
  workbench_.logAction("Run Custom Action\n");
  const Value actions = agent()[TableId::CActions];
  // A record {tag, name} is found by its name; a bare name of two or more
  // characters fails the first search (its field 2 is one character code)
  // and is found as a whole.
  std::int64_t pos = findByField(actions, reference[1], Value(1));
  if (!pos) pos = findByField(actions, reference, Value(1));
  if (!pos) return;

  const Value action = actions.at1(pos);
  const Value name = action[0];
  if (std::find(runningActions_.begin(), runningActions_.end(), name) != runningActions_.end()) return;
  Pushed running(runningActions_, name);

  // The steps as they are now; whatever the steps change in CActions meanwhile.
  const Value steps = action[1];
  if (!steps.isList()) return;
  for (const Value& step : steps) {
    const Value tag = step[0];
    if (tag == tagAction()) {
      executeAction(step[1]);
    } else if (tag == tagCF()) {
      if (customFunctions_) customFunctions_(step);
    } else if (tag == tagCA()) {
      // A step naming its own action is skipped outright.
      if (step[1] == name) continue;
      runCustomAction(step[1]);
    }
  }
}

int EffectRunner::executeAction(const Value& title) {
  return quenlor::executeAction(agent()[TableId::Actions], title, processes_);
}

EffectConditionLists effectConditionListItems(const Agent& agent) {
  EffectConditionLists lists;
  for (const Value& entry : agent[TableId::ESets])
    if (entry.isList() && !entry.empty()) lists.effectSets.push_back(entry[0]);
  for (const Value& entry : agent[TableId::CSets])
    if (entry.isList() && !entry.empty()) lists.conditionSets.push_back(entry[0]);
  return lists;
}

}  // namespace quenlor
