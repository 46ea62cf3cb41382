#pragma once
// What the native command families share: their back ends and the reading
// of address arguments.

#include <cstdint>

#include "script/engine/script_engine.hpp"
#include "script/services/native_services.hpp"

namespace quenlor::script {

// The engine's native back ends; faults the line when it has none.
NativeServices* nativeServices(ScriptEngine& engine);

// An address: a whole number (a fraction dropped). Faults for a list.
bool addressArgument(ScriptEngine& engine, const Value& v, std::uint64_t& out, const char* what);

}  // namespace quenlor::script
