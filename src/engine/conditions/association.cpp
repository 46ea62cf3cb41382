#include "engine/conditions/association.hpp"

#include "engine/conditions/kind_support.hpp"
#include "engine/inference/direct_comparative.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// The relation code that each comparative kind asks, kinds 38 to 43.
constexpr std::int64_t kComparativeRelation[] = {10, 9, 11, 7, 6, 8};

}  // namespace

void kindIsAssociated(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  const Value& pairs = call.table(TableId::AssociativeLogic);
  const Value &a = call.required[0], &b = call.required[1];
  // Association is symmetric, whichever order the pair was entered in.
  bool found = findElement(pairs, Value::list({a, b})) || findElement(pairs, Value::list({b, a}));
  call.append(truth(found));
}

void kindIsRecursiveWord(KindCall& call) {
  call.appendGated(truth(isRecursiveWord(call.table(TableId::RecursiveWords), call.required[0]) != 0));
}

void kindComparative(KindCall& call) {
  std::int64_t relation = kComparativeRelation[call.code - 38];
  Value words = Value::list({call.required[0], call.required[1], call.required[2]});
  // Asked whatever the switch says: the question strengthens its words.
  std::int64_t answer = inferRelation(call.agent(), relation, words, &call.ctx.state.inference);
  call.appendGated(truth(answer != 0));
}

}  // namespace quenlor
