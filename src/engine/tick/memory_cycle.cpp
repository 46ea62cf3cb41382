/*
 * Copies environment elements into short-term memory by chance, then moves expired units on to
 * long-term memory, also by chance. Both moves use the same capacity test and skip units already
 * stored. The sweep takes a snapshot of the units, makes its draws from that and cuts the store
 * once at the end. A store in time order is cut as one range; any other order needs a mark for
 * each unit.
 */
#include "engine/tick/memory_cycle.hpp"

#include <vector>

#include "core/agent.hpp"
#include "core/log.hpp"
#include "core/memory_store.hpp"
#include "core/print_notation.hpp"
#include "core/workbench.hpp"

namespace quenlor {

namespace {

bool withinCapacity(std::int64_t draw, const Value& store) {
  Value capacity = store[0];
  // With draws of 1..100, a capacity of 30 accepts 1 to 30, 100 accepts every draw and 0 none. A
  // capacity that is not a number accepts nothing.
  return capacity.isNumber() && Value::compare(Value(draw), capacity) <= 0;
}

std::int64_t unitKey(const Value& units, std::size_t i) {
  Value unit = units[i];
  return stampSeconds(unit.isList() ? unit[0] : Value());
}

// First position in [0, n) whose key is above limit; the keys ascend.
std::size_t firstAbove(const Value& units, double limit) {
  // Positions below lo are at or under the limit, those from hi on are above it. Keys 10, 20, 20,
  // 30 with limit 20 give 3; with no key above the limit the result is the number of units.
  std::size_t lo = 0, hi = units.size();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    if (static_cast<double>(unitKey(units, mid)) > limit)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

void keepInLongTerm(Agent& agent, const Value& unit, RandomSource& random) {
  std::int64_t draw = random.rand(100);
  Value& longTerm = agent[TableId::LongTermMemory];
  if (withinCapacity(draw, longTerm)) addUniqueUnit(longTerm, unit);
}

}  // namespace

void activateMemory(Agent& agent, const Clock& clock, RandomSource& random) {
  const Value environment = agent[TableId::Environment];
  if (!environment.empty()) {
    // One stamp serves the whole pass, so elements stored in the same tick share their time.
    Value stamp = dateList(clock.now());
    for (std::size_t i = 0, n = environment.size(); i < n; ++i) {
      std::int64_t draw = random.rand(100);
      Value& shortTerm = agent[TableId::ShortTermMemory];
      if (!withinCapacity(draw, shortTerm)) continue;
      addUniqueUnit(shortTerm, Value::list({stamp, environment[i]}));
    }
  }
  sweepShortTermMemory(agent, agent.stmr, clock, random);
}

void sweepShortTermMemory(Agent& agent, const Value& rate, const Clock& clock, RandomSource& random) {
  Value& shortTerm = agent[TableId::ShortTermMemory];
  if (!hasStoreShape(shortTerm) || shortTerm[1].empty()) return;
  const double now = static_cast<double>(dateTimeSeconds(clock.now()));
  // Minutes become seconds: at now = 1000 a rate of 5 gives 700, so a unit stamped 700 expires and
  // one stamped 701 stays.
  const double oldest = now - toNumber(rate).asDouble() * 60.0;
  Value units = shortTerm[1];  // a snapshot: the store changes only at the end
  const std::size_t n = units.size();

  if (unitsInTimeOrder(shortTerm)) {
    // Expired: a run of old units at the front and of future ones at the end.
    std::size_t keepFrom = firstAbove(units, oldest);
    std::size_t keepTo = firstAbove(units, now);
    // A negative rate puts oldest after now and would cross the two bounds. Joining them leaves an
    // empty kept range, and each unit is still drawn for once.
    if (keepTo < keepFrom) keepTo = keepFrom;
    if (keepFrom == 0 && keepTo == n) return;
    for (std::size_t i = n; i-- > keepTo;) keepInLongTerm(agent, units[i], random);
    for (std::size_t i = keepFrom; i-- > 0;) keepInLongTerm(agent, units[i], random);
    units = Value();  // let go, so the store is cut in place rather than copied
    keepUnitRange(agent[TableId::ShortTermMemory], keepFrom, keepTo);
    return;
  }

  // Without time order, expired units can lie anywhere, so they are marked first and removed
  // together; removing them one by one would shift the positions still to be visited.
  std::vector<bool> drop(n, false);
  bool any = false;
  for (std::size_t i = n; i-- > 0;) {
    double key = static_cast<double>(unitKey(units, i));
    if (key <= oldest || key > now) {
      drop[i] = any = true;
      keepInLongTerm(agent, units[i], random);
    }
  }
  units = Value();
  if (any) removeUnits(agent[TableId::ShortTermMemory], drop);
}

}  // namespace quenlor
