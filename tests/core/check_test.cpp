#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

// What the compiler says of a file that includes core/check.hpp under one
// setting and asserts that QUENLOR_CHECKS_ON is on (1 or 0).
struct Compiled {
  bool built;
  std::string output;
};
Compiled compileWith(const std::string& setting, int on) {
  const std::string command =
      "printf '%s\\n' '#include \"core/check.hpp\"' 'static_assert(QUENLOR_CHECKS_ON == " + std::to_string(on) +
      ");' | '" QUENLOR_CXX "' -std=c++20 -fsyntax-only -I'" QUENLOR_SRC "' " +
      (setting.empty() ? "" : "'" + setting + "'") + " -x c++ - 2>&1";
  Compiled c{false, ""};
  FILE* out = popen(command.c_str(), "r");
  if (!out) return c;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) c.output.append(buffer, n);
  c.built = pclose(out) == 0;
  return c;
}

// Any other value stops the build in core/check.hpp: a word as CMake writes
// its settings, which #if would read as 0 (the checks silently off), another
// number, an expression. The values that mean something still build, each
// with its meaning.
TEST(CheckSettingTest, AnyOtherValueStopsTheBuild) {
  struct Case {
    const char* setting;  // the compiler's option; empty: not set
    int on;               // 1 or 0 as it builds, -1: it does not build
  };
  const Case cases[] = {
      {"-DQUENLOR_CHECKS=1", 1},
      {"-DQUENLOR_CHECKS", 1},
      {"-DQUENLOR_CHECKS=", 1},
      {"-DQUENLOR_CHECKS=0", 0},
      {"", 0},
      {"-DQUENLOR_CHECKS=ON", -1},
      {"-DQUENLOR_CHECKS=OFF", -1},
      {"-DQUENLOR_CHECKS=TRUE", -1},
      {"-DQUENLOR_CHECKS=FALSE", -1},
      {"-DQUENLOR_CHECKS=true", -1},
      {"-DQUENLOR_CHECKS=false", -1},
      {"-DQUENLOR_CHECKS=yes", -1},
      {"-DQUENLOR_CHECKS=no", -1},
      {"-DQUENLOR_CHECKS=2", -1},
      {"-DQUENLOR_CHECKS=01", -1},
      {"-DQUENLOR_CHECKS=-1", -1},
      {"-DQUENLOR_CHECKS=(1)", -1},
      {"-DQUENLOR_CHECKS=1 - 1", -1},
      {"-DQUENLOR_CHECKS=0 + 1", -1},
      {"-DQUENLOR_CHECKS=1+0", -1},
      {"-DQUENLOR_CHECKS=1*1", -1},
      {"-DQUENLOR_CHECKS=0|0", -1},
      {"-DQUENLOR_CHECKS=0|1", -1},
      {"-DQUENLOR_CHECKS=1)", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    if (c.on >= 0) {
      const Compiled built = compileWith(c.setting, c.on);
      EXPECT_TRUE(built.built) << built.output;
    } else {
      // Whatever QUENLOR_CHECKS_ON it would have: it stops where the setting is read.
      for (int on : {0, 1}) {
        const Compiled refused = compileWith(c.setting, on);
        EXPECT_FALSE(refused.built);
        EXPECT_NE(refused.output.find("core/check.hpp"), std::string::npos) << refused.output;
        EXPECT_EQ(refused.output.find("static_assert"), std::string::npos) << refused.output;
      }
    }
  }
}

}  // namespace
}  // namespace quenlor::check_settings
