#include "engine/conditions/environment_aspect.hpp"

#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "engine/conditions/evaluate.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

Value elementAspect(const Value& element) { return field(field(element, 3), 1); }
Value elementDegree(const Value& element) { return field(field(element, 3), 2); }

bool objectPresent(const KindCall& call) {
  // An empty name is never found.
  return findByField(call.table(TableId::Environment), call.required[0], Value(1)) != 0;
}

// Kinds 30 and 31: some element of the aspect, the title (and part) and, when
// named, the object, whose degree is over (or under) the threshold.
void degreeTest(KindCall& call, bool over) {
  const Value& environment = call.table(TableId::Environment);
  if (environment.empty() || !call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  std::int64_t aspect = vocabularyIndex(call, call.required[0]);
  if (!aspect) {
    call.append(Value(0));
    return;
  }
  Value ref = resolveAspectRef(call.table(TableId::AspectualLogic), Value::list({call.optional[0], call.required[1]}));
  Value threshold = toNumber(call.required[2]);
  const Value& object = call.optional[1];
  bool found = false;
  for (const Value& element : environment) {
    if (elementAspect(element) != Value(aspect) || !fieldIs(element, 2, ref)) continue;
    Value degree = elementDegree(element);
    if (!(over ? numberGreater(degree, threshold) : numberLess(degree, threshold))) continue;
    if (isGiven(object) && !fieldIs(element, 1, object)) continue;
    found = true;
    break;
  }
  call.append(truth(found));
}

}  // namespace

void kindObjectPresent(KindCall& call) { call.append(truth(call.gateOpen() && objectPresent(call))); }

void kindObjectNotPresent(KindCall& call) { call.append(truth(call.gateOpen() && !objectPresent(call))); }

void kindDegreeOver(KindCall& call) { degreeTest(call, true); }

void kindDegreeUnder(KindCall& call) { degreeTest(call, false); }

void kindIsTitleOfObject(KindCall& call) {
  const Value& environment = call.table(TableId::Environment);
  const Value& titles = call.table(TableId::AspectualLogic);
  if (environment.empty() || !call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  std::int64_t t = findByField(titles, call.required[0], Value(1));
  if (!t) {
    call.append(Value(0));
    return;
  }
  const Value& part = call.optional[0];
  // Without a part only elements of the title itself count; with one, only
  // elements of exactly that part of that title.
  Value ref = isGiven(part) ? Value::list({Value(findPart(titles, Value(t), part)), Value(t)}) : Value(t);
  const Value& object = call.required[1];
  std::int64_t position = 0, found = 0;
  for (const Value& element : environment) {
    ++position;
    if (fieldIs(element, 1, object) && fieldIs(element, 2, ref)) {
      found = position;
      break;
    }
  }
  call.append(Value(found));
}

void kindIsAspectualTitleOfObject(KindCall& call) {
  const Value& environment = call.table(TableId::Environment);
  std::int64_t t = findByField(call.table(TableId::AspectualLogic), call.required[0], Value(1));
  if (!t || !call.on(FilterItem::AspectualLogic) || environment.empty() || !call.on(FilterItem::Environment)) {
    call.append(Value(0));
    return;
  }
  const Value& object = call.required[1];
  // Elements of the title itself and of any of its parts both count; the
  // answer is the place among the object's own elements.
  std::int64_t among = 0, found = 0;
  for (const Value& element : environment) {
    if (!fieldIs(element, 1, object)) continue;
    ++among;
    Value ref = field(element, 2);
    bool ofTitle = ref == Value(t) || (ref.isList() && ref.size() == 2 && ref[1] == Value(t));
    if (ofTitle) {
      found = among;
      break;
    }
  }
  call.append(Value(found));
}

}  // namespace quenlor
