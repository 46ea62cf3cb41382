#pragma once
// What the native command families share: their back ends and the reading
// of address arguments.

#include <cstdint>

#include "script/commands/routines.hpp"
#include "script/engine/script_engine.hpp"
#include "script/services/native_services.hpp"

namespace quenlor::script {

// The engine's native back ends; faults the line when it has none.
NativeServices* nativeServices(ScriptEngine& engine);

// An address: a whole number (a fraction dropped). Faults for a list.
bool addressArgument(ScriptEngine& engine, const Value& v, std::uint64_t& out, const char* what);

// needWhole with the integer case, nearly every argument, read in place.
inline bool wholeNumber(ScriptEngine& engine, const Value& v, std::int64_t& out, const char* what) {
  if (v.isInt()) [[likely]] {
    out = v.rawInt();
    return true;
  }
  return needWhole(engine, v, out, what);
}

}  // namespace quenlor::script
