/*
 * Runs memory cycles on a fixed clock with scripted draws, so the expected stores can be written
 * out exactly. activateMemory puts the Environment's elements into short-term memory as {stamp,
 * element} units and also sweeps it; sweepShortTermMemory takes expired units out and offers them
 * to long-term memory. Both memories are tables of {capacity, units}, and a draw above the
 * capacity keeps a unit out.
 */
#include "engine/tick/memory_cycle.hpp"

#include <gtest/gtest.h>

#include "core/memory_store.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::RoadBench;
using testing::T;

Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value stamp(int y, int mo, int d, int h, int mi, int s = 0) { return L({y, mo, d, h, mi, s}); }
Value unitAt(const Value& at, std::string_view content) { return L({at, L({T(content), 0})}); }

// Two elements mean two draws a cycle. Capacities of 100 let a draw of up to 100 pass, so no unit
// is lost by chance unless a test lowers them.
struct MemoryBench : RoadBench {
  MemoryBench() {
    table(TableId::Environment) = L({L({T("oak"), 1, L({2, 0}), 0}), L({T("pine"), 1, L({1, 5}), 0})});
    capacities(100, 100);
  }
  void capacities(Value shortTerm, Value longTerm) {
    table(TableId::ShortTermMemory).set(0, shortTerm);
    table(TableId::LongTermMemory).set(0, longTerm);
  }
  Value shortUnits() { return table(TableId::ShortTermMemory)[1]; }
  Value longUnits() { return table(TableId::LongTermMemory)[1]; }
  void at(const DateTime& t) { clock.set(t); }
};

TEST(MemoryCycle, ElementsEnterShortTermMemoryOncePerSecond) {
  MemoryBench m;
  activateMemory(m.agent(), m.clock, m.random);
  ASSERT_EQ(m.shortUnits().size(), 2u);
  EXPECT_EQ(m.shortUnits()[0], L({stamp(2004, 5, 1, 12, 30, 15), m.table(TableId::Environment)[0]}));
  activateMemory(m.agent(), m.clock, m.random);
  EXPECT_EQ(m.shortUnits().size(), 2u) << "the same second stores nothing new";
  m.at({2004, 5, 1, 12, 30, 16});
  activateMemory(m.agent(), m.clock, m.random);
  EXPECT_EQ(m.shortUnits().size(), 4u);
  // Three cycles over two elements make 3 x 2 = 6 requests: the repeated second draws too,
  // although it stores nothing.
  EXPECT_EQ(m.random.requests, (std::vector<std::int64_t>(6, 100))) << "one draw per element and cycle";
}

TEST(MemoryCycle, CapacityAgainstTheDraw) {
  struct Case {
    Value capacity;
    std::vector<std::int64_t> draws;
    std::size_t stored;
  };
  // A draw passes when it is no greater than the capacity: at 50, 50 gets in and 51 does not; at 0
  // even a draw of 1 fails. The text "50" is not taken as a number, so nothing is stored.
  const Case cases[] = {{0, {1, 1}, 0}, {100, {100, 100}, 2}, {50, {50, 51}, 1}, {T("50"), {1, 1}, 0}};
  for (const Case& c : cases) {
    MemoryBench m;
    m.capacities(c.capacity, 100);
    for (auto d : c.draws) m.random.push(d);
    activateMemory(m.agent(), m.clock, m.random);
    EXPECT_EQ(m.shortUnits().size(), c.stored) << valueToText(c.capacity);
  }
}

// A unit expires when STMR minutes have passed since its stamp, or when its
// stamp lies ahead of the clock.
TEST(MemorySweep, ExpiryByElapsedTime) {
  struct Case {
    const char* what;
    Value stamped;
    DateTime now;
    bool expired;
  };
  // With a limit of 20 minutes, 10:05:00 to 10:24:59 is still 19 full minutes. From 10:59 to 11:00
  // is one minute, though the minute field falls from 59 to 0. The year-old stamp differs from the
  // clock in the year alone.
  const Case cases[] = {
      {"19 minutes", stamp(2004, 5, 1, 10, 5), {2004, 5, 1, 10, 24, 59}, false},
      {"20 minutes", stamp(2004, 5, 1, 10, 5), {2004, 5, 1, 10, 25, 0}, true},
      {"a minute across the hour", stamp(2004, 5, 1, 10, 59), {2004, 5, 1, 11, 0, 0}, false},
      {"15 minutes across midnight", stamp(2004, 5, 1, 23, 50), {2004, 5, 2, 0, 5, 0}, false},
      {"across a month end", stamp(2004, 4, 30, 23, 50), {2004, 5, 1, 0, 10, 0}, true},
      {"a stamp in the future", stamp(2004, 5, 1, 11, 0), {2004, 5, 1, 10, 0, 0}, true},
      {"a year old", stamp(2003, 5, 1, 10, 5), {2004, 5, 1, 10, 5, 0}, true},
  };
  for (const Case& c : cases) {
    for (bool inOrder : {true, false}) {
      MemoryBench m;
      m.at(c.now);
      Value units = L({unitAt(c.stamped, "typed")});
      // A second, fresh unit before it puts the store out of time order, so
      // both ways of finding expired units are held to the same answers.
      if (!inOrder) units.insert(0, unitAt(dateList(c.now), "now"));
      m.table(TableId::ShortTermMemory).set(1, units);
      sweepShortTermMemory(m.agent(), Value(20), m.clock, m.random);
      // findElement counts positions from 1, so 0 means the unit is gone.
      bool gone = findElement(m.shortUnits(), unitAt(c.stamped, "typed")) == 0;
      EXPECT_EQ(gone, c.expired) << c.what << (inOrder ? "" : " (out of order)");
      EXPECT_EQ(m.longUnits().size(), c.expired ? 1u : 0u) << c.what;
    }
  }
}

TEST(MemorySweep, ExpiredUnitsDrawNewestFirstAndEnterLongTermOnce) {
  MemoryBench m;
  m.capacities(100, 50);
  Value u1 = unitAt(stamp(2004, 5, 1, 11, 0), "one");
  Value u2 = unitAt(stamp(2004, 5, 1, 11, 1), "two");
  Value u3 = unitAt(stamp(2004, 5, 1, 11, 2), "three");
  Value fresh = unitAt(stamp(2004, 5, 1, 12, 30), "fresh");
  m.table(TableId::ShortTermMemory).set(1, L({u1, u2, u3, fresh}));
  m.table(TableId::LongTermMemory).set(1, L({u1}));
  // Against the capacity of 50, the draws 10 and 20 pass and 90 does not. Whatever the draw, an
  // expired unit leaves short-term memory, so u2 ends up in neither store.
  for (std::int64_t d : {10, 90, 20}) m.random.push(d);
  sweepShortTermMemory(m.agent(), Value(20), m.clock, m.random);
  EXPECT_EQ(m.shortUnits(), L({fresh}));
  EXPECT_EQ(m.longUnits(), L({u1, u3})) << "u3 drew 10, u2 drew 90, u1 drew 20 but is there already";
}

TEST(MemorySweep, LongTermCapacityZeroDropsExpiredUnits) {
  MemoryBench m;
  m.capacities(100, 0);
  m.table(TableId::ShortTermMemory).set(1, L({unitAt(stamp(2004, 5, 1, 9, 0), "old")}));
  activateMemory(m.agent(), m.clock, m.random);
  EXPECT_EQ(m.longUnits(), Value::list());
  EXPECT_EQ(m.shortUnits().size(), 2u) << "only the two fresh environment units";
}

}  // namespace
}  // namespace quenlor
