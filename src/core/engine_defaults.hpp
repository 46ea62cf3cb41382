#pragma once
// Engine values that live for the whole run and are never saved: the two
// flags that couple the timer tick with the reply markers and the
// inductive-learning matcher, and the reference of the clean-up routine that
// every language-map update runs. STMR's start value is the agent's
// (kStartSTMR in core/agent.hpp); the rules for editing it are here.

#include <optional>
#include <string>
#include <string_view>

#include "core/log.hpp"
#include "core/value.hpp"

namespace quenlor {

class RoutineRegistry;

inline constexpr std::string_view kCleanUpRoutineName = "dCL";

struct EngineDefaults {
  // 1 once a "(luser)" marker took a word of the last input; the input is
  // emptied at the end of the next timer tick.
  int lastInputUsed = 0;
  // 1 once a tick saw "&Inductive Learning" checked: the matcher then also
  // tries the custom functions. Nothing sets it back.
  int matchCustomFunctions = 0;
  // Routine id of dCL, resolved by name at start-up; 0 until then.
  int dCLRoutineId = 0;
  // The ConceptualLogic variants whose parameter a reply marker filled in
  // from conversation (Add Variant). Kept beside the table, never saved,
  // emptied when the agent is replaced; typed words never decide a path.
  Value conversationVariants = Value::list();
};

// Marks the variant as stored from conversation (filled) or from typed or
// chosen fields (not filled: any mark goes).
void markConversationVariant(EngineDefaults& engine, const Value& variant, bool filled);
// True when the variant record carries the conversation mark.
bool isConversationVariant(const EngineDefaults& engine, const Value& variant);

// Start-up: looks the clean-up routine up by name. False when it is not
// registered (the id stays 0 and callers then run nothing).
bool resolveEngineRoutines(EngineDefaults& engine, const RoutineRegistry& routines);

// Early in every tick: a checked "&Inductive Learning" turns the custom
// function matching on for the rest of the run; unchecked changes nothing.
void noteInductiveLearningTick(EngineDefaults& engine, bool inductiveLearningChecked);

// Last step of every tick: when a marker used the last input, logs
// "Clear Keyword - Last Input\n", empties lastInput and clears the flag.
// Returns true when it did.
bool clearUsedLastInput(EngineDefaults& engine, Value& lastInput, RecorderLog& log, const Clock& clock);

// "&Set" of the sweep rate: the box text read as a number; a non-zero number
// (integer or real, negative too) is the new STMR. Zero, an empty box or a
// text that is no number gives nothing.
std::optional<Value> acceptSweepRate(std::string_view boxText);
// STMR as the sweep-rate box shows it ("%.10g").
std::string sweepRateText(const Value& stmr);

}  // namespace quenlor
