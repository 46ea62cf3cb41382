/*
 * Argument checks shared by the script commands: each one returns true if the value may be used,
 * and otherwise faults the script itself and returns false, so the caller only has to return.
 */
#include <string>

#include "script/commands/routines.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

bool needList(ScriptEngine& engine, const Value& v, const char* what) {
  if (v.isList()) return true;
  engine.fault(std::string(what) + " must be a list or text");
  return false;
}

bool needWhole(ScriptEngine& engine, const Value& v, std::int64_t& out, const char* what) {
  if (wholeArgument(v, out)) return true;
  engine.fault(std::string(what) + " must be a number");
  return false;
}

bool fitsList(ScriptEngine& engine, std::size_t size) {
  if (size <= kMaxScriptListSize) return true;
  engine.fault("list too long");
  return false;
}

// extraLevels is the nesting the caller will add around the element, so it is taken off the limit
// beforehand.
bool fitsDepth(ScriptEngine& engine, const Value& element, int extraLevels) {
  if (!deeperThan(element, kMaxScriptValueDepth - extraLevels)) return true;
  engine.fault("list nested too deeply");
  return false;
}

}  // namespace quenlor::script
