/*
 * Answers questions about the variant records in ConceptualLogic by walking the table in order and
 * appending one result per call. Title and type questions compare fields directly, while the two
 * parameter questions hand a matching test to a shared search. The results differ in meaning: some
 * are a truth value, one is the stored type, and the searches give a place counted from 1, with 0
 * for no match.
 */
#include "engine/conditions/variant.hpp"

#include "core/print_notation.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

constexpr std::int64_t kTextVariant = 0;
constexpr std::int64_t kValueVariant = 1;

bool typeIs(const Value& record, std::int64_t type) { return fieldIs(record, 2, Value(type)); }

// Kinds 48 and 49: the records of the variant named in optional 1 (every
// record when it is empty), and the place among them of the first whose
// parameter matches.
template <class Matches>
void parameterTest(KindCall& call, Matches matches) {
  const Value& variants = call.table(TableId::ConceptualLogic);
  if (variants.empty() || !call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  const Value& title = call.optional[0];
  std::int64_t among = 0, found = 0;
  for (const Value& record : variants) {
    if (isGiven(title) && !fieldIs(record, 1, title)) continue;
    ++among;
    if (matches(record)) {
      found = among;
      break;
    }
  }
  call.append(Value(found));
}

}  // namespace

void kindIsVariantTitle(KindCall& call) {
  bool any = false;
  for (const Value& record : call.table(TableId::ConceptualLogic)) any = any || fieldIs(record, 1, call.required[0]);
  call.appendGated(truth(any));
}

void kindIsValueVariant(KindCall& call) {
  // Only the first record of the title is consulted; its type is the answer.
  for (const Value& record : call.table(TableId::ConceptualLogic)) {
    if (!fieldIs(record, 1, call.required[0])) continue;
    call.appendGated(numberOrZero(field(record, 2)));
    return;
  }
  // No record bears the title, or the table is empty.
  call.append(Value(0));
}

void kindIsTextVariant(KindCall& call) {
  const Value& variants = call.table(TableId::ConceptualLogic);
  if (variants.empty() || !call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  // The place counts only records of this title: types 1, 1, 0 under it give 3, wherever they lie
  // in the table.
  std::int64_t among = 0, found = 0;
  for (const Value& record : variants) {
    if (!fieldIs(record, 1, call.required[0])) continue;
    ++among;
    if (typeIs(record, kTextVariant)) {
      found = among;
      break;
    }
  }
  call.append(Value(found));
}

void kindIsValueVariantParameter(KindCall& call) {
  Value value = toNumber(call.required[0]);
  parameterTest(call, [&](const Value& record) {
    // The type is tested first, so a text variant's parameter is never compared as a number.
    return typeIs(record, kValueVariant) && numberEquals(field(record, 3), value);
  });
}

void kindIsTextVariantParameter(KindCall& call) {
  const Value& text = call.required[0];
  parameterTest(call, [&](const Value& record) {
    // A record without a third field matches nothing, not even an empty text.
    return typeIs(record, kTextVariant) && hasField(record, 3) && field(record, 3) == text;
  });
}

}  // namespace quenlor
