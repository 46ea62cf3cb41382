#include <gtest/gtest.h>

#include "core/check_settings/seen.hpp"

namespace quenlor::check_settings {

bool mark(bool& evaluated) {
  evaluated = true;
  return true;
}

namespace {

// The checks are on when QUENLOR_CHECKS is 1 or set to nothing, off when it
// is 0 or not set: on, QUENLOR_CHECK evaluates its condition; off, it does
// not, and QUENLOR_CHECKS_ON says which.
TEST(CheckSettingTest, OneOrNothingTurnsTheChecksOnZeroOrNotSetLeavesThemOff) {
  struct Case {
    const char* setting;
    Seen seen;
    bool on;
  };
  const Case cases[] = {
      {"not set", notSet(), false},
      {"-DQUENLOR_CHECKS=0", setToZero(), false},
      {"-DQUENLOR_CHECKS=1", setToOne(), true},
      {"-DQUENLOR_CHECKS=", setToNothing(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(c.seen.evaluated, c.on);
    EXPECT_EQ(c.seen.on, c.on);
  }
}

}  // namespace
}  // namespace quenlor::check_settings
