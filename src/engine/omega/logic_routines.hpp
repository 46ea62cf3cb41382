#pragma once
// The logic engine's named routines over one workbench and its conversation:
// the check of named condition sets, the Omega pass, the effect-set and
// custom-action runners and the action runner. Start-up makes one, connects
// the script engine and the internal-function engine, and registers the
// routines by name, through which the internal-function statements, the
// script commands and the timer tick reach them.
//
// Every routine takes its arguments as one list (args[0] the first):
//   "ConditionsAreMet"     {names}     -> 1 or 0
//   "RunAssociatedEffects" {names}     -> 0
//   "runCustomAction"      {reference} -> 0
//   "executeAction"        {title}     -> 0
//   "ActivateOmega"        {}          -> 0

#include <cstdint>
#include <string_view>

#include "core/value.hpp"
#include "engine/conditions/context.hpp"
#include "engine/effects/effect_runner.hpp"

namespace quenlor {

class Workbench;
class RoutineRegistry;
class InternalFunctions;
class ScriptHost;
struct DialogueSession;

inline constexpr std::string_view kConditionsAreMetRoutine = "ConditionsAreMet";
inline constexpr std::string_view kRunAssociatedEffectsRoutine = "RunAssociatedEffects";
inline constexpr std::string_view kRunCustomActionRoutine = "runCustomAction";
inline constexpr std::string_view kExecuteActionRoutine = "executeAction";
inline constexpr std::string_view kActivateOmegaRoutine = "ActivateOmega";

class LogicRoutines {
 public:
  LogicRoutines(Workbench& workbench, DialogueSession& session, platform::ProcessRunner& processes);
  LogicRoutines(const LogicRoutines&) = delete;
  LogicRoutines& operator=(const LogicRoutines&) = delete;

  // "~~~" condition sets and effect sets run through the script engine.
  void setScriptHost(ScriptHost* scripts);
  // "CF" effects and steps run through the internal-function engine.
  void connectInternalFunctions(InternalFunctions& engine);
  // Enters the five routines above under their names.
  void registerRoutines(RoutineRegistry& routines);

  // Over the Filters switches, the input box and the reply markers of the
  // conversation as they are at the moment of the call.
  std::int64_t ConditionsAreMet(const Value& names);
  void ActivateOmega();
  EffectRunner& effects() { return effects_; }
  ConditionState& conditionState() { return conditions_; }

 private:
  Workbench& workbench_;
  DialogueSession& session_;
  ScriptHost* scripts_ = nullptr;
  ConditionState conditions_;
  EffectRunner effects_;
};

}  // namespace quenlor
