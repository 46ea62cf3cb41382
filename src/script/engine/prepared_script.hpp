#pragma once
// A compiled script resolved against the engine: each line knows its command
// routine, each "$" argument its variable, and each label its line, so that
// running a line looks nothing up by name. Words used as result names or
// labels are resolved on first use and remembered on the line.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/value.hpp"
#include "script/engine/script_engine.hpp"

namespace quenlor::script {

inline constexpr std::int32_t kUnresolved = -2;
inline constexpr std::int32_t kNoLabel = -1;

struct ArgSlot {
  std::int32_t ref = -1;                       // variable read by a "$" argument
  mutable std::int32_t nameId = kUnresolved;   // the word as a variable name
  mutable bool usualSpelling = false;          // the word is spelt as nameId's usual name
  mutable std::int32_t target = kUnresolved;   // the word as a label: next line to run
};

struct PreparedLine {
  Value label;
  Value keyword;
  std::vector<Value> args;
  std::vector<ArgSlot> slots;
  std::vector<std::uint8_t> refs;  // positions of the "$" arguments
  ScriptCommand fn = nullptr;      // nullptr: the line does nothing
  int argCount = 0;
  const char* compileFault = nullptr;
};

struct PreparedScript {
  std::vector<PreparedLine> lines;
  // First line carrying each label -> index of the next line to run.
  std::unordered_map<Value, std::int32_t, ValueHash> labels;

  std::int32_t labelTarget(const Value& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? kNoLabel : it->second;
  }
};

}  // namespace quenlor::script
