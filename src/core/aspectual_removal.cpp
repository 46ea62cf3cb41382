/*
 * Removes a title, or one part of a title, from AspectualLogic and then rewrites the object
 * references that the removal shifted. Both entry points check the position first, change the
 * table, and pass renumberAll a function from old reference to new. renumberAll runs it over the
 * environment and both memory stores, so an element and its remembered copies follow one rule.
 */
#include "core/aspectual_removal.hpp"

#include <functional>

#include "core/agent.hpp"
#include "core/keyed_index.hpp"

namespace quenlor {

namespace {

// A value that is not a number becomes 0, which isPositionIn refuses, so the removals need no kind
// check of their own.
std::int64_t positionOf(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

bool isPositionIn(const Value& list, std::int64_t p) {
  return list.isList() && p >= 1 && static_cast<std::uint64_t>(p) <= list.size();
}

// An environment element (or a memory copy of one): more than two fields,
// the first a text.
bool isElement(const Value& v) { return v.isList() && v.size() > 2 && v[0].isList(); }

using Renumber = std::function<Value(const Value& reference)>;

// The reference is the element's second field, which isElement has made sure exists. An unchanged
// reference returns the element as it came, and callers compare the two to skip needless writes.
Value renumberElement(const Value& element, const Renumber& renumber) {
  if (!isElement(element)) return element;
  Value changed = renumber(element[1]);
  if (changed == element[1]) return element;
  Value out = element;
  out.set(1, std::move(changed));
  return out;
}

void renumberEnvironment(Value& environment, const Renumber& renumber) {
  for (std::size_t i = 0; i < environment.size(); ++i) {
    Value element = environment[i];
    Value changed = renumberElement(element, renumber);
    if (!(changed == element)) environment.set(i, std::move(changed));
  }
}

// A memory store {capacity, units}; a unit {time stamp, content}.
void renumberMemory(Value& store, const Renumber& renumber) {
  if (!store.isList() || store.size() < 2 || !store[1].isList()) return;
  Value units = store[1];
  bool any = false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    Value unit = units[i];
    if (!unit.isList() || unit.size() < 2) continue;
    Value changed = renumberElement(unit[1], renumber);
    if (changed == unit[1]) continue;
    unit.set(1, std::move(changed));
    units.set(i, std::move(unit));
    any = true;
  }
  // The changed units go back into the store once, after the loop, and only when a reference
  // moved.
  if (any) store.set(1, std::move(units));
}

void renumberAll(Agent& agent, const Renumber& renumber) {
  renumberEnvironment(agent[TableId::Environment], renumber);
  renumberMemory(agent[TableId::ShortTermMemory], renumber);
  renumberMemory(agent[TableId::LongTermMemory], renumber);
}

}  // namespace

// With i = 3, title 5 becomes 4, {2, 5} becomes {2, 4}, and both 3 and {2, 3} become a plain 0,
// since a part goes with its title. A reference already 0 stays 0, because the caller passes i of
// at least 1.
Value referenceAfterTitleRemoval(const Value& reference, std::int64_t i) {
  if (reference.isNumber()) {
    std::int64_t t = positionOf(reference);
    if (t == i) return Value(0);
    return t > i ? Value(t - 1) : reference;
  }
  if (reference.isList() && reference.size() == 2 && reference[1].isNumber()) {
    std::int64_t t = positionOf(reference[1]);
    if (t == i) return Value(0);
    if (t > i) return Value::list({reference[0], Value(t - 1)});
  }
  return reference;
}

// With i = 3 and k = 2, {4, 3} becomes {3, 3} and {2, 3} becomes {0, 3}, which still names the
// title. Parts of other titles and plain title references stay as they are.
Value referenceAfterPartRemoval(const Value& reference, std::int64_t i, std::int64_t k) {
  if (!reference.isList() || reference.size() != 2 || !reference[0].isNumber()) return reference;
  if (positionOf(reference[1]) != i) return reference;
  std::int64_t p = positionOf(reference[0]);
  if (p == k) return Value::list({Value(0), reference[1]});
  if (p > k) return Value::list({Value(p - 1), reference[1]});
  return reference;
}

bool removeAspectualTitle(Agent& agent, const Value& position) {
  Value& titles = agent[TableId::AspectualLogic];
  const std::int64_t i = positionOf(position);
  if (!isPositionIn(titles, i)) return false;
  eraseIndexed(titles, i);
  renumberAll(agent, [i](const Value& r) { return referenceAfterTitleRemoval(r, i); });
  return true;
}

bool removeAspectualPart(Agent& agent, const Value& titlePosition, const Value& partPosition) {
  Value& titles = agent[TableId::AspectualLogic];
  const std::int64_t i = positionOf(titlePosition);
  if (!isPositionIn(titles, i)) return false;
  const Value title = titles.at1(i);
  const Value parts = title.at1(3);
  const std::int64_t k = positionOf(partPosition);
  if (!isPositionIn(parts, k)) return false;
  Value newParts = parts;
  newParts.erase(static_cast<std::size_t>(k - 1));
  Value newTitle = title;
  // set counts from 0 and at1 from 1, so this is the same third field that parts was read from.
  newTitle.set(2, std::move(newParts));
  setIndexed(titles, i, newTitle);
  renumberAll(agent, [i, k](const Value& r) { return referenceAfterPartRemoval(r, i, k); });
  return true;
}

}  // namespace quenlor
