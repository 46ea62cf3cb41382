#include "core/logic_records.hpp"

#include <string_view>

#include "core/code_tables.hpp"
#include "core/logic_entries.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"

namespace quenlor {

namespace {

// A 1-based position as the tables count: the whole part of a number; a list
// is no position.
std::int64_t positionOf(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

bool isPositionIn(const Value& list, std::int64_t p) {
  return list.isList() && p >= 1 && static_cast<std::uint64_t>(p) <= list.size();
}

// The inner list at field (1-based) of record, for changing in place; nullptr
// when the record is too short or the field is not a list. Unshares the path.
Value* innerList(Value& record, std::size_t field) {
  if (!record.isList() || record.size() < field) return nullptr;
  Value* inner = record.mutableAt(field - 1);
  return inner && inner->isList() ? inner : nullptr;
}

// The record at 1-based position p of table, for changing in place.
Value* recordAt(Value& table, std::int64_t p) {
  if (!isPositionIn(table, p)) return nullptr;
  return table.mutableAt(static_cast<std::size_t>(p - 1));
}

// The units of the record at position p (field 2), read only; {} when absent.
Value unitsOf(const Value& table, std::int64_t p) {
  Value units = table.at1(p).at1(2);
  return units.isList() ? units : Value::list();
}

bool isText(const Value& v) { return v.isList(); }

bool textEquals(const Value& text, std::string_view expected) {
  if (!text.isList() || text.size() != expected.size()) return false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (text[i] != Value(static_cast<unsigned char>(expected[i]))) return false;
  }
  return true;
}

// The first unit (1-based) of units whose position field equals p; 0 when none.
std::size_t firstUnitWithPosition(const Value& units, const Value& p) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].at1(1) == p) return i + 1;
  }
  return 0;
}

// A learned word's Vocabulary position.
Value learnWord(Value& vocabulary, const Value& word) { return Value(learnValue(vocabulary, word)); }

}  // namespace

// --- aspectual titles, parts and aspects ---

Value addTitleRecord(Value aspectualLogic, const Value& title) {
  if (findTitle(aspectualLogic, title) != 0) return aspectualLogic;
  aspectualLogic.push(Value::list({title, Value::list(), Value::list()}));
  return aspectualLogic;
}

Value removeTitleRecord(Value aspectualLogic, const Value& position) {
  // A position from a saved rule may be stale: only a real position removes.
  if (!isPositionIn(aspectualLogic, positionOf(position))) return aspectualLogic;
  return clearSeq(std::move(aspectualLogic), position);
}

std::int64_t findPart(const Value& aspectualLogic, const Value& titlePosition, const Value& part) {
  std::int64_t t = positionOf(titlePosition);
  if (!isPositionIn(aspectualLogic, t)) return 0;
  return findByField(aspectualLogic.at1(t).at1(3), part, Value(1));
}

Value addPartRecord(Value aspectualLogic, const Value& titlePosition, const Value& part) {
  std::int64_t t = positionOf(titlePosition);
  if (!isPositionIn(aspectualLogic, t) || findPart(aspectualLogic, titlePosition, part) != 0) {
    return aspectualLogic;
  }
  Value* parts = innerList(*recordAt(aspectualLogic, t), 3);
  if (parts) parts->push(Value::list({part, Value::list()}));
  return aspectualLogic;
}

Value removePartRecord(Value aspectualLogic, const Value& titlePosition, const Value& part) {
  std::int64_t k = findPart(aspectualLogic, titlePosition, part);
  if (k == 0) return aspectualLogic;
  Value* parts = innerList(*recordAt(aspectualLogic, positionOf(titlePosition)), 3);
  if (parts) parts->erase(static_cast<std::size_t>(k - 1));
  return aspectualLogic;
}

std::int64_t findAspect(const Value& vocabulary, const Value& aspects, const Value& aspect) {
  Value key = isText(aspect) ? Value(findByKey(vocabulary, aspect)) : aspect;
  if (!aspects.isList() || aspects.empty() || key == Value(0)) return 0;
  return findByField(aspects, key, Value(1));
}

Value addAspect(const Value& vocabulary, Value aspects, const Value& aspectDegree) {
  if (findAspect(vocabulary, aspects, aspectDegree.at1(1)) != 0) return aspects;
  aspects.push(aspectDegree);
  return aspects;
}

