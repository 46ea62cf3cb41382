#pragma once
// The script engine as the logic engine's ScriptHost: runs the script of a
// condition set or an effect set whose name begins with "~~~".
//
// Each call is a nested run: a script that is running (one that asked for the
// condition, say) gets its script and line counter back afterwards and its
// variables emptied. A fault or STOPSCRIPT inside ends only this run; a
// condition script that faulted does not hold.

#include "core/value.hpp"
#include "engine/script_host.hpp"

namespace quenlor {

class ScriptEngine;

class EngineScriptHost final : public ScriptHost {
 public:
  explicit EngineScriptHost(ScriptEngine& engine) : engine_(engine) {}
  bool conditionHolds(const Value& scriptText) override;
  void runEffect(const Value& scriptText) override;

 private:
  ScriptEngine& engine_;
};

}  // namespace quenlor
