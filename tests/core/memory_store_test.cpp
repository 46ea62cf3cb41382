/*
 * Checks a store of time-stamped units, a list {number, {units}}, whose functions use an index
 * kept beside the value rather than in it. The store may also be edited as a plain value between
 * calls, so an answer has to follow the units as they are now and not what the index remembers.
 * The tests cover the change of stamps into seconds, stores of the wrong shape, a long random run
 * against a plain list, and a copy of a store.
 */
#include "core/memory_store.hpp"

#include <gtest/gtest.h>

#include <random>

#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor {
namespace {

Value stamp(int y, int mo, int d, int h, int mi, int s) { return Value::list({y, mo, d, h, mi, s}); }
Value unit(const Value& at, std::string_view content) {
  return Value::list({at, Value::list({Value::text(content), 0})});
}

// Only differences are compared, so the moment from which stampSeconds counts may be anywhere.
TEST(MemoryStoreStamps, ElapsedSecondsAcrossCalendarBoundaries) {
  struct Case {
    Value from, to;
    std::int64_t seconds;
  } cases[] = {
      {stamp(2004, 5, 1, 10, 5, 0), stamp(2004, 5, 1, 10, 25, 0), 20 * 60},
      {stamp(2004, 5, 1, 10, 59, 30), stamp(2004, 5, 1, 11, 0, 0), 30},
      {stamp(2004, 5, 31, 23, 50, 0), stamp(2004, 6, 1, 0, 5, 0), 15 * 60},
      {stamp(2004, 12, 31, 23, 59, 59), stamp(2005, 1, 1, 0, 0, 0), 1},
      {stamp(2004, 2, 28, 12, 0, 0), stamp(2004, 3, 1, 12, 0, 0), 2 * 86400},  // leap year
      {stamp(2003, 2, 28, 12, 0, 0), stamp(2003, 3, 1, 12, 0, 0), 86400},
  };
  for (const Case& c : cases) EXPECT_EQ(stampSeconds(c.to) - stampSeconds(c.from), c.seconds) << valueToText(c.from);
  EXPECT_EQ(dateTimeSeconds({2004, 5, 1, 12, 30, 15}), stampSeconds(stamp(2004, 5, 1, 12, 30, 15)));
  // Damaged stamps still give a number: a missing or text field counts as 0.
  EXPECT_EQ(stampSeconds(Value(5)), stampSeconds(stamp(0, 0, 0, 0, 0, 0)));
  // The text month and the three missing fields read as 0, giving 2004,0,1,0,0,0.
  EXPECT_EQ(stampSeconds(Value::list({2004, Value::text("May"), 1})), stampSeconds(stamp(2004, 0, 1, 0, 0, 0)));
}

TEST(MemoryStoreIndex, DamagedStoresAreLeftAlone) {
  // A number, a list without its second place, and a second place that is no list.
  for (Value store : {Value(7), Value::list({7}), Value::list({7, 3})}) {
    Value before = store;
    EXPECT_FALSE(addUniqueUnit(store, unit(stamp(2004, 5, 1, 1, 1, 1), "a")));
    removeUnits(store, {true});
    keepUnitRange(store, 1, 1);
    EXPECT_EQ(store, before);
    EXPECT_FALSE(hasUnit(store, unit(stamp(2004, 5, 1, 1, 1, 1), "a")));
  }
}

// Drives a store through random adds, sweeps and edits made behind the
// index's back, and holds every answer to a plain scan of the same units.
TEST(MemoryStoreIndex, AgreesWithAPlainScanThroughAddsSweepsAndEdits) {
  // The fixed seed repeats the same run, so the step number in a failure leads back to the same
  // state.
  std::mt19937 rng(12345);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto randomUnit = [&] {
    // Four minutes, three seconds and four letters allow only 48 units, so duplicates and earlier
    // stamps come up often.
    return unit(stamp(2004, 5, 1, 10, pick(4), pick(3)), std::string(1, static_cast<char>('a' + pick(4))));
  };
  auto inOrder = [](const Value& units) {
    for (std::size_t i = 1; i < units.size(); ++i)
      if (stampSeconds(units[i][0]) < stampSeconds(units[i - 1][0])) return false;
    return true;
  };

  Value agentStore = Value::list({7, Value::list()});
  Value reference = Value::list();
  for (int step = 0; step < 3000; ++step) {
    int op = pick(10);
    if (op < 5) {
      Value u = randomUnit();
      // This has to be asked before the add; findElement gives 0 for a unit that is not there.
      bool scanAdds = findElement(reference, u) == 0;
      ASSERT_EQ(addUniqueUnit(agentStore, u), scanAdds) << step;
      if (scanAdds) reference.push(u);
    } else if (op == 5) {
      std::vector<bool> drop;
      for (std::size_t i = 0; i < reference.size(); ++i) drop.push_back(pick(4) == 0);
      removeUnits(agentStore, drop);
      Value kept = Value::list();
      for (std::size_t i = 0; i < reference.size(); ++i)
        if (!drop[i]) kept.push(reference[i]);
      reference = kept;
    } else if (op == 6 && !reference.empty()) {
      std::size_t from = static_cast<std::size_t>(pick(static_cast<int>(reference.size())));
      // The range ends before to: with 5 units and from at 3, to is 3, 4 or 5, and 3 keeps none.
      std::size_t to = from + static_cast<std::size_t>(pick(static_cast<int>(reference.size() - from) + 1));
      keepUnitRange(agentStore, from, to);
      reference = reference.slice(from, to);
    } else if (op == 7 && !reference.empty()) {
      // An editor replaces one unit in place, through the agent's own value.
      std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(reference.size())));
      Value u = randomUnit();
      // The number of units stays the same here, so size alone cannot tell the index of the
      // change.
      agentStore.mutableAt(1)->set(i, u);
      reference.set(i, u);
    } else if (op == 8 && !reference.empty()) {
      // A script appends a duplicate and an out-of-order unit without the index.
      Value units = agentStore[1];
      units.push(reference[0]);
      agentStore.set(1, units);
      reference.push(reference[0]);
    } else if (op == 9 && pick(10) == 0) {
      // A file load brings a whole new store.
      agentStore = Value::list({7, Value::list({unit(stamp(2004, 5, 1, 9, 0, 0), "z")})});
      reference = agentStore[1];
    }
    ASSERT_EQ(agentStore[1], reference) << step;
    Value probe = randomUnit();
    ASSERT_EQ(hasUnit(agentStore, probe), findElement(reference, probe) != 0) << step;
    ASSERT_EQ(unitsInTimeOrder(agentStore), inOrder(reference)) << step;
  }
  dropMemoryIndexes();
}

TEST(MemoryStoreIndex, AStoreSharedWithACopyLeavesTheCopyUntouched) {
  Value store = Value::list({7, Value::list()});
  Value u1 = unit(stamp(2004, 5, 1, 1, 0, 0), "a");
  ASSERT_TRUE(addUniqueUnit(store, u1));
  Value copy = store;  // a saved agent, say
  ASSERT_TRUE(addUniqueUnit(store, unit(stamp(2004, 5, 1, 2, 0, 0), "b")));
  // The single flag belongs to u1; the second unit has no flag and stays, which leaves one.
  removeUnits(store, {true});
  EXPECT_EQ(copy, Value::list({7, Value::list({u1})}));
  EXPECT_EQ(store[1].size(), 1u);
  // Copy and store come from the same list, yet each must be answered by its own units.
  EXPECT_TRUE(hasUnit(copy, u1));
  EXPECT_FALSE(hasUnit(store, u1));
}

}  // namespace
}  // namespace quenlor