Value removeAspect(const Value& vocabulary, Value aspects, const Value& aspect) {
  std::int64_t k = findAspect(vocabulary, aspects, aspect);
  if (k != 0) aspects.erase(static_cast<std::size_t>(k - 1));
  return aspects;
}

// --- fuzzy fields and classes ---

Value addTitledList(Value list, const Value& title) {
  if (findByField(list, title, Value(1)) != 0) return list;
  list.push(Value::list({title, Value::list()}));
  return list;
}

Value addClass(Value classifications, const Value& title) { return addTitledList(std::move(classifications), title); }

Value insertFuzzyUnit(Value& vocabulary, Value fuzzyLogic, const Value& field, const Value& unit, const Value& place) {
  const Value word = isText(unit) ? toLowerCase(unit) : unit;
  const Value g = learnWord(vocabulary, word);  // learned even when nothing is inserted

  const std::int64_t f = findFieldOrClass(fuzzyLogic, field);
  if (f == 0) return fuzzyLogic;
  const Value units = fuzzyLogic.at1(f).at1(2);
  if (!units.isList() || firstUnitWithPosition(units, g) != 0) return fuzzyLogic;

  // A place is a text ("first", "last") or a pair of texts; a text's elements
  // are character codes, a pair's are lists.
  const bool isPair = place.isList() && place.size() == 2 && place[0].isList() && place[1].isList();
  Value newUnits = units;
  if (!isPair && place.isList()) {
    const Value lowered = toLowerCase(place);
    if (textEquals(lowered, "first")) {
      newUnits.insert(0, Value::list({g, 0}));
    } else if (textEquals(lowered, "last")) {
      newUnits.push(Value::list({g, 0}));
    } else {
      return fuzzyLogic;
    }
  } else if (isPair && textEquals(toLowerCase(place[0]), "same as")) {
    const std::int64_t r = findByKey(vocabulary, place[1]);
    if (r == 0 || units.empty()) return fuzzyLogic;
    const std::size_t k = firstUnitWithPosition(units, Value(r));
    if (k == 0) return fuzzyLogic;
    newUnits.insert(k, Value::list({g, 1}));
  } else if (isPair) {
    const std::int64_t a = findByKey(vocabulary, place[0]);
    const std::int64_t b = findByKey(vocabulary, place[1]);
    if (a == 0 || b == 0 || units.empty()) return fuzzyLogic;
    std::size_t between = 0;
    for (std::size_t k = 0; k + 1 < units.size(); ++k) {
      if (units[k].at1(1) == Value(a) && units[k + 1].at1(1) == Value(b)) {
        between = k + 1;
        break;
      }
    }
    if (between == 0) return fuzzyLogic;
    newUnits.insert(between, Value::list({g, 0}));
  } else {
    return fuzzyLogic;
  }
  recordAt(fuzzyLogic, f)->set(1, std::move(newUnits));
  return fuzzyLogic;
}

Value removeFuzzyUnit(const Value& vocabulary, Value fuzzyLogic, const Value& field, const Value& unit) {
  const std::int64_t f = findFieldOrClass(fuzzyLogic, field);
  const std::int64_t w = findByKey(vocabulary, unit);
  if (f == 0 || w == 0) return fuzzyLogic;
  const std::size_t k = firstUnitWithPosition(unitsOf(fuzzyLogic, f), Value(w));
  if (k == 0) return fuzzyLogic;
  innerList(*recordAt(fuzzyLogic, f), 2)->erase(k - 1);
  return fuzzyLogic;
}

Value addClassUnit(Value& vocabulary, Value classifications, const Value& className, const Value& unit) {
  const Value g = learnWord(vocabulary, toLowerCase(unit));  // stays learned whatever follows
  const std::int64_t c = findFieldOrClass(classifications, className);
  if (c == 0) return classifications;
  Value* units = innerList(*recordAt(classifications, c), 2);
  if (!units || findElement(*units, g) != 0) return classifications;
  units->push(g);
  return classifications;
}

Value removeClassUnit(const Value& vocabulary, Value classifications, const Value& className, const Value& unit) {
  if (!classifications.isList() || classifications.empty()) return classifications;
  const std::int64_t c = findFieldOrClass(classifications, className);
  const std::int64_t w = findByKey(vocabulary, unit);
  if (c == 0 || w == 0) return classifications;
  const Value units = unitsOf(classifications, c);
  for (std::size_t i = units.size(); i-- > 0;) {
    if (units[i] == Value(w)) {
      innerList(*recordAt(classifications, c), 2)->erase(i);
      break;
    }
  }
  return classifications;
}

