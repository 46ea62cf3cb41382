/*
 * Evaluates conditions on direct relations between words, abstract traits and the aspects of
 * environment objects. Each evaluator takes its words from the KindCall, asks inferRelation or
 * scans the agent's tables, and appends to the set's results list, where a single 0 fails the
 * whole set. Only kindDirectRelation uses the inference cache kept in the condition state; the
 * others read the tables afresh on each call. kindObjectIsTrait may append several values, or
 * none, which leaves the condition neutral.
 */
#include "engine/conditions/direct.hpp"

#include "core/print_notation.hpp"
#include "engine/conditions/evaluate.hpp"
#include "engine/conditions/kind_support.hpp"
#include "engine/inference/direct_comparative.hpp"

namespace quenlor {

using namespace conditions;

namespace {

constexpr std::int64_t kVoidTrait = 24;

// An environment element's aspect index and degree: {aspect index, degree}.
Value elementAspect(const Value& element) { return field(field(element, 3), 1); }
Value elementDegree(const Value& element) { return field(field(element, 3), 2); }

}  // namespace

void kindDirectRelation(KindCall& call) {
  // Asking changes nothing, so a closed switch need not ask at all.
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  std::int64_t relation = call.code - 18;  // 19..23 ask the relation codes 1..5
  Value words = Value::list({call.required[0], call.required[1]});
  std::int64_t answer = inferRelation(call.agent(), relation, words, &call.ctx.state.inference);
  call.append(truth(answer != 0));
}

void kindIsAbstractTrait(KindCall& call) {
  call.appendGated(truth(findByField(call.table(TableId::AbstractLogic), call.required[0], Value(1)) != 0));
}

void kindIsObjectAspect(KindCall& call) {
  const Value& environment = call.table(TableId::Environment);
  // Resolved to the form elements store, so plain equality finds a match: part 2 of title 5 gives
  // {2, 5}, an omitted part gives 5 alone.
  Value ref = resolveAspectRef(call.table(TableId::AspectualLogic), Value::list({call.optional[0], call.required[1]}));
  std::int64_t aspect = vocabularyIndex(call, call.required[0]);
  const Value& object = call.required[2];
  bool found = false;
  // Index 0 means the word is not in the Vocabulary, so no element may match it.
  if (aspect) {
    for (const Value& element : environment) {
      // The degree is not read here.
      if (fieldIs(element, 1, object) && fieldIs(element, 2, ref) && elementAspect(element) == Value(aspect)) {
        found = true;
        break;
      }
    }
  }
  call.appendGated(truth(found));
}

void kindObjectIsTrait(KindCall& call) {
  const Value& abstract = call.table(TableId::AbstractLogic);
  if (abstract.empty() || !call.on(FilterItem::AbstractLogic)) {
    call.append(Value(0));
    return;
  }
  const Value &object = call.required[0], &trait = call.required[1];
  Value traits = Value::list();
  for (const Value& entry : abstract)
    if (fieldIs(entry, 1, trait)) traits.push(entry);
  Value elements = Value::list();
  const Value& environment = call.table(TableId::Environment);
  // With this switch off the list stays empty, and the check below then answers 0.
  if (!environment.empty() && call.on(FilterItem::Environment))
    for (const Value& element : environment)
      if (fieldIs(element, 1, object)) elements.push(element);
  if (elements.empty() || traits.empty()) {
    call.append(Value(0));
    return;
  }
  // Every element that carries an aspect named by a trait entry is judged
  // against that entry's degree; elements with other aspects append nothing.
  for (const Value& entry : traits) {
    Value a = Value(vocabularyIndex(call, field(entry, 2)));
    Value d = toNumber(field(entry, 4));
    bool isVoid = field(entry, 3) == Value(kVoidTrait);
    bool noDegree = d == Value(0);
    for (const Value& element : elements) {
      // An unknown aspect word fails the set, with one 0 per element of the object.
      if (a == Value(0)) {
        call.append(Value(0));
        continue;
      }
      if (elementAspect(element) != a) continue;
      Value e = elementDegree(element);
      // Both limits are strict: against degree 5, a void entry holds for 4, another kind for 6,
      // and neither for 5. With degree 0, void always fails and the others always hold.
      if (isVoid)
        call.append(truth(!noDegree && numberLess(e, d)));
      else
        call.append(truth(noDegree || numberGreater(e, d)));
    }
  }
}

}  // namespace quenlor
