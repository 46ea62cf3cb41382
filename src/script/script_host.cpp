/*
 * Passes scripts to the engine; a condition holds only when its run ends clean with a positive
 * result.
 */
#include "script/script_host.hpp"

#include "script/engine/script_engine.hpp"

namespace quenlor {

bool EngineScriptHost::conditionHolds(const Value& scriptText) {
  bool clean = engine_.runNestedFromHost(scriptText);
  return clean && engine_.conditionResult > 0;
}

void EngineScriptHost::runEffect(const Value& scriptText) { engine_.runNestedFromHost(scriptText); }

}  // namespace quenlor
