/*
 * Answers the memory-unit and emotion-level kinds from the agent's own state. Memory codes become
 * flags that choose the stores to search and whether degree counts. Emotion codes are split by
 * division into an emotion and a comparison, so their numbering must stay dense.
 */
#include "engine/conditions/memory_emotion.hpp"

#include "core/print_notation.hpp"
#include "engine/conditions/kind_support.hpp"
#include "engine/queries/memory_units.hpp"

namespace quenlor {

using namespace conditions;

namespace {

struct MemoryKind {
  bool shortTerm, longTerm, degree;
};

MemoryKind memoryKindFor(std::int64_t code) {
  switch (code) {
    case 128: return {true, false, false};
    case 129: return {false, true, false};
    case 130: return {true, true, false};
    case 131: return {true, false, true};
    case 132: return {false, true, true};
    default: return {true, true, true};  // 133
  }
}

// The emotion's current level: element 1 of its {current, previous} pair.
Value currentLevel(const Agent& agent, std::int64_t code) {
  const Value* pairs[] = {&agent.happy, &agent.sad, &agent.fear, &agent.anger, &agent.stress};
  // Codes run in threes from 135: 143 gives 8 / 3 = 2, fear. A code above 149 would index past the
  // five pairs.
  const Value& pair = *pairs[(code - 135) / 3];
  return field(pair, 1);
}

}  // namespace

void kindIsMemoryUnit(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  MemoryKind kind = memoryKindFor(call.code);
  // For 130 and 133 a short-term hit skips the long-term search.
  bool found = (kind.shortTerm && queryMemoryUnit(call.agent(), call.arguments, MemoryStore::ShortTerm, kind.degree)) ||
               (kind.longTerm && queryMemoryUnit(call.agent(), call.arguments, MemoryStore::LongTerm, kind.degree));
  call.append(truth(found));
}

void kindEmotionLevel(KindCall& call) {
  Value level = currentLevel(call.agent(), call.code);
  Value n = toNumber(call.required[0]);
  bool result;
  switch ((call.code - 135) % 3) {
    case 0: result = numberGreater(level, n); break;
    case 1: result = numberEquals(level, n); break;
    default: result = numberLess(level, n); break;
  }
  call.appendGated(truth(result));
}

}  // namespace quenlor
