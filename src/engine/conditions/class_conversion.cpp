#include "engine/conditions/class_conversion.hpp"

#include "core/print_notation.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

Value classUnits(const Value& entry) { return field(entry, 2); }

bool classHolds(const Value& entry, std::int64_t index) { return positionOfIndex(classUnits(entry), index) != 0; }

// A conversion's pair {index of X, index of Y}, as opposed to the single
// index of a numeric equality.
bool isConversion(const Value& entry) { return field(entry, 1).isList(); }

}  // namespace

void kindIsClass(KindCall& call) {
  const Value& classes = call.table(TableId::Classifications);
  std::int64_t c = findByField(classes, call.required[0], Value(1));
  if (!c || !call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  const Value& unit = call.optional[0];
  if (isEmpty(unit)) {
    call.append(Value(1));
    return;
  }
  // The unit's place among the class's units counts as holding.
  call.append(Value(positionOfIndex(classUnits(classes.at1(c)), vocabularyIndex(call, unit))));
}

void kindIsClassUnit(KindCall& call) {
  const Value& classes = call.table(TableId::Classifications);
  std::int64_t unit = vocabularyIndex(call, call.required[0]);
  const Value& className = call.optional[0];
  if (isGiven(className)) {
    std::int64_t c = findByField(classes, className, Value(1));
    if (!c || !call.gateOpen()) {
      call.append(Value(0));
      return;
    }
    call.append(Value(positionOfIndex(classUnits(classes.at1(c)), unit)));
    return;
  }
  bool any = false;
  for (const Value& entry : classes) any = any || classHolds(entry, unit);
  call.appendGated(truth(any));
}

void kindInSameClass(KindCall& call) {
  const Value& classes = call.table(TableId::Classifications);
  std::int64_t a = vocabularyIndex(call, call.required[0]);
  std::int64_t b = vocabularyIndex(call, call.required[1]);
  auto both = [&](const Value& entry) { return classHolds(entry, a) && classHolds(entry, b); };
  const Value& className = call.optional[0];
  if (isGiven(className)) {
    std::int64_t c = findByField(classes, className, Value(1));
    if (!c) return;  // an unknown class leaves the condition neutral
    call.appendGated(truth(both(classes.at1(c))));
    return;
  }
  if (classes.empty()) return;
  bool any = false;
  for (const Value& entry : classes) any = any || both(entry);
  call.appendGated(truth(any));
}

void kindIsConversionElement(KindCall& call) {
  std::int64_t x = vocabularyIndex(call, call.required[0]);
  const Value& other = call.optional[0];
  bool named = isGiven(other);
  std::int64_t y = named ? vocabularyIndex(call, other) : 0;
  bool any = false;
  for (const Value& entry : call.table(TableId::ConversionalLogic)) {
    if (any || !x) break;
    if (isConversion(entry)) {
      Value pair = field(entry, 1);
      any = positionOfIndex(pair, x) && (!named || positionOfIndex(pair, y));
    } else {
      // A numeric equality names one word only; it counts when no second word is asked for.
      any = !named && field(entry, 1) == Value(x);
    }
  }
  call.appendGated(truth(any));
}

void kindNumericallyEquals(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  const Value& table = call.table(TableId::ConversionalLogic);
  const Value &r1 = call.required[0], &r2 = call.required[1];
  // The equality must match as a whole: the word's index and the number.
  auto holds = [&](const Value& word, const Value& number) {
    std::int64_t index = vocabularyIndex(call, word);
    return index && findElement(table, Value::list({Value(index), toNumber(number)})) != 0;
  };
  call.append(truth(holds(r2, r1) || holds(r1, r2)));
}

}  // namespace quenlor