// --- planning and signal files ---

namespace {

// The Planning position that a signal names: a number is a position, a text
// a signal name; 0 when it names no record.
std::int64_t signalPosition(const Value& planning, const Value& signal) {
  if (signal.isNumber()) {
    std::int64_t p = positionOf(signal);
    return isPositionIn(planning, p) ? p : 0;
  }
  return findPlanningSignal(planning, signal);
}

}  // namespace

std::int64_t findConsequence(const Value& planning, const Value& signal, const Value& consequence) {
  const std::int64_t s = signalPosition(planning, signal);
  if (s == 0) return 0;
  return findElement(unitsOf(planning, s), consequence);
}

Value addConsequence(Value planning, const Value& signal, const Value& consequence) {
  // An empty name could never be found again, so the consequence would have
  // no signal to join: nothing is added for it.
  if (signal.isList() && !isGuardedKey(signal)) planning = addKeyIfMissing(std::move(planning), signal);
  const std::int64_t s = signalPosition(planning, signal);
  if (s == 0 || findConsequence(planning, Value(s), consequence) != 0) return planning;
  Value* consequences = innerList(*recordAt(planning, s), 2);
  if (consequences) consequences->push(consequence);
  return planning;
}

Value addSignalFile(Value signalFiles, const Value& path) {
  if (findSignalFile(signalFiles, path) != 0) return signalFiles;
  signalFiles.push(Value::list({path, 0, Value::list(), 0}));
  return signalFiles;
}

Value signalReferenceAfterRemoval(const Value& reference, std::int64_t i) {
  const std::int64_t p = positionOf(reference);
  if (p <= 0 || p < i) return reference;
  return Value(p == i ? std::int64_t{0} : p - 1);
}

bool removePlanningSignal(Value& planning, Value& signalFiles, const Value& position) {
  const std::int64_t i = positionOf(position);
  if (!isPositionIn(planning, i)) return false;
  planning = clearSeq(std::move(planning), Value(i));
  for (std::size_t f = 0, files = signalFiles.size(); f < files; ++f) {
    Value* record = signalFiles.mutableAt(f);
    if (!record || !record->isList() || record->size() < 3 || !(*record)[2].isList()) continue;
    Value affected = (*record)[2];
    bool changed = false;
    for (std::size_t a = 0, n = affected.size(); a < n; ++a) {
      Value* signal = affected.mutableAt(a);
      if (!signal || !signal->isList() || signal->size() < 2) continue;
      Value renumbered = signalReferenceAfterRemoval((*signal)[1], i);
      if (renumbered == (*signal)[1]) continue;
      signal->set(1, renumbered);
      changed = true;
    }
    if (changed) record->set(2, affected);
  }
  return true;
}

// --- conversions ---

Value addConversion(Value& vocabulary, Value conversionalLogic, const Value& record) {
  if (record.isList() && record.size() == 3) {
    const Value words = record[0], more = record[1], plus = record[2];
    // Only the shape the conversion panel builds is understood.
    if (!words.isList() || words.size() != 2 || !more.isList() || more.size() != 2 || !plus.isList() ||
        plus.size() != 2) {
      return conversionalLogic;
    }
    // Pick-list positions become their codes; the entry is built as the
    // conversion statements build it.
    const auto conversion =
        conversionEntry(vocabulary, Value::list({words, Value::list({Value(mlFuncCode(more[0])), more[1]}),
                                                 Value::list({Value(pmFuncCode(plus[0])), plus[1]})}));
    if (!conversion) return conversionalLogic;
    if (findElement(conversionalLogic, *conversion) == 0) conversionalLogic.push(*conversion);
    return conversionalLogic;
  }
  if (!record.isList() || record.size() < 2) return conversionalLogic;

  Value equality = record;
  const Value position = learnWord(vocabulary, record[0]);
  equality.set(0, position);
  equality.set(1, toNumber(record[1]));
  // One equality per word: a word that has one gets the new value.
  const std::int64_t k = findByField(conversionalLogic, position, Value(1));
  if (k != 0) {
    Value* existing = recordAt(conversionalLogic, k);
    if (existing && existing->isList() && existing->size() >= 2) existing->set(1, equality[1]);
  } else if (findElement(conversionalLogic, equality) == 0) {
    conversionalLogic.push(equality);
  }
  return conversionalLogic;
}

}  // namespace quenlor
