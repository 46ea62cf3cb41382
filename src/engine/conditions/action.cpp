/*
 * Answers conditions by searching a table and appending a truth value to the call. Where an
 * optional title narrows the question, one entry is looked up and tested; without it the table is
 * walked until a record fits. A method that returns without appending leaves the condition
 * neutral, which is not the same as false. Lookups give positions from 1, so 0 means not found.
 */
#include "engine/conditions/action.hpp"

#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// Any record of the list for which the test holds.
template <class Test>
bool anyRecord(const Value& list, Test test) {
  for (const Value& record : list)
    if (test(record)) return true;
  return false;
}

Value titleAspects(const Value& title) { return field(title, 2); }
Value titleParts(const Value& title) { return field(title, 3); }

bool hasAspect(const Value& aspects, std::int64_t index) {
  // A word missing from Vocabulary arrives as index 0 and fails at once, whatever the list holds.
  // With aspects {{12, 3}, {40, 1}}, index 40 is found at position 2, so the answer is true.
  return index && findByField(aspects, Value(index), Value(1)) != 0;
}

// The parts of a title named name (by exact comparison).
template <class Test>
bool anyPartNamed(const Value& title, const Value& name, Test test) {
  return anyRecord(titleParts(title), [&](const Value& part) { return fieldIs(part, 1, name) && test(part); });
}

}  // namespace

void kindIsAction(KindCall& call) {
  const Value& r1 = call.required[0];
  // A blank title gives no answer instead of a false one.
  if (isEmpty(r1)) return;
  call.appendGated(truth(findAction(call.table(TableId::Actions), r1) != 0));
}

void kindIsProgramPath(KindCall& call) {
  const Value& actions = call.table(TableId::Actions);
  const Value &r1 = call.required[0], &o1 = call.optional[0];
  if (isGiven(o1)) {
    std::int64_t a = findAction(actions, o1);
    // An unknown action gives no answer, while a known one with another path gives false.
    if (!a) return;
    call.appendGated(truth(fieldIs(actions.at1(a), 3, r1)));
    return;
  }
  // Every entry takes part: a combination's first sub-action title may match too.
  call.appendGated(truth(anyRecord(actions, [&](const Value& e) { return fieldIs(e, 3, r1); })));
}

void kindIsCommFile(KindCall& call) {
  const Value& actions = call.table(TableId::Actions);
  const Value &r1 = call.required[0], &o1 = call.optional[0];
  if (isGiven(o1)) {
    std::int64_t a = findAction(actions, o1);
    // The named action is judged only while "&Actions" is on; otherwise neutral.
    if (a && call.on(FilterItem::Actions)) call.append(truth(fieldIs(actions.at1(a), 4, r1)));
    return;
  }
  // In a combination, field 4 is the second sub-action title, so {0, "A", "B", "C"} fits "C".
  call.appendGated(truth(anyRecord(actions, [&](const Value& e) { return fieldIs(e, 4, r1); })));
}

void kindIsCombination(KindCall& call) {
  const Value& actions = call.table(TableId::Actions);
  std::int64_t a = findAction(actions, call.required[0]);
  if (!a) return;
  // An unknown title has returned already, so false here means a plain action.
  call.appendGated(truth(fieldIs(actions.at1(a), 1, Value(0))));
}

void kindIsCustomAction(KindCall& call) {
  call.appendGated(truth(findByField(call.table(TableId::CActions), call.required[0], Value(1)) != 0));
}

void kindIsAspectualTitle(KindCall& call) {
  call.appendGated(truth(findByField(call.table(TableId::AspectualLogic), call.required[0], Value(1)) != 0));
}

void kindIsTitleAspect(KindCall& call) {
  const Value& titles = call.table(TableId::AspectualLogic);
  // Looked up once before the walk, since aspects are stored by Vocabulary position and not by
  // text.
  std::int64_t v = vocabularyIndex(call, call.required[0]);
  const Value& o1 = call.optional[0];
  if (isGiven(o1)) {
    std::int64_t t = findByField(titles, o1, Value(1));
    if (t && call.on(FilterItem::AspectualLogic)) call.append(truth(hasAspect(titleAspects(titles.at1(t)), v)));
    return;
  }
  call.appendGated(truth(anyRecord(titles, [&](const Value& title) { return hasAspect(titleAspects(title), v); })));
}

void kindIsPart(KindCall& call) {
  const Value& titles = call.table(TableId::AspectualLogic);
  const Value &r1 = call.required[0], &o1 = call.optional[0];
  if (isGiven(o1)) {
    std::int64_t t = findByField(titles, o1, Value(1));
    if (!t) return;
    call.appendGated(truth(findByField(titleParts(titles.at1(t)), r1, Value(1)) != 0));
    return;
  }
  call.appendGated(
      truth(anyRecord(titles, [&](const Value& title) { return findByField(titleParts(title), r1, Value(1)) != 0; })));
}

void kindIsPartAspect(KindCall& call) {
  const Value& titles = call.table(TableId::AspectualLogic);
  std::int64_t v = vocabularyIndex(call, call.required[0]);
  const Value &part = call.optional[0], &titleName = call.optional[1];
  // The cases below all rest on this test, so a word with index 0 makes them fail or stay neutral,
  // never true.
  auto partHas = [&](const Value& p) { return hasAspect(field(p, 2), v); };
  auto anyPartHas = [&](const Value& title) { return anyRecord(titleParts(title), partHas); };

  if (isEmpty(part) && isEmpty(titleName)) {
    call.appendGated(truth(anyRecord(titles, anyPartHas)));
  } else if (isEmpty(part)) {
    // An unknown title fails here (it is neutral only when a part is named too).
    std::int64_t t = findByField(titles, titleName, Value(1));
    call.appendGated(truth(t && anyPartHas(titles.at1(t))));
  } else if (isEmpty(titleName)) {
    // The part may sit in several titles, and one of them with the aspect is enough.
    call.appendGated(truth(anyRecord(titles, [&](const Value& title) { return anyPartNamed(title, part, partHas); })));
  } else {
    std::int64_t t = findByField(titles, titleName, Value(1));
    if (!t) return;
    Value title = titles.at1(t);
    // Looks for the part inside this title only: the same name under another title does not count,
    // and without a hit the condition stays neutral.
    std::int64_t p = findByField(titleParts(title), part, Value(1));
    if (!p) return;
    call.appendGated(truth(partHas(titleParts(title).at1(p))));
  }
}

}  // namespace quenlor
