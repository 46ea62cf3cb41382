#include "engine/conditions/fuzzy_planning.hpp"

#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// Position of the first record whose field 1 equals name (names compare
// whole, letter case counting); 0 when none.
std::int64_t firstNamed(const Value& list, const Value& name) {
  std::int64_t position = 0;
  for (const Value& record : list) {
    ++position;
    if (fieldIs(record, 1, name)) return position;
  }
  return 0;
}

Value units(const Value& field) { return conditions::field(field, 2); }

// pos(X, f): place of the first unit of the field whose index is x; 0 when
// none (index 0, a word missing from the Vocabulary, is never a unit).
std::int64_t unitPosition(const Value& field, std::int64_t x) {
  if (!x) return 0;
  std::int64_t position = 0;
  for (const Value& unit : units(field)) {
    ++position;
    if (fieldIs(unit, 1, Value(x))) return position;
  }
  return 0;
}

// The two forms of kinds 52 to 55: the named field's answer, or the position
// of the first field whose answer is non-zero.
template <class Answer>
void fieldTest(KindCall& call, Answer answer) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  const Value& fields = call.table(TableId::FuzzyLogic);
  const Value& name = call.optional[0];
  if (isGiven(name)) {
    std::int64_t f = firstNamed(fields, name);
    call.append(f ? answer(fields.at1(f)) : Value(0));
    return;
  }
  std::int64_t position = 0;
  for (const Value& field : fields) {
    ++position;
    if (answer(field) != Value(0)) {
      call.append(Value(position));
      return;
    }
  }
  call.append(Value(0));
}

struct UnitPair {
  std::int64_t a, b;
};

UnitPair unitWords(const KindCall& call) {
  return {vocabularyIndex(call, call.required[0]), vocabularyIndex(call, call.required[1])};
}

// Kind 56 for one field: same value only between neighbours, the later one
// carrying the flag.
Value sameValue(const Value& field, UnitPair w) {
  std::int64_t a = unitPosition(field, w.a), b = unitPosition(field, w.b);
  if (!a || !b) return Value(0);
  if (a == b + 1) return numberOrZero(conditions::field(units(field).at1(a), 2));
  if (a == b - 1) return numberOrZero(conditions::field(units(field).at1(b), 2));
  return Value(0);
}

}  // namespace

void kindIsField(KindCall& call) {
  call.appendGated(Value(firstNamed(call.table(TableId::FuzzyLogic), call.required[0])));
}

void kindIsFuzzyUnit(KindCall& call) {
  std::int64_t x = vocabularyIndex(call, call.required[0]);
  bool named = isGiven(call.optional[0]);
  fieldTest(call, [&](const Value& field) {
    std::int64_t pos = unitPosition(field, x);
    // The named field answers the unit's place; across fields only whether it has it.
    return Value(named ? pos : (pos ? 1 : 0));
  });
}

void kindInSameField(KindCall& call) {
  UnitPair w = unitWords(call);
  fieldTest(call, [&](const Value& field) { return truth(unitPosition(field, w.a) && unitPosition(field, w.b)); });
}

void kindComesBefore(KindCall& call) {
  UnitPair w = unitWords(call);
  fieldTest(call, [&](const Value& field) {
    std::int64_t a = unitPosition(field, w.a), b = unitPosition(field, w.b);
    return truth(a && a < b);
  });
}

void kindComesAfter(KindCall& call) {
  UnitPair w = unitWords(call);
  fieldTest(call, [&](const Value& field) {
    std::int64_t a = unitPosition(field, w.a), b = unitPosition(field, w.b);
    return truth(b && b < a);
  });
}

void kindIsSameValue(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  UnitPair w = unitWords(call);
  const Value& fields = call.table(TableId::FuzzyLogic);
  const Value& name = call.optional[0];
  if (isGiven(name)) {
    std::int64_t f = firstNamed(fields, name);
    call.append(f ? sameValue(fields.at1(f), w) : Value(0));
    return;
  }
  std::int64_t count = 0;
  for (const Value& field : fields)
    if (sameValue(field, w) == Value(1)) ++count;
  call.append(Value(count));
}

void kindIsPlanningSignal(KindCall& call) {
  call.appendGated(Value(firstNamed(call.table(TableId::Planning), call.required[0])));
}

}  // namespace quenlor
