/*
 * Ties the condition check, the Omega pass and the effect runner to one workbench and
 * conversation, and offers them as named routines. The Omega pass goes through the same
 * ConditionsAreMet and the same effect runner as the routines called by name, so both ways use one
 * script host and one condition state. The registered closures hold this object's address, so it
 * must stay alive for as long as they can be called.
 */
#include "engine/omega/logic_routines.hpp"

#include "core/workbench.hpp"
#include "dialogue/session.hpp"
#include "engine/conditions/evaluate.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/omega/activate_omega.hpp"

namespace quenlor {

LogicRoutines::LogicRoutines(Workbench& workbench, DialogueSession& session, platform::ProcessRunner& processes)
    : workbench_(workbench), session_(session), effects_(workbench, processes) {}

// The host is kept twice: scripts_ goes into each condition context, while the effect runner holds
// its own pointer. Both must change together.
void LogicRoutines::setScriptHost(ScriptHost* scripts) {
  scripts_ = scripts;
  effects_.setScriptHost(scripts);
}

// Only the engine's address is captured, so the engine must outlive its use by the effect runner.
void LogicRoutines::connectInternalFunctions(InternalFunctions& engine) {
  InternalFunctions* e = &engine;
  effects_.setCustomFunctions([e](const Value& record) { e->performInternalFunctions(record); });
}

std::int64_t LogicRoutines::ConditionsAreMet(const Value& names) {
  // Built anew on each call, so within one Omega pass a later entry is tested against what earlier
  // effect sets left behind.
  MarkerContext markers = markerContext(workbench_, session_);
  ConditionContext ctx{workbench_.agent, session_.filters, session_.inputBox, markers, scripts_, conditions_};
  // The qualifier reaches the free function; the bare name would find this one-argument member.
  return quenlor::ConditionsAreMet(names, ctx);
}

void LogicRoutines::ActivateOmega() {
  OmegaRoutines routines{[this](const Value& names) { return ConditionsAreMet(names); },
                         [this](const Value& names) { effects_.RunAssociatedEffects(names); }};
  quenlor::ActivateOmega(workbench_, routines);
}

void LogicRoutines::registerRoutines(RoutineRegistry& routines) {
  routines.add(kConditionsAreMetRoutine,
               Routine([this](const Value& args) { return Value(ConditionsAreMet(args[0])); }));
  routines.add(kRunAssociatedEffectsRoutine, Routine([this](const Value& args) {
                 effects_.RunAssociatedEffects(args[0]);
                 return Value(0);
               }));
  routines.add(kRunCustomActionRoutine, Routine([this](const Value& args) {
                 effects_.runCustomAction(args[0]);
                 return Value(0);
               }));
  routines.add(kExecuteActionRoutine,
               Routine([this](const Value& args) { return Value(effects_.executeAction(args[0])); }));
  routines.add(kActivateOmegaRoutine, Routine([this](const Value&) {
                 ActivateOmega();
                 return Value(0);
               }));
}

}  // namespace quenlor
