#include "engine/conditions/quantum_relational.hpp"

#include <vector>

#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// A field "given" in kinds 60 and 67: a text of at least one character.
bool textGiven(const Value& v) { return v.isList() && !v.empty(); }

// Kinds 61 to 65: an optional argument left blank (or a number) asks nothing.
bool blankOrEqual(const Value& argument, const Value& stored) { return isBlank(argument) || argument == stored; }

// The value of a quantum record that kinds 61 to 65 compare. Only the flux
// amount is read as a number first; the others match only when stored as one.
Value quantumValue(const Value& record, std::int64_t code) {
  Value chance = field(record, 3), timing = field(record, 4);
  switch (code) {
    case 61: return field(chance, 1);
    case 62: return field(timing, 1);
    case 63: return field(timing, 2);
    case 64: return field(timing, 3);
    default: return toNumber(field(chance, 3));
  }
}

Value aspectOf(const Value& element) { return field(field(element, 3), 1); }
Value degreeOf(const Value& element) { return field(field(element, 3), 2); }

bool codeIs(const Value& code, std::int64_t wanted) { return numberEquals(code, Value(wanted)); }

// Kind 67: the element carries the entry's aspect a at a degree that stands
// to the parameter as the entry's code says.
bool aspectFormMatches(const Value& entry, std::int64_t a, const Value& element) {
  if (!a || !(aspectOf(element) == Value(a))) return false;
  Value degree = degreeOf(element), p = field(entry, 4), code = field(entry, 2);
  if (codeIs(code, 12)) return numberGreater(degree, p);
  if (codeIs(code, 13)) return numberEquals(degree, p);
  if (codeIs(code, 14)) return numberLess(degree, p);
  return false;
}

// Kind 68: Y's degree against X's, with the entry's parameter as the margin.
bool descriptionHolds(const Value& code, const Value& y, const Value& x, double p) {
  if (!y.isNumber() || !x.isNumber()) return false;
  if (codeIs(code, 13)) return y == x;
  if (codeIs(code, 15)) return y.asDouble() >= x.asDouble() - p;
  if (codeIs(code, 16)) return y.asDouble() <= x.asDouble() + p;
  return false;
}

std::vector<Value> withAspect(const std::vector<Value>& elements, const Value& aspect) {
  std::vector<Value> kept;
  if (!aspect.isNumber() || aspect == Value(0)) return kept;
  for (const Value& e : elements)
    if (aspectOf(e) == aspect) kept.push_back(e);
  return kept;
}

}  // namespace

void kindIsQuantumAspect(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  const Value& aspect = call.required[0];
  const Value& part = call.optional[0];
  const Value& title = call.optional[1];
  bool byPart = textGiven(part), byTitle = textGiven(title);
  std::int64_t position = 0;
  for (const Value& record : call.table(TableId::QuantumLogic)) {
    ++position;
    if (!fieldIs(record, 1, aspect)) continue;
    Value where = field(record, 2);  // {title, part}
    if (byTitle && !fieldIs(where, 1, title)) continue;
    if (byPart && !fieldIs(where, 2, part)) continue;
    // Asked by aspect alone, the answer is where the aspect stands.
    call.append(byPart || byTitle ? Value(1) : Value(position));
    return;
  }
  call.append(Value(0));
}

void kindQuantumValue(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  Value wanted = toNumber(call.required[0]);
  bool fits = false;
  // Every record of that value answers in turn, so the last one in table
  // order decides: a later record of the same value for another aspect
  // takes back what an earlier one answered.
  for (const Value& record : call.table(TableId::QuantumLogic)) {
    if (!numberEquals(quantumValue(record, call.code), wanted)) continue;
    Value where = field(record, 2);
    fits = blankOrEqual(call.optional[0], field(record, 1)) && blankOrEqual(call.optional[1], field(where, 1)) &&
           blankOrEqual(call.optional[2], field(where, 2));
  }
  call.append(truth(fits));
}

void kindIsRelationalAspect(KindCall& call) {
  bool result = false;
  const Value& relational = call.table(TableId::RelationalLogic);
  const Value& environment = call.table(TableId::Environment);
  const Value& vocabulary = call.table(TableId::Vocabulary);
  std::int64_t relationalAspect = findByKey(vocabulary, call.required[1]);
  if (call.gateOpen() && relationalAspect && !relational.empty() && !environment.empty()) {
    std::vector<Value> objects;
    for (const Value& e : environment)
      if (fieldIs(e, 1, call.required[0])) objects.push_back(e);
    bool byDegree = textGiven(call.optional[0]);
    Value wantedDegree = byDegree ? toNumber(call.optional[0]) : Value();
    for (const Value& entry : relational) {
      if (result) break;
      if (!field(entry, 4).isNumber() || !(field(field(entry, 3), 1) == Value(relationalAspect))) continue;
      std::int64_t a = findByKey(vocabulary, toLowerCase(field(entry, 1)));
      bool matched = false;
      for (const Value& e : objects)
        if ((matched = aspectFormMatches(entry, a, e))) break;
      if (matched) result = !byDegree || numberEquals(wantedDegree, toNumber(field(field(entry, 3), 2)));
    }
  }
  call.append(truth(result));
}

void kindIsDescription(KindCall& call) {
  bool result = false;
  if (call.gateOpen()) {
    std::vector<Value> entries, xs, ys;
    for (const Value& entry : call.table(TableId::RelationalLogic))
      if (field(entry, 4).isList() && fieldIs(entry, 1, call.required[1])) entries.push_back(entry);
    for (const Value& e : call.table(TableId::Environment)) {
      if (fieldIs(e, 1, call.required[0]))
        xs.push_back(e);
      else if (fieldIs(e, 1, call.required[2]))
        ys.push_back(e);
    }
    for (std::size_t k = entries.size(); k-- > 0 && !result;) {
      const Value& entry = entries[k];
      Value aspects = field(entry, 3), code = field(entry, 2);
      // Crosswise: the Y elements are kept by the aspect entered as X's and
      // the X elements by the one entered as Y's.
      std::vector<Value> keptY = withAspect(ys, field(aspects, 1));
      std::vector<Value> keptX = withAspect(xs, field(aspects, 2));
      Value p = toNumber(field(entry, 4));  // "Any" reads as 0
      double margin = p.isNumber() ? p.asDouble() : 0.0;
      for (const Value& y : keptY) {
        for (const Value& x : keptX)
          if ((result = descriptionHolds(code, degreeOf(y), degreeOf(x), margin))) break;
        if (result) break;
      }
    }
  }
  call.append(truth(result));
}

}  // namespace quenlor
