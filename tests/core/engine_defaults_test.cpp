/*
 * Checks the engine's start values and the free functions that act on its state. Markers and ticks
 * set flags in EngineDefaults; the end of a tick reads one of them to clear the last input and log
 * it, while another stays set. The clean-up routine is found by name in a registry, then called by
 * its stored id. Sweep rates pass from box text to number and back.
 */
#include "core/engine_defaults.hpp"

#include <gtest/gtest.h>

#include "core/workbench.hpp"

namespace quenlor {
namespace {

TEST(EngineDefaults, StartValues) {
  EngineDefaults engine;
  EXPECT_EQ(engine.lastInputUsed, 0);
  EXPECT_EQ(engine.matchCustomFunctions, 0);
  EXPECT_EQ(engine.dCLRoutineId, 0);
  EXPECT_EQ(sweepRateText(Agent().stmr), "20");
}

TEST(EngineDefaults, CleanUpRoutineResolvedByName) {
  RoutineRegistry routines;
  EngineDefaults engine;
  // With nothing registered the lookup fails and the id stays 0, the value for an unresolved
  // routine.
  EXPECT_FALSE(resolveEngineRoutines(engine, routines));
  EXPECT_EQ(engine.dCLRoutineId, 0);
  int runs = 0;
  routines.add("composeMapWindow", [] {});
  int id = routines.add("dCL", [&] { ++runs; });
  EXPECT_TRUE(resolveEngineRoutines(engine, routines));
  EXPECT_EQ(engine.dCLRoutineId, id);
  routines.call(engine.dCLRoutineId);
  EXPECT_EQ(runs, 1);
}

TEST(EngineDefaults, LastInputClearedOnceAtTheEndOfATick) {
  ManualClock clock({2005, 1, 3, 9, 5, 7});
  RecorderLog log;
  EngineDefaults engine;
  Value lastInput = Value::text("the cat sat");

  // No marker used the input: nothing happens.
  EXPECT_FALSE(clearUsedLastInput(engine, lastInput, log, clock));
  EXPECT_EQ(lastInput, Value::text("the cat sat"));
  EXPECT_TRUE(log.empty());

  // Two markers before the tick ends give one line.
  engine.lastInputUsed = 1;
  engine.lastInputUsed = 1;
  EXPECT_TRUE(clearUsedLastInput(engine, lastInput, log, clock));
  EXPECT_FALSE(clearUsedLastInput(engine, lastInput, log, clock));
  // The cleared input is an empty list, not an empty text.
  EXPECT_EQ(lastInput, Value::list());
  EXPECT_EQ(engine.lastInputUsed, 0);
  EXPECT_EQ(log.text(), "Time: {2005,1,3,9,5,7}     Clear Keyword - Last Input\n");
}

TEST(EngineDefaults, CustomFunctionMatchingStaysOnOnceSeen) {
  EngineDefaults engine;
  noteInductiveLearningTick(engine, false);
  EXPECT_EQ(engine.matchCustomFunctions, 0);
  noteInductiveLearningTick(engine, true);
  EXPECT_EQ(engine.matchCustomFunctions, 1);
  // A later tick without a custom function must not reset the flag to 0.
  noteInductiveLearningTick(engine, false);
  EXPECT_EQ(engine.matchCustomFunctions, 1);
}

TEST(EngineDefaults, SweepRateBox) {
  struct Case {
    std::string_view box;
    bool accepted;
    std::string_view shown;  // the box afterwards when accepted
  };
  // Negative numbers pass but zero doesn't. "1e3" comes back as "1000" because the text is rebuilt
  // from the number, and a number wrapped in braces or quotes is refused.
  const Case cases[] = {
      {"2.5", true, "2.5"}, {"-5", true, "-5"}, {"30", true, "30"},   {"1e3", true, "1000"},
      {"0", false, ""},     {"0.0", false, ""}, {"", false, ""},      {"abc", false, ""},
      {"  ", false, ""},    {"{5}", false, ""}, {"\"5\"", false, ""},
  };
  for (const Case& c : cases) {
    auto rate = acceptSweepRate(c.box);
    EXPECT_EQ(rate.has_value(), c.accepted) << '"' << c.box << '"';
    if (rate) {
      EXPECT_EQ(sweepRateText(*rate), c.shown) << c.box;
    }
  }
}

}  // namespace
}  // namespace quenlor
