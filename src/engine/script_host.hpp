#pragma once
// What the logic engine needs of the script engine: running the script that a
// condition set or an effect set holds in place of its list when its name
// begins with "~~~". The script layer sits above the engine and implements
// this interface; the engine only ever sees the interface.
//
// Each call is a complete nested run: a script that was already running gets
// its place back afterwards, and a fault inside the script ends only this run.

#include "core/value.hpp"

namespace quenlor {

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

}  // namespace quenlor
