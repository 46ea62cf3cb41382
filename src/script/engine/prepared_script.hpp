#pragma once
// A compiled script resolved against the engine: each line knows its command
// routine, each "$" argument and each word its variable slot in the script,
// and each label its line, so that running a line looks nothing up by name.
// Words used as labels are resolved on first use and remembered on the line,
// and so is the script that a RUNPROC, FUNCRES, LOOP or RUNSCRIPT line ran.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/value.hpp"
#include "script/engine/script_engine.hpp"

namespace quenlor::script {

// What a line ran last: the script text (or the stored list and the name it
// was found under) and the prepared script, reused while they are unchanged.
// The values are kept, so a list changed since is another list.
struct RunCache {
  Value list;  // the stored scripts searched (RUNPROC, FUNCRES)
  Value key;   // the name searched, or the text run
  bool found = false;
  Value text;  // the text found
  ScriptRef script;
  std::uint64_t generation = 0;  // the engine's compiled scripts it was made with
};

// A "$" argument: its position on the line and the slot it reads.
struct RefSlot {
  std::uint8_t pos;
  std::int32_t slot;
};

// What running a line reads comes first, so that it shares as few cache
// lines as it can.
struct PreparedLine {
  // What the interpreter calls: fn, or a routine that stops the script when
  // the line cannot run (a compile fault, too few arguments).
  ScriptCommand call = nullptr;
  bool inPlace = false;  // the call takes callArgs: no "$" argument, or borrows
  bool borrows = false;  // fn reads its arguments first: "$" arguments are the variables
  int argCount = 0;
  std::vector<RefSlot> refs;  // the "$" arguments
  CommandArgs callArgs;       // over argPtrs, for the calls that use them
  // &args[i], handed to the command as they are when no "$" is among them
  // (a line of more arguments runs no command). When the command reads its
  // arguments first, the interpreter points the "$" places at the running
  // frame's variables before each call; a nested run of the same line may
  // point them elsewhere, but only once the command is done reading.
  mutable std::array<const Value*, kMaxScriptArgs> argPtrs{};
  std::vector<ArgSlot> slots;
  mutable std::unique_ptr<RunCache> run;
  ScriptCommand fn = nullptr;  // the keyword's routine; nullptr: the line does nothing
  const char* compileFault = nullptr;
  Value label;
  Value keyword;
  std::vector<Value> args;
};

struct PreparedScript {
  std::vector<PreparedLine> lines;
  // First line carrying each label -> index of the next line to run.
  std::unordered_map<Value, std::int32_t, ValueHash> labels;
  // The variable names the script spells (lower-cased) -> slot, and each
  // slot's name as the script first spells it.
  std::unordered_map<Value, std::int32_t, ValueHash> slots;
  std::vector<Value> slotNames;
  // Held by the engine's caches, line caches and the runs that use it; one
  // thread runs scripts.
  mutable std::uint32_t refs = 0;

  std::int32_t labelTarget(const Value& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? kNoLabel : it->second;
  }
  std::int32_t slotOf(const Value& lowerCasedName) const {
    auto it = slots.find(lowerCasedName);
    return it == slots.end() ? kNoSlot : it->second;
  }
  // Forgets what the lines ran, so that scripts that ran each other do not
  // keep each other alive.
  void forgetRuns() const {
    for (const PreparedLine& l : lines)
      if (l.run) *l.run = RunCache();
  }
};

inline void retainScript(const PreparedScript* s) noexcept { ++s->refs; }
inline void releaseScript(const PreparedScript* s) noexcept {
  if (--s->refs == 0) delete s;
}

}  // namespace quenlor::script
