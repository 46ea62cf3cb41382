#pragma once
// What the logic engine needs of the script engine: running the script of a
// condition set or an effect set whose name begins with "~~~".
//
// Each call is a nested run: a script that is running (one that asked for the
// condition, say) gets its script and line counter back afterwards and its
// variables emptied. A fault or STOPSCRIPT inside ends only this run.

#include "core/value.hpp"

namespace quenlor {

class ScriptEngine;

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // Runs a condition script; the condition holds when the script leaves the
  // condition result above 0 (RETTRUE) and did not fault. A script that runs
  // neither RETTRUE nor RETFALSE is judged by the result left before it.
  virtual bool conditionHolds(const Value& scriptText) = 0;
  // Runs an effect script; its result is not read.
  virtual void runEffect(const Value& scriptText) = 0;
};

class EngineScriptHost final : public ScriptHost {
 public:
  explicit EngineScriptHost(ScriptEngine& engine) : engine_(engine) {}
  bool conditionHolds(const Value& scriptText) override;
  void runEffect(const Value& scriptText) override;

 private:
  ScriptEngine& engine_;
};

}  // namespace quenlor
